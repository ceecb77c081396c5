/*
 * Parses a selector into words and narrows a node tree down by them. The constructor eats the text
 * from the front, as the take helpers remove what they read from the view they share. matchesIn()
 * then lists the visible nodes once and runs the words over that list from left to right, where
 * the matches of one word are the scopes in which the next must lie.
 */
#include "tools/drive/Selector.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <set>

#include "base/Text.h"
#include "engine/scene/Node.h"
#include "tools/drive/DriveError.h"

namespace tarvo::drive {
namespace {

// Goes by the mangled name, which ends in the class's own name after its length.
bool isOrDerivesFrom(const std::type_info& type, const std::string& mangledEnd) {
    // For a Menu in namespace tarvo the name is N5tarvo4MenuE and the end sought 4MenuE. The
    // length in front keeps a SubMenu, 7SubMenuE, from passing as a Menu.
    if (std::string_view(type.name()).ends_with(mangledEnd)) return true;
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        return isOrDerivesFrom(*single->__base_type, mangledEnd);
    }
    const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
    if (!multiple) return false;
    const abi::__base_class_type_info* bases = multiple->__base_info;
    return std::any_of(bases, bases + multiple->__base_count,
                       [&](const auto& base) { return isOrDerivesFrom(*base.__base_type, mangledEnd); });
}

bool isOfClass(const Node& node, const std::string& name) {
    return isOrDerivesFrom(typeid(node), std::to_string(name.size()) + name + "E") ||
           node.className() == name;
}

[[noreturn]] void expected(std::string_view what, std::string_view rest) {
    throw DriveError(fmt::format("bad selector: expected {} at '{}'", what, rest));
}

bool take(std::string_view& rest, char mark) {
    if (!rest.starts_with(mark)) return false;
    rest.remove_prefix(1);
    return true;
}

std::string takeName(std::string_view& rest) {
    const std::string name(rest.substr(0, rest.find_first_of(" \t#@\"[]")));
    if (name.empty()) expected("a name", rest);
    rest.remove_prefix(name.size());
    return name;
}

int takeNumber(std::string_view& rest) {
    int number = 0;
    const auto parsed = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    if (parsed.ec != std::errc()) expected("a number", rest);
    rest.remove_prefix(parsed.ptr - rest.data());
    return number;
}

std::string takeTextToQuote(std::string_view& rest) {
    std::string text;
    // The backslash is taken before the character after it is looked at, so \" adds a quote
    // instead of ending the text: a\"b" gives a"b.
    while (!take(rest, '"')) {
        const bool escaped = take(rest, '\\');
        if (rest.empty()) expected("a closing quote", text);
        text += escaped && rest.front() == 'n' ? '\n' : rest.front();
        rest.remove_prefix(1);
    }
    return text;
}

void collectVisible(Node* node, std::vector<Node*>& found) {
    // A hidden node hides its whole subtree; a null root gives an empty list.
    if (!node || !node->isVisible()) return;
    found.push_back(node);
    for (Node* child : node->children()) collectVisible(child, found);
}

bool liesInside(const Node& node, const std::set<const Node*>& scopes) {
    for (const Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        if (scopes.contains(ancestor)) return true;
    }
    return false;
}

std::vector<Node*> nth(const std::vector<Node*>& nodes, int index) {
    const int count = static_cast<int>(nodes.size());
    // Negative indexes count from the end: of 3 nodes, -1 gives the last and -3 the first, while 3
    // and -4 give nothing.
    if (index < -count || index >= count) return {};
    return {nodes[index < 0 ? index + count : index]};
}

}  // namespace

Selector::Selector(std::string_view text) {
    for (text = trimmed(text); !text.empty(); text = trimmed(text)) m_words.push_back(takeWord(text));
    if (m_words.empty()) expected("a word", text);
}

Selector::Word Selector::takeWord(std::string_view& rest) {
    Word word;
    // Only a blank outside quotes ends a word, as takeTextToQuote() eats those inside. Names add
    // up and must all match; of any other part given twice, the last counts.
    while (!rest.empty() && rest.front() != ' ' && rest.front() != '\t') {
        if (take(rest, '#')) {
            word.names.push_back(takeName(rest));
        } else if (take(rest, '@')) {
            word.tag = takeNumber(rest);
        } else if (take(rest, '"')) {
            word.text = takeTextToQuote(rest);
        } else if (take(rest, '[')) {
            word.index = takeNumber(rest);
            if (!take(rest, ']')) expected("]", rest);
        } else {
            word.className = takeName(rest);
        }
    }
    return word;
}

bool Selector::Word::matches(const Node& node) const {
    const auto isNamed = [&node](const std::string& name) { return node.hasName(name); };
    return (!tag || node.tag() == *tag) && std::all_of(names.begin(), names.end(), isNamed) &&
           (!text || node.displayedText() == *text) && (className.empty() || isOfClass(node, className));
}

std::vector<Node*> Selector::matchesIn(Node* root) const {
    const std::vector<Node*> candidates = visibleNodes(root);
    std::vector<Node*> matched;
    for (const Word& word : m_words) {
        const std::set<const Node*> scopes(matched.begin(), matched.end());
        matched.clear();
        for (Node* node : candidates) {
            // Scopes are empty only for the first word, which may match anywhere. The break below
            // keeps it so: without it, a word after a failed one would search the whole tree
            // again.
            if (word.matches(*node) && (scopes.empty() || liesInside(*node, scopes))) matched.push_back(node);
        }
        // The index picks from all matches of the word in tree order, not from those of each
        // scope.
        if (word.index) matched = nth(matched, *word.index);
        if (matched.empty()) break;
    }
    return matched;
}

std::string showing(std::string_view text) {
    std::string word = "\"";
    for (const char letter : text) {
        // Undone by takeTextToQuote(). A line break needs no escape, because that function reads
        // it as it stands.
        if (letter == '"' || letter == '\\') word += '\\';
        word += letter;
    }
    return word + '"';
}

std::vector<Node*> visibleNodes(Node* root) {
    std::vector<Node*> found;
    collectVisible(root, found);
    return found;
}

}  // namespace tarvo::drive
