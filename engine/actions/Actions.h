// The actions that screens compose:
//     node->runAction(Act::sequence({Act::moveBy(0.3f, {0, 40})->eased(Ease::out(2)), Act::call(this,
//     &X::done)}));
#pragma once

#include <vector>

#include "engine/actions/Action.h"

namespace tarvo::Ease {

Easing in(float rate);
Easing out(float rate);
float exponentialInOut(float t);
float sineInOut(float t);
float backOut(float t);  // overshoots a little

}  // namespace tarvo::Ease

namespace tarvo::Act {

Tween* delay(float seconds);
Tween* moveTo(float seconds, Point position);
Tween* moveBy(float seconds, Point offset);  // adds to whatever else moves the node
Tween* scaleTo(float seconds, float scale);
Tween* scaleTo(float seconds, float x, float y);
Tween* rotateBy(float seconds, float degrees);
Tween* fadeIn(float seconds);   // from 0
Tween* fadeOut(float seconds);  // from 255
Tween* fadeTo(float seconds, int opacity);
Tween* blink(float seconds, int times);
// Anything else: `apply` gets the node and the progress from 0 to 1.
Tween* tween(float seconds, std::function<void(Node&, float)> apply);

Action* show();
Action* hide();
// Calls the function with the node that the action runs on.
Action* perform(std::function<void(Node&)> function);

// Calls a member function of the owner, or a lambda, unless the owner is gone by then.
template <class Owner, class Function>
Action* call(Owner* owner, Function function) {
    return perform([callback = guarded(owner, std::move(function))](Node&) { callback(); });
}

// Null members are passed over.
Action* sequence(const std::vector<Action*>& steps);
Action* together(const std::vector<Action*>& parts);
Action* repeat(Action* action, int times);
Action* forever(Action* action);

}  // namespace tarvo::Act
