#include "engine/input/Keyboard.h"

namespace tarvo {

void Keyboard::insertText(std::string_view text) {
    setComposition({});
    if (m_receiver) m_receiver->insertText(text);
}

void Keyboard::deleteBackward() {
    if (m_receiver) m_receiver->deleteBackward();
}

void Keyboard::setComposition(std::string_view text) {
    if (m_receiver) m_receiver->setComposition(text);
}

void Keyboard::attach(KeyboardReceiver* receiver) {
    if (receiver == m_receiver) return;
    setComposition({});
    if (auto* previous = std::exchange(m_receiver, receiver)) previous->onKeyboardDetached();
    if (m_receiver) m_receiver->onKeyboardAttached();
    if (m_listener) m_listener(m_receiver ? std::optional(m_receiver->editingArea()) : std::nullopt);
}

}  // namespace tarvo
