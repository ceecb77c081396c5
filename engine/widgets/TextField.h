// A one-line label that the player types into after a tap on it.
#pragma once

#include "engine/input/Keyboard.h"
#include "engine/scene/Label.h"

namespace tarvo {

class Layer;

class TextField : public Label, public KeyboardReceiver {
public:
    static constexpr int kTouchPriority = -128;

    // Of a text too long for the dimensions, the end shows.
    explicit TextField(std::string placeholder = {}, std::string fontName = {},
                       float fontSize = kDefaultFontSize, Size dimensions = {},
                       HAlign alignment = HAlign::Left);
    bool init() override;

    // What was typed, whatever the label shows in its place.
    const std::string& string() const { return m_typed; }
    void setString(const std::string& text) override;
    // Shows a "*" for each character.
    virtual void setSecureTextEntry(bool secure);
    // It does not swallow.
    void setTouchPriority(int priority);

    // Only a field on the stage attaches, and it detaches when it leaves.
    void attachWithIME();
    void detachWithIME();
    bool isAttached() const;

    // A newline ends the editing.
    void insertText(std::string_view text) override;
    void deleteBackward() override;
    void setComposition(std::string_view text) override;
    Rect editingArea() const override { return boundsInWorld(); }
    void onKeyboardAttached() override {}
    void onKeyboardDetached() override {}

protected:
    // Where the next character will appear, in the field's own space.
    Point caretPosition() const;
    virtual void onShownTextChanged() {}

    void onEnter() override { refresh(); }
    void onExit() override { detachWithIME(); }

private:
    void refresh();

    Ref<Layer> m_tapArea;
    std::string m_typed;
    std::string m_composition;
    std::string m_placeholder;
    bool m_secure = false;
};

}  // namespace tarvo
