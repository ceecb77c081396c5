// A button whose titles are text keys. A title that is no key shows as it is; an empty one changes nothing.
#pragma once

#include "engine/widgets/ControlButton.h"

namespace tarvo {

class NUIControlButton final : public ControlButton {
public:
    using ControlButton::ControlButton;
    void setTitleForState(const std::string& key, ControlState state) override;
};

}  // namespace tarvo
