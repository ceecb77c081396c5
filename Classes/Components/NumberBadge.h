// The red dot that counts what waits behind a button. It is hidden while the count is 0.
#pragma once

#include "engine/scene/Sprite.h"

namespace tarvo {

class Label;

class NumberBadge final : public Sprite {
public:
    bool init() override;
    void setCount(int count);

private:
    Ref<Label> m_number;
};

}  // namespace tarvo
