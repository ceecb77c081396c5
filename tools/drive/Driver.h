// Plays the real game against the real server, without a window and on a stepped clock that both share.
// Every step throws DriveError when it cannot be done.
#pragma once

#include "Classes/Constants/LayerId.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "hosts/desktop/device/Options.h"
#include "tools/drive/DriveError.h"
#include "tools/drive/RecordedJava.h"
#include "tools/drive/Selector.h"

namespace tarvo::drive {

// Where the stepped clock starts: Monday 3 March 2025 at noon, UTC being the driver's time zone.
inline constexpr int kStartTime = 1'741'003'200;
inline constexpr double kPatienceSeconds = 600;

struct DriverOptions : DesktopOptions {
    std::string playerFile;  // new accounts start as this saved player
    bool withServer = true;  // unless a router is named
    bool throwaway = false;  // see ServerOptions
};

// Where a finger goes: a world point, or the centre of a node or of a selector's first match.
struct Target {
    Target(const char* selector) : place(selector) {}
    Target(std::string selector) : place(std::move(selector)) {}
    Target(Node* node) : place(Ref<Node>(node)) {}
    Target(Point point) : place(point) {}

    std::variant<std::string, Ref<Node>, Point> place;
};

enum class ChannelAnswer { Pay, Cancel };

class Driver {
public:
    Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    virtual ~Driver();

    // Read by start(). The local server is made by the first one and lasts until stopServer().
    DriverOptions options;

    void start(Ref<Application> application);
    void stop();
    void stopServer() { m_server.reset(); }
    bool isStarted() const { return m_session != nullptr; }
    void background() { session().setInBackground(true); }
    void foreground() { session().setInBackground(false); }
    server::LocalServer& server() const;
    RecordedJava& java() const { return *m_java; }

    // Time. A request is answered in the frame after the one that sent it.
    void frame();
    void wait(double seconds);
    // Moves the clock without running the frames between, as when a phone sleeps.
    void skip(double seconds);
    Node* until(std::string_view selector, double patience = kPatienceSeconds);
    void gone(std::string_view selector, double patience = kPatienceSeconds);
    void runUntil(const std::function<bool()>& condition, std::string_view what = "the condition",
                  double patience = kPatienceSeconds);

    // Input; each is followed by one frame. A finger waits for a fade to end and for its node to come to
    // rest.
    void tap(const Target& target);
    void drag(const Target& from, const Target& to);
    void press(const Target& target);
    void moveTo(const Target& target);
    void release();
    // "\n" is the return key and "\b" the backspace key.
    void type(std::string_view text);
    // Taps Pay or Cancel on the channel's payment sheet, which lies over the game and outside its scene.
    void answerChannel(ChannelAnswer answer);
    // What that sheet says; empty while none is shown.
    std::vector<std::string> channelSheet() const;

    // The visible nodes that match and are a T.
    template <class T = Node>
    std::vector<T*> findAll(std::string_view selector) const {
        std::vector<T*> found;
        for (Node* node : Selector(selector).matchesIn(scene())) {
            if (T* typed = as<T>(node)) found.push_back(typed);
        }
        return found;
    }

    // The first of them; never null.
    template <class T = Node>
    T* find(std::string_view selector) const {
        const std::vector<T*> found = findAll<T>(selector);
        if (found.empty()) fail("nothing visible matches " + std::string(selector));
        return found.front();
    }

    bool isShown(std::string_view selector) const { return !findAll(selector).empty(); }
    Node* scene() const;
    // The first text in the node or below it.
    std::string textOf(const Target& target) const;
    Image picture();
    void shot(const std::string& pngPath);

    // Taps from the title to the hub, and closes the announcement and the daily reward.
    void enter();
    void open(LAYER_ID id);
    // Empty when no alert is shown.
    std::string alertText() const;
    // The client's player data at "user.gold"; a number steps into an array. Null where there is nothing.
    JsonValue data(std::string_view path = {}) const;

protected:
    // Throws, with the visible tree as evidence.
    [[noreturn]] void fail(const std::string& reason) const;

private:
    GameSession& session() const;
    Node* nodeOf(const Target& target) const;
    Point locate(const Target& target) const;
    Point aimAt(const Target& target);
    void untilUnlessAlert(std::string_view selector);
    void closeGreetings();

    std::unique_ptr<server::LocalServer> m_server;
    std::shared_ptr<RecordedJava> m_java;
    std::unique_ptr<GameSession> m_session;
    double m_clockRemainder = 0;
    Point m_finger;
};

}  // namespace tarvo::drive
