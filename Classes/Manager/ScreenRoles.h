// The little that the screen manager asks of three screens, whose classes it does not know.
#pragma once

#include <string>
#include <string_view>

#include "Classes/Constants/LayerId.h"
#include "base/JsonValue.h"
#include "engine/core/Object.h"

namespace tarvo {

class Node;

// The main scene's root layer.
class MenuHost {
public:
    virtual ~MenuHost() = default;
    // The container of the current menu screen.
    virtual Node* getCenterPane() = 0;
    // Moves the bottom bar to that screen, which ends in GameManager::runLayerWithID().
    virtual void goToMenu(LAYER_ID id) = 0;
    // Moves only the bar's mark and tip: a switch has failed, and that screen is still shown.
    virtual void markMenu(LAYER_ID id) = 0;
};

// The menu screen whose teams are saved before it is left.
class FormationEditor {
public:
    virtual ~FormationEditor() = default;
    // Team id -> {"1" to "6": a general's uid or "0"}.
    virtual JsonValue getPlayerFormation() const = 0;
};

// The tutorial guide.
class StepGuide {
public:
    virtual ~StepGuide() = default;
    // Starts the phase of that TutorialKey at that step; 0 stands for the phase's first.
    virtual void setStep(const std::string& phase, int step) = 0;
    virtual void goNextStep() = 0;
    virtual int getCurMinStep() const = 0;
    // Words of that text key in place of the step's own, where the guide stands.
    virtual void say(std::string_view textKey) = 0;
};

// Reads as a pointer to the screen, null once that is gone. Only code that reads it needs the class.
template <class Screen>
class WeakScreen {
public:
    void watch(Object* screen) { m_screen = screen; }

    Screen* get() const { return as<Screen>(m_screen); }
    Screen* operator->() const { return get(); }
    operator Screen*() const { return get(); }

    template <class Role>
    Role* inRole() const {
        return as<Role>(m_screen);
    }

private:
    Weak<Object> m_screen;
};

}  // namespace tarvo
