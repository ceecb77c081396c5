// Carries typed text from the host to the one text field that is being edited.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/core/Service.h"

namespace tarvo {

// What the keyboard types into. A receiver detaches itself before its end.
class KeyboardReceiver {
public:
    virtual void insertText(std::string_view text) = 0;
    virtual void deleteBackward() = 0;
    virtual void setComposition(std::string_view text) = 0;
    // The world rectangle beside which an input method shows its candidates.
    virtual Rect editingArea() const = 0;
    virtual void onKeyboardAttached() = 0;
    virtual void onKeyboardDetached() = 0;

protected:
    ~KeyboardReceiver() = default;
};

class Keyboard final : public Service<Keyboard> {
public:
    // Gets the receiver's editing area when text input starts or moves, and nothing when it stops.
    using InputListener = std::function<void(std::optional<Rect> editingArea)>;

    // The host's side. Input without a receiver is dropped.
    void setInputListener(InputListener listener) { m_listener = std::move(listener); }
    bool isOpen() const { return m_receiver != nullptr; }
    // UTF-8. The return key is "\n", sent on its own.
    void insertText(std::string_view text);
    void deleteBackward();
    // What an input method has not committed yet; empty when there is none.
    void setComposition(std::string_view text);
    void close() { attach(nullptr); }

    // The field's side. Attaching one receiver detaches the one before.
    void attach(KeyboardReceiver* receiver);
    const KeyboardReceiver* receiver() const { return m_receiver; }

private:
    KeyboardReceiver* m_receiver = nullptr;
    InputListener m_listener;
};

}  // namespace tarvo
