// The diamond chart of a general's four growth values.
#pragma once

#include "engine/scene/Layer.h"

namespace tarvo {

class SamuriGraph final : public Layer {
public:
    // Attack points left, defence right, intelligence up and HP down.
    void setCoordinate(int atk, int def, int intel, int hp);
};

}  // namespace tarvo
