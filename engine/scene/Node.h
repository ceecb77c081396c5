// A place in the scene graph: a transform, children, and the actions and timers that run on it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/scene/Scheduler.h"

namespace tarvo {

class Action;
class Renderer;
struct ActionRun;

inline constexpr int kNoTag = -1;

// Whether a removed node's actions and timers end, or wait for it to come back.
enum class Cleanup { Yes, No };

class Node : public Object {
public:
    Node();
    ~Node() override;

    // Geometry. The position is where the anchor lies in the parent, whose origin is its lower left corner.
    Point position() const { return m_position; }
    virtual void setPosition(Point position) { m_position = position; }
    void setX(float x) { setPosition({x, m_position.y}); }
    void setY(float y) { setPosition({m_position.x, y}); }
    Point anchor() const { return m_anchor; }
    void setAnchor(Point anchor) { m_anchor = anchor; }
    // Such a node is placed by its lower left corner, but still scales and turns about its anchor.
    void setIgnoresAnchor(bool ignores) { m_ignoresAnchor = ignores; }
    virtual Size size() const { return m_size; }
    virtual void setSize(Size size) { m_size = size; }
    float scaleX() const { return m_scaleX; }
    float scaleY() const { return m_scaleY; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    float rotation() const { return m_rotation; }  // degrees, clockwise
    void setRotation(float degrees) { m_rotation = degrees; }
    // Anchors the node at its middle and puts that at the middle of `area`.
    void centerIn(Size area);

    Affine toParent() const;
    Affine toWorld() const;
    Point toWorld(Point local) const { return toWorld().apply(local); }
    Point fromWorld(Point world) const { return toWorld().inverse().apply(world); }
    Rect boundsInParent() const { return toParent().bounds({{}, size()}); }
    Rect boundsInWorld() const { return toWorld().bounds({{}, size()}); }
    bool containsWorldPoint(Point world) const;

    // Looks. Colour and opacity tint the node's own drawing; opacity reaches its children only on request.
    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible) { m_visible = visible; }
    bool isShown() const;  // visible, and so is every ancestor
    Color color() const { return m_color; }
    virtual void setColor(Color color);  // keeps the opacity
    int opacity() const { return m_color.a; }
    virtual void setOpacity(int opacity);
    void setCascadesOpacity(bool cascades) { m_cascadesOpacity = cascades; }
    // What draw() tints with: the colour, with the opacity that cascading ancestors leave.
    Color drawColor() const;

    // Identity.
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    Object* userObject() const { return m_userObject; }
    void setUserObject(Object* object) { m_userObject = object; }
    // The member and handler names that a layout gave the node; the driver selects by them.
    const std::vector<std::string>& names() const { return m_names; }
    void addName(std::string name) { m_names.push_back(std::move(name)); }
    bool hasName(std::string_view name) const;
    // The text that the node itself shows.
    virtual std::string displayedText() const { return {}; }

    // The tree. Children are kept by z order, equals in the order of their arrival.
    Node* parent() const { return m_parent; }
    const std::vector<Ref<Node>>& children() const { return m_children; }
    // Without a z order or tag the child keeps its own. A null child is passed over.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    // A removed node lives to the end of the frame.
    void removeChild(Node* child, Cleanup cleanup = Cleanup::Yes);
    void removeChildByTag(int tag, Cleanup cleanup = Cleanup::Yes) { removeChild(childByTag(tag), cleanup); }
    void removeAllChildren(Cleanup cleanup = Cleanup::Yes);
    void removeFromParent(Cleanup cleanup = Cleanup::Yes);
    int zOrder() const { return m_zOrder; }
    void setZOrder(int zOrder);

    Node* childByTag(int tag) const;
    template <class T>
    T* childByTag(int tag) const {
        return as<T>(childByTag(tag));
    }

    // A copy, so the loop over it may change the tree.
    template <class T>
    std::vector<T*> childrenOfType() const {
        std::vector<T*> found;
        for (Node* child : m_children) {
            if (T* typed = as<T>(child)) found.push_back(typed);
        }
        return found;
    }

    template <class T>
    T* findAncestor() const {
        for (Node* node = m_parent; node; node = node->m_parent) {
            if (T* typed = as<T>(node)) return typed;
        }
        return nullptr;
    }

    // Actions and timers wait while the node is off the stage, and end with cleanup().
    // An action serves one node; see engine/actions/Actions.h.
    void runAction(Action* action, int tag = kNoTag);
    void stopAction(int tag);
    void stopAllActions();
    bool hasAction(int tag) const;
    bool hasActions() const;

    template <class Owner, class... Elapsed>
    void schedule(void (Owner::*method)(Elapsed...), Timing timing = {}) {
        Scheduler::shared().schedule(static_cast<Owner*>(this), method, timing);
    }
    template <class Owner, class... Elapsed>
    void unschedule(void (Owner::*method)(Elapsed...)) {
        Scheduler::shared().unschedule(static_cast<Owner*>(this), method);
    }

    // Ends the actions and timers of this node and of everything below it.
    void cleanup();

    // The stage. The first three are called by the stage and by parents.
    void enterStage();
    void finishEntering();
    void exitStage();
    bool isOnStage() const { return m_onStage; }

    // Draws children of negative z order, the node, then the others. Overridden by nodes that clip.
    virtual void visit(Renderer& renderer, const Affine& parentToWorld);

protected:
    // Each runs once per entry, after the children's; an override need not call the base.
    virtual void onEnter() {}
    virtual void onEnterFinished() {}  // at the end of the scene's fade, or at once when added later
    virtual void onExit() {}

    // Must not change the tree.
    virtual void draw(Renderer&, const Affine& /*toWorld*/) {}
    virtual void onChildAdded(Node&) {}
    virtual void onChildRemoved(Node&) {}

private:
    // Comes before the children enter or exit, which is what orders touch handlers.
    virtual void onStageChanged() {}
    void insertChild(Node* child);
    void forEachChild(void (Node::*step)());

    Point m_position;
    Point m_anchor;
    Size m_size;
    float m_scaleX = 1;
    float m_scaleY = 1;
    float m_rotation = 0;
    Color m_color;
    int m_zOrder = 0;
    int m_tag = kNoTag;
    bool m_ignoresAnchor = false;
    bool m_visible = true;
    bool m_cascadesOpacity = false;
    bool m_onStage = false;
    bool m_entered = false;
    bool m_finishedEntering = false;

    Node* m_parent = nullptr;
    std::vector<Ref<Node>> m_children;
    std::vector<Ref<ActionRun>> m_actions;
    std::vector<std::string> m_names;
    Ref<Object> m_userObject;
};

}  // namespace tarvo
