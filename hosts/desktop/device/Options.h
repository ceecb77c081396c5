// The command-line options that the game and the driver share.
#pragma once

#include "hosts/common/GameSession.h"
#include "server/LocalServer.h"

namespace CLI {
class App;
}

namespace tarvo {

struct DesktopOptions : SessionOptions {
    bool noChannel = false;

    void addTo(CLI::App& commandLine);
    // For the server that runs inside the program when no router is named.
    server::ServerOptions localServer() const;
};

}  // namespace tarvo
