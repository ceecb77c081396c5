// The rows of the arena's two reward lists.
#pragma once

#include <string_view>

namespace tarvo {

class JsonValue;
class Node;

// Reads the row and shows the prize's "item_id" and "count" on it; null when the file cannot be read.
Node* createPrizeRow(std::string_view file, Node& owner, const JsonValue& prize);

}  // namespace tarvo
