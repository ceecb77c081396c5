/*
 * Keeps the scene tree: each parent owns its children through references, while a child points
 * back with a plain pointer that is cleared on removal. Entering and leaving the stage pass down
 * the tree through forEachChild(), and the flags for each stage of entry let hooks change the tree
 * midway. Drawing walks down as well, multiplying transforms on the way. Actions are shared with
 * the Scheduler, and a run without a target counts as ended.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/Log.h"
#include "engine/actions/Action.h"

namespace tarvo {

Node::Node() = default;

// Children and action runs may be held elsewhere and outlive the node, so neither may keep a
// pointer to it.
Node::~Node() {
    stopAllActions();
    for (Node* child : m_children) child->m_parent = nullptr;
}

void Node::setScale(float x, float y) {
    m_scaleX = x;
    m_scaleY = y;
}

void Node::centerIn(Size area) {
    setIgnoresAnchor(false);
    setAnchor(kAnchorCenter);
    setPosition(area.center());
}

// Scales, then turns, then shifts so that the anchor lands on the position. With size 100 by 50, a
// centred anchor, scale 2 and position (200, 100), the pivot (50, 25) scales to (100, 50), so the
// origin is (100, 50). If the anchor is ignored, the pivot is added back and the origin is (150,
// 75).
Affine Node::toParent() const {
    Affine result{m_scaleX, 0, 0, m_scaleY};
    if (m_rotation != 0) {
        // Rotation is clockwise in degrees, while a positive angle turns the other way where y
        // points up.
        const float angle = -m_rotation * std::numbers::pi_v<float> / 180;
        const float cos = std::cos(angle);
        const float sin = std::sin(angle);
        result = {cos * m_scaleX, sin * m_scaleX, -sin * m_scaleY, cos * m_scaleY};
    }
    const Size extent = size();
    const Point pivot{m_anchor.x * extent.width, m_anchor.y * extent.height};
    const Point origin = m_position + (m_ignoresAnchor ? pivot : Point{}) - result.apply(pivot);
    result.tx = origin.x;
    result.ty = origin.y;
    return result;
}

Affine Node::toWorld() const {
    return m_parent ? m_parent->toWorld() * toParent() : toParent();
}

bool Node::containsWorldPoint(Point world) const {
    return Rect{{}, size()}.contains(fromWorld(world));
}

bool Node::isShown() const {
    return m_visible && (!m_parent || m_parent->isShown());
}

void Node::setColor(Color color) {
    m_color = {color.r, color.g, color.b, m_color.a};
}

void Node::setOpacity(int opacity) {
    // Clamped before the cast, which would otherwise wrap 300 round to 44.
    m_color.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

Color Node::drawColor() const {
    Color result = m_color;
    for (const Node* node = m_parent; node; node = node->m_parent) {
        // Each cascading ancestor scales what is left: 200 under a parent at 128 gives 100,
        // rounded down.
        if (node->m_cascadesOpacity) result.a = static_cast<std::uint8_t>(result.a * node->m_color.a / 255);
    }
    return result;
}

bool Node::hasName(std::string_view name) const {
    return std::find(m_names.begin(), m_names.end(), name) != m_names.end();
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->m_zOrder, child->m_tag);
}

void Node::addChild(Node* child, int zOrder) {
    if (child) addChild(child, zOrder, child->m_tag);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child || !Log::expect(!child->m_parent, "the node already has a parent")) return;
    // Keeps the child alive if a hook below removes it again.
    const Ref<Node> held = child;
    child->m_zOrder = zOrder;
    child->m_tag = tag;
    child->m_parent = this;
    insertChild(child);
    onChildAdded(*child);
    if (!m_onStage) return;
    child->enterStage();
    child->finishEntering();
}

void Node::insertChild(Node* child) {
    // upper_bound places the child after those of equal z order. The list must stay sorted, since
    // visit() relies on it.
    const auto place = std::upper_bound(m_children.begin(), m_children.end(), child->m_zOrder,
                                        [](int z, const Ref<Node>& other) { return z < other->m_zOrder; });
    m_children.emplace(place, child);
}

void Node::removeChild(Node* child, Cleanup cleanup) {
    if (!child || child->m_parent != this) return;
    // The list may hold the last reference, and the child is still used after the erase.
    child->holdForFrame();
    child->exitStage();
    if (cleanup == Cleanup::Yes) child->cleanup();
    if (child->m_parent != this) return;  // its own onExit() took it away
    m_children.erase(std::find(m_children.begin(), m_children.end(), child));
    child->m_parent = nullptr;
    onChildRemoved(*child);
}

void Node::removeAllChildren(Cleanup cleanup) {
    for (Node* child : std::vector(m_children)) removeChild(child, cleanup);
}

void Node::removeFromParent(Cleanup cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

void Node::setZOrder(int zOrder) {
    m_zOrder = zOrder;
    if (!m_parent) return;
    // Erasing from the parent's list may drop the last reference, so this one bridges the gap
    // until insertChild().
    const Ref<Node> held = this;
    std::erase(m_parent->m_children, this);
    m_parent->insertChild(this);
}

Node* Node::childByTag(int tag) const {
    for (Node* child : m_children) {
        if (child->m_tag == tag) return child;
    }
    return nullptr;
}

void Node::runAction(Action* action, int tag) {
    if (!action) return;
    // stopAction() leaves ended runs in the list; they are cleared out here, before a new one
    // joins.
    std::erase_if(m_actions, [](const ActionRun* run) { return !run->target; });
    const Ref<ActionRun> run = createRef<ActionRun>(this, action, tag);
    m_actions.push_back(run);
    Scheduler::shared().startAction(run);
    action->start(*this);
}

// Ends every run with this tag, so kNoTag stops all the untagged ones. The runs are only marked,
// and the Scheduler drops its own entries at the end of a tick.
void Node::stopAction(int tag) {
    for (ActionRun* run : m_actions) {
        if (run->tag == tag) run->target = nullptr;
    }
}

void Node::stopAllActions() {
    for (ActionRun* run : m_actions) run->target = nullptr;
    m_actions.clear();
}

bool Node::hasAction(int tag) const {
    return std::any_of(m_actions.begin(), m_actions.end(),
                       [tag](const ActionRun* run) { return run->target && run->tag == tag; });
}

bool Node::hasActions() const {
    return std::any_of(m_actions.begin(), m_actions.end(), [](const ActionRun* run) { return run->target; });
}

void Node::cleanup() {
    stopAllActions();
    // Asks for an existing scheduler, so that cleaning up does not depend on there being one.
    if (auto* scheduler = Scheduler::existing()) scheduler->unscheduleAll(this);
    for (Node* child : m_children) child->cleanup();
}

// Hooks may add and remove children, so this walks a copy and passes over those that have gone.
void Node::forEachChild(void (Node::*step)()) {
    for (Node* child : std::vector(m_children)) {
        if (child->m_parent == this) (child->*step)();
    }
}

void Node::enterStage() {
    if (m_onStage || (m_parent && !m_parent->m_onStage)) return;
    // Set before the children enter, so that a child added by a hook enters too.
    m_onStage = true;
    onStageChanged();
    forEachChild(&Node::enterStage);
    // A child's hook may have taken this node off the stage, or off and on again; the two flags
    // keep onEnter() from running then, or twice.
    if (m_onStage && !std::exchange(m_entered, true)) onEnter();
}

void Node::finishEntering() {
    if (!m_entered || std::exchange(m_finishedEntering, true)) return;
    forEachChild(&Node::finishEntering);
    if (m_onStage) onEnterFinished();
}

void Node::exitStage() {
    if (!m_onStage) return;
    m_onStage = false;
    m_finishedEntering = false;
    onStageChanged();
    forEachChild(&Node::exitStage);
    // onExit() answers an onEnter() that was reached, so a node taken off while its children were
    // entering gets neither.
    if (std::exchange(m_entered, false)) onExit();
}

void Node::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!m_visible) return;
    const Affine world = parentToWorld * toParent();
    std::size_t next = 0;
    // The list is sorted by z order, so the children drawn behind the node are a run at its front.
    for (; next < m_children.size() && m_children[next]->m_zOrder < 0; ++next) {
        m_children[next]->visit(renderer, world);
    }
    draw(renderer, world);
    for (; next < m_children.size(); ++next) m_children[next]->visit(renderer, world);
}

}  // namespace tarvo
