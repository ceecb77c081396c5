// What a screen hands over to be called back: `{this, &Screen::method}`, `{this, lambda}`, or `{}` for none.
#pragma once

#include <functional>
#include <utility>

#include "engine/core/Object.h"

namespace tarvo {

// Keeps its target alive, so an answer still arrives when the screen has left the stage meanwhile.
template <class Answer>
class HeldCallback {
public:
    HeldCallback() = default;
    template <class Target, class Function>
    HeldCallback(Target* target, Function function)
        : m_target(target), m_function(guarded(target, std::move(function))) {}

    void operator()(const Answer& answer) const {
        if (m_function) m_function(answer);
    }

private:
    Ref<Object> m_target;
    std::function<void(const Answer&)> m_function;
};

// For a message box's button. Takes no arguments, and is skipped once its target is gone.
class ButtonCallback {
public:
    ButtonCallback() = default;
    template <class Target, class Function>
    ButtonCallback(Target* target, Function function) : m_function(guarded(target, std::move(function))) {}

    void operator()() const {
        if (m_function) m_function();
    }

private:
    std::function<void()> m_function;
};

}  // namespace tarvo
