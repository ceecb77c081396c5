// The driver's finger and keyboard.
#include <fmt/core.h>

#include "engine/input/Keyboard.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Stage.h"
#include "hosts/common/ChannelSheet.h"
#include "tools/drive/Driver.h"

namespace tarvo::drive {
namespace {

// Turns targets into touches and text into keyboard calls. nodeOf() and locate() resolve a target,
// and aimAt() adds the waiting. press() leaves the place in m_finger, where moveTo() and release()
// take it up, so a press has to come first. A frame follows each touch event, so the game runs
// between them.
constexpr int kDragFrames = 10;
// A node has come to rest after this many frames in one place; one that never does is touched in motion.
constexpr int kStillFrames = 2;
constexpr int kMaxAimFrames = 45;

}  // namespace

Node* Driver::nodeOf(const Target& target) const {
    if (const auto* selector = std::get_if<std::string>(&target.place)) return find(*selector);
    const auto* node = std::get_if<Ref<Node>>(&target.place);
    if (!node || !*node) fail("the target is no node");
    // A node given by pointer may have left the stage since it was found; a selector is searched
    // afresh instead.
    if (!(*node)->isOnStage() || !(*node)->isShown())
        fail(fmt::format("the {} is not shown", (*node)->className()));
    return *node;
}

Point Driver::locate(const Target& target) const {
    if (const auto* point = std::get_if<Point>(&target.place)) return *point;
    const Node* node = nodeOf(target);
    return node->toWorld(node->size().center());
}

Point Driver::aimAt(const Target& target) {
    if (session().isInBackground()) fail("the game is in the background");
    runUntil([] { return !Stage::shared().isFading(); }, "the fade to end");
    Point location = locate(target);
    // A bare point is taken as it is, with no wait for rest and no check that it is on screen.
    if (std::holds_alternative<Point>(target.place)) return location;

    // The target is looked up again after every frame, so a selector follows a node that was
    // replaced. A node at rest costs two frames; a movement sets the count back to 0.
    for (int frames = 0, still = 0; still < kStillFrames && frames < kMaxAimFrames; ++frames) {
        frame();
        const Point before = std::exchange(location, locate(target));
        still = location == before ? still + 1 : 0;
    }
    if (!Rect{{}, windowSize()}.contains(location)) {
        fail(fmt::format("the {} is off screen, at {:.0f} {:.0f}", nodeOf(target)->className(), location.x,
                         location.y));
    }
    return location;
}

void Driver::press(const Target& target) {
    m_finger = aimAt(target);
    TouchDispatcher::shared().begin(m_finger);
    frame();
}

// Locates the target once, at the start, without waiting for it to rest, so a node that moves
// meanwhile is not followed.
void Driver::moveTo(const Target& target) {
    const Point from = m_finger;
    const Point way = locate(target) - from;
    for (int step = 1; step <= kDragFrames; ++step) {
        // Measured from the start, not added up, so the last step lands on the target: from x 100
        // to 200 the finger passes 110, 120 and so on.
        m_finger = from + way * (static_cast<float>(step) / kDragFrames);
        TouchDispatcher::shared().move(m_finger);
        frame();
    }
}

void Driver::release() {
    TouchDispatcher::shared().end(m_finger);
    frame();
}

void Driver::tap(const Target& target) {
    press(target);
    release();
}

void Driver::drag(const Target& from, const Target& to) {
    // Both ends are found first: the press may change what the second selector matches.
    const Point start = aimAt(from);
    const Point end = aimAt(to);
    // Both ends are plain points by now, so neither press() nor moveTo() searches for a node
    // again.
    press(start);
    moveTo(end);
    release();
}

void Driver::answerChannel(ChannelAnswer answer) {
    const ChannelSheet* sheet = ChannelSheet::existing();
    Node* button = !sheet                         ? nullptr
                   : answer == ChannelAnswer::Pay ? sheet->payButton()
                                                  : sheet->cancelButton();
    if (!button) fail("the channel is not asking for a payment");
    tap(button);
}

std::vector<std::string> Driver::channelSheet() const {
    const ChannelSheet* sheet = ChannelSheet::existing();
    return sheet ? sheet->shownTexts() : std::vector<std::string>();
}

void Driver::type(std::string_view text) {
    Keyboard& keyboard = Keyboard::shared();
    if (!keyboard.isOpen()) fail("no text field is being edited");
    // "ab\nc" goes out as "ab", "\n" and "c". A key at the front is found at 0, which max() raises
    // to 1; with no key left, npos takes in the whole rest.
    while (!text.empty()) {
        // The two keys travel on their own.
        const std::string_view piece = text.substr(0, std::max<std::size_t>(text.find_first_of("\n\b"), 1));
        if (piece == "\b") {
            keyboard.deleteBackward();
        } else {
            keyboard.insertText(piece);
        }
        text.remove_prefix(piece.size());
    }
    frame();
}

}  // namespace tarvo::drive
