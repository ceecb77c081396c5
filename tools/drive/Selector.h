// Picks visible nodes by class, name, tag and text; docs/driver.md has the language.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {
class Node;
}

namespace tarvo::drive {

class Selector {
public:
    // Throws DriveError when the text is no selector.
    explicit Selector(std::string_view text);

    // Depth first; the root itself may match.
    std::vector<Node*> matchesIn(Node* root) const;

private:
    struct Word {
        std::string className;
        std::vector<std::string> names;
        std::optional<int> tag;
        std::optional<std::string> text;
        std::optional<int> index;

        bool matches(const Node& node) const;
    };

    static Word takeWord(std::string_view& rest);

    std::vector<Word> m_words;
};

// The selector word for exactly that text.
std::string showing(std::string_view text);

// The root and what lies below it, depth first, as far as they are visible.
std::vector<Node*> visibleNodes(Node* root);

}  // namespace tarvo::drive
