// Plays by seeded random gestures, and watches for what a game must never do.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "base/Random.h"
#include "engine/core/Geometry.h"
#include "engine/net/HttpClient.h"

namespace tarvo::drive {

class Driver;

class Monkey {
public:
    // A faulty network drops, delays, reorders, truncates and garbles some of the replies.
    enum class Network { Sound, Faulty };

    // Takes its seed from the driver's options, and the HTTP client's interceptor for as long as it lives;
    // the interceptor before it still sees every request that the monkey does not spoil itself.
    Monkey(Driver& driver, Network network);
    ~Monkey();

    // Throws DriveError, naming seed and gesture, on a failed assertion, a dead end, a tutorial step whose
    // action cannot be done, a screen with no way back to the hub or, on a sound network, a missing file or a
    // client that is out of step with the server at the hub.
    void play(int gestures);
    // The classes of all the nodes that have been on show.
    const std::set<std::string>& seen() const { return m_seen; }

private:
    void gesture();
    void tap(Point place);
    void typeSomething();
    void leaveForAWhile();
    Point anywhere();
    Point somewhereTouchable();
    Point somewhereToDrop();
    HttpFault intercept(const HttpRequest& request);

    void inspect();
    std::size_t situation();
    bool anyTouchChanges(std::size_t before);
    void watchTheTutorial();
    void watchTheWayHome();
    bool findTheWayHome();
    std::string differenceFromServer();
    [[noreturn]] void fail(const std::string& reason) const;

    Driver& m_driver;
    Network m_network;
    HttpClient::Interceptor m_previousInterceptor;
    Random m_dice;
    int m_assertionsBefore;
    int m_gestures = 0;
    int m_requests = 0;
    std::size_t m_lastSituation = 0;
    int m_lastChange = 0;
    int m_hopelessGestures = 0;
    int m_lastHome = 0;
    std::set<std::string> m_seen;
};

}  // namespace tarvo::drive
