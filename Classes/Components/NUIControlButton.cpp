/*
 * Looks each title up with getString() before the base button takes it for that state.
 */
#include "Classes/Components/NUIControlButton.h"

#include "Classes/Utilites/DatModuleUtil.h"

namespace tarvo {

void NUIControlButton::setTitleForState(const std::string& key, ControlState state) {
    if (!key.empty()) ControlButton::setTitleForState(getString(key), state);
}

}  // namespace tarvo
