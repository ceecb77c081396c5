// What a host tells the game about the life of the app.
#pragma once

#include "engine/core/Object.h"

namespace tarvo {

class Application : public Object {
public:
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
};

}  // namespace tarvo
