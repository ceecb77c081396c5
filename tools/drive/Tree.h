// Describes the visible nodes from a root down, for programs and for people.
#pragma once

#include <string>

#include "base/JsonValue.h"

namespace tarvo {
class Node;
}

namespace tarvo::drive {

// [{class, name, tag, text, rect: [x, y, w, h], depth}, ...]
JsonValue treeAsJson(Node* root);
// A line for each node, indented, in the words of a selector. Leaves out nameless decoration.
std::string treeAsText(Node* root);

}  // namespace tarvo::drive
