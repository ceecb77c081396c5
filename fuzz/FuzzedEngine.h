// The engine on an empty scene, for the targets that build nodes or touch the game's files.
#pragma once

#include "tests/support/Shortcuts.h"
#include "tests/support/system/TempFolder.h"
#include "tools/drive/Driver.h"

namespace tarvo {

struct FuzzedEngine : drive::Driver {
    explicit FuzzedEngine(const std::string& home) {
        options.home = home;
        options.withServer = false;
        start(nullptr);
        showEmptyScene(*this);
    }

    // Enters, draws and removes the node.
    void exercise(Node* node) {
        scene()->addChild(node);
        frame();
        scene()->removeAllChildren();
    }
};

// One for the whole run. It is never shut down: at exit the libraries beneath it have already gone.
inline FuzzedEngine& fuzzedEngine() {
    static const TempFolder home;
    static auto* const engine = new FuzzedEngine(home.path());
    return *engine;
}

}  // namespace tarvo
