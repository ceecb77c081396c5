// A label whose texts are keys. A text that is no key shows as it is; an empty one changes nothing.
#pragma once

#include "engine/scene/Label.h"

namespace tarvo {

class NUILableTTF final : public Label {
public:
    void setString(const std::string& key) override;
};

}  // namespace tarvo
