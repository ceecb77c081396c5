// Raw connections to a server on loopback, for the clients that the game would never be.
#pragma once

#include <functional>

namespace tarvo {

// A socket connected to 127.0.0.1:`port`, made with the extra `flags` of socket(2) (SOCK_NONBLOCK, say) and
// given to `beforeConnecting` first, for the options that only count then; -1 when it cannot be made. With
// SOCK_NONBLOCK the connection may still be under way.
int connectToLoopback(int port, int flags = 0, const std::function<void(int socket)>& beforeConnecting = {});

// The server keeps the connection and has said nothing on it.
bool heldSilently(int socket);

}  // namespace tarvo
