// The fixtures of tests that play the game. Each has the driver's steps; docs/driver.md is the guide.
#pragma once

#include <gmock/gmock.h>

#include "tests/support/Traffic.h"
#include "tests/support/system/TempFolder.h"
#include "tools/drive/Driver.h"

namespace tarvo {

using drive::showing;

// Fills a stored player's pack with pieces of armour, a stack each, to the bag's bound of 5,000 stacks,
// having first taken out every stack of the item `without`.
void fillBag(JsonValue& player, int without = 0);

// Nothing runs yet: set `options`, then launch(). A test fails when, by its end, an assertion has failed,
// a file, frame or font was missing, or an object has leaked.
class Scenario : public testing::Test, public drive::Driver {
public:
    Scenario();
    ~Scenario() override;

    // New accounts start as tests/players/<name>.json. Before the first launch.
    void usePlayer(const std::string& name);
    // Starts the game at its title, ending the run before; the home folder and the server stay.
    void launch();
    // Starts the engine on an empty scene, with the game's search paths and tables but none of its screens.
    void launchBare();
    // The same, logged in and with the player's data loaded.
    void signIn();
    // Ends the game and starts it again, as far as it had come: to the title, the hub or an empty scene.
    void restart();

    // Adds the node to the middle of the scene.
    template <class T>
    T* show(T* node) {
        place(node);
        return node;
    }

    // Changes the player on the server. A game that has loaded the player is restarted to see the change;
    // server().editPlayer(uid(), ...) changes it behind the game's back.
    void editPlayer(JsonEdit edit);
    int uid() const;
    void expectInStep();

    // The key's text in the current language, as a label shows it.
    static std::string text(std::string_view key);
    // For a test that provokes them.
    void allowMissing() { m_missingAllowed = true; }
    void allowAssertions() { m_assertionsAllowed = true; }

    const TempFolder home;
    Traffic traffic;
    // Without it the first entry runs the whole resource update.
    bool updateInstalled = true;

private:
    void begin(Ref<Application> application);
    void end();
    void installUpdate() const;
    HttpFault intercept(const HttpRequest& request);
    void place(Node* node);

    std::vector<JsonEdit> m_pendingEdits;
    bool m_bare = false;
    bool m_missingAllowed = false;
    bool m_assertionsAllowed = false;
    int m_assertionsBefore;
    int m_objectsBefore;
};

// For widgets, cards and rules: an empty scene, the tables, no server and no player.
class Bare : public Scenario {
protected:
    void SetUp() override;
};

// For the protocol, and for a screen on its own: an empty scene, logged in as the veteran.
class SignedIn : public Scenario {
protected:
    void SetUp() override;
};

// A first start, at the title.
class NewPlayer : public Scenario {
protected:
    void SetUp() override { launch(); }
};

// The veteran at the title, where editPlayer() costs no restart; enter() goes on to the hub.
class VeteranAtTitle : public Scenario {
protected:
    void SetUp() override;
};

// The veteran at the hub's home screen.
class Veteran : public VeteranAtTitle {
protected:
    void SetUp() override;
};

}  // namespace tarvo
