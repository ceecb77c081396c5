// Something that carries one node, which the player can drag out of it and drop into another.
#pragma once

namespace tarvo {

class Node;

class UxDroppable {
public:
    virtual Node* getDraggable() const = 0;
    // The node that was carried before is removed. Null leaves it empty.
    virtual void setDraggable(Node* node) = 0;
    virtual bool accept(UxDroppable* source, Node* node) = 0;

protected:
    ~UxDroppable() = default;
};

}  // namespace tarvo
