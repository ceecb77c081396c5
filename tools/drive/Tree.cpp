/*
 * Both functions walk the list from visibleNodes(), so their nodes come in the same order and
 * without hidden subtrees. The JSON has an entry for each of them, while the text skips some and
 * writes marks that Selector can parse.
 */
#include "tools/drive/Tree.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/scene/Node.h"
#include "tools/drive/Selector.h"

namespace tarvo::drive {
namespace {

int depthBelow(const Node* root, const Node* node) {
    int depth = 0;
    // The node must be the root or lie below it, as those from visibleNodes() do, or the climb
    // would run past the top.
    for (; node != root; node = node->parent()) ++depth;
    return depth;
}

JsonValue toTenths(float length) {
    // 12.34 becomes 123.4, then 123, then 12.3. Dividing as a double keeps a float's stray digits
    // out of the JSON.
    return std::round(static_cast<double>(length) * 10) / 10;
}

// What tells the node from others of its class.
std::string marksOf(const Node& node) {
    std::string marks;
    for (const std::string& name : node.names()) marks += "#" + name;
    if (node.tag() != kNoTag) marks += fmt::format("@{}", node.tag());
    if (!node.displayedText().empty()) marks += showing(node.displayedText());
    return marks;
}

}  // namespace

JsonValue treeAsJson(Node* root) {
    JsonArray nodes;
    for (const Node* node : visibleNodes(root)) {
        const Rect box = node->boundsInWorld();
        nodes.emplace_back(JsonObject{
            {"class", node->className()},
            {"name", node->names().empty() ? "" : node->names().front()},
            {"tag", node->tag()},
            {"text", node->displayedText()},
            {"rect", JsonArray{toTenths(box.minX()), toTenths(box.minY()), toTenths(box.size.width),
                               toTenths(box.size.height)}},
            {"depth", depthBelow(root, node)},
        });
    }
    return nodes;
}

std::string treeAsText(Node* root) {
    std::string text;
    for (const Node* node : visibleNodes(root)) {
        const std::string marks = marksOf(*node);
        // Only leaves are skipped, so no printed line loses its parent. Hidden children count too:
        // a bare node with nothing but those still gets its line.
        if (marks.empty() && node->children().empty()) continue;
        const Rect box = node->boundsInWorld();
        text.append(2 * static_cast<std::size_t>(depthBelow(root, node)), ' ');
        text += fmt::format("{}{}  {:.0f} {:.0f} {:.0f}x{:.0f}\n", node->className(), marks, box.minX(),
                            box.minY(), box.size.width, box.size.height);
    }
    return text;
}

}  // namespace tarvo::drive
