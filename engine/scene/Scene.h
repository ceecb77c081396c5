// The root of everything that the stage shows at one time; as large as the window.
#pragma once

#include "engine/scene/Node.h"

namespace tarvo {

class Scene : public Node {
public:
    Scene();
};

}  // namespace tarvo
