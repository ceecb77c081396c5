// An item of a UxMenu that carries a draggable node as its child, and takes the drops that its filter allows.
#pragma once

#include "engine/widgets/MenuItem.h"
#include "libs/UIExt/UxDroppable.h"

namespace tarvo {

class UxDroppableMenuItemImage : public MenuItemImage, public UxDroppable {
public:
    using MenuItemImage::MenuItemImage;

    // The item that a filter or listener was given.
    static UxDroppableMenuItemImage* of(UxDroppable* droppable) {
        return dynamic_cast<UxDroppableMenuItemImage*>(droppable);
    }

    Node* getDraggable() const override { return m_draggable; }
    void setDraggable(Node* node) override;
    bool accept(UxDroppable* source, Node* node) override;

    // True moves the node into this item and false sends it back. Without a filter every drop is accepted.
    // A filter may rebuild or remove the items involved.
    template <class Owner>
    void setFilter(Owner* owner,
                   bool (Owner::*method)(UxDroppable* source, Node* node, UxDroppable* target)) {
        m_filter = [watched = Weak<Owner>(owner), method](UxDroppable* from, Node* node, UxDroppable* to) {
            const Ref<Owner> held = watched.get();
            return held && (*held.*method)(from, node, to);
        };
    }

    // Told whenever the item starts to carry a node.
    template <class Owner>
    void setListener(Owner* owner, void (Owner::*method)(UxDroppable* item, Node* node)) {
        m_listener = guarded(owner, method);
    }

private:
    void onChildRemoved(Node& child) override;

    Node* m_draggable = nullptr;
    std::function<bool(UxDroppable*, Node*, UxDroppable*)> m_filter;
    std::function<void(UxDroppable*, Node*)> m_listener;
};

}  // namespace tarvo
