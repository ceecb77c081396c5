// Makes a card draggable: a drag menu of the card's size, whose one droppable item carries the card.
#pragma once

namespace tarvo {

class Node;
class UxDroppableMenuItemImage;
class UxMenu;

// The menu is placed by its lower left corner. The item has no filter, so it accepts any drop.
UxMenu* makeDragMenu(Node& card);
UxDroppableMenuItemImage* dragItemOf(const UxMenu& menu);

}  // namespace tarvo
