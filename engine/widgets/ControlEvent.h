// What a control button tells its handlers, and the states that it is dressed for.
#pragma once

namespace tarvo {

enum class ControlEvent { TouchDown = 1, DragInside = 2, TouchUpInside = 32 };

enum class ControlState { Normal, Highlighted, Disabled, Selected };

}  // namespace tarvo
