#include "engine/layout/LayoutFiles.h"

#include <algorithm>
#include <pugixml.hpp>

#include "base/Log.h"
#include "base/Text.h"
#include "engine/resources/FileFinder.h"

namespace tarvo {
namespace {

constexpr std::string_view kThemeFile = "theme.xml";
constexpr int kMaxDepth = 32;

class Parser {
public:
    explicit Parser(std::string_view text) : m_text(text) {}

    // Offsets come in rising order, so the text is counted through once.
    int lineAt(std::ptrdiff_t offset) {
        const std::size_t end = std::clamp<std::size_t>(offset, m_counted, m_text.size());
        m_line += static_cast<int>(std::count(m_text.begin() + m_counted, m_text.begin() + end, '\n'));
        m_counted = end;
        return m_line;
    }

    bool convert(const pugi::xml_node& node, LayoutElement& element, int depth) {
        element.className = node.name();
        element.line = lineAt(node.offset_debug());
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            element.attributes.push_back({attribute.name(), attribute.value()});
        }
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            if (depth == kMaxDepth || !convert(child, element.children.emplace_back(), depth + 1))
                return false;
        }
        return true;
    }

private:
    std::string_view m_text;
    std::size_t m_counted = 0;
    int m_line = 1;
};

std::optional<LayoutElement> parseFile(std::string_view file) {
    const auto text = FileFinder::shared().read(file);
    if (!text) return std::nullopt;
    Parser parser(*text);
    pugi::xml_document document;
    const auto result =
        document.load_buffer(text->data(), text->size(), pugi::parse_default, pugi::encoding_utf8);
    LayoutElement root;
    if (result && parser.convert(document.document_element(), root, 0)) return root;
    Log::error("{}:{}: {}", file, parser.lineAt(result.offset),
               result ? "nested too deeply" : result.description());
    return std::nullopt;
}

std::string takeAttribute(LayoutElement& element, std::string_view name) {
    std::string value;
    std::erase_if(element.attributes, [&](const LayoutAttribute& attribute) {
        if (attribute.name == name) value = attribute.value;
        return attribute.name == name;
    });
    return value;
}

}  // namespace

void overlay(std::vector<LayoutAttribute>& attributes, const std::vector<LayoutAttribute>& winning) {
    for (const LayoutAttribute& winner : winning) {
        std::erase_if(attributes,
                      [&winner](const LayoutAttribute& loser) { return loser.name == winner.name; });
        attributes.push_back(winner);
    }
}

const LayoutElement* LayoutFiles::find(const std::string& file) {
    if (const auto known = m_files.find(file); known != m_files.end()) return &known->second;
    if (!m_styles) loadTheme();
    std::optional<LayoutElement> root = parseFile(file);
    if (!root || !expandTree(*root, file)) return nullptr;
    return &(m_files[file] = std::move(*root));
}

std::optional<std::string> LayoutFiles::expandStyles(LayoutElement& element, std::string_view attribute) {
    std::vector<LayoutAttribute> expanded;
    for (const std::string& name : splitText(takeAttribute(element, attribute), " ")) {
        if (name.empty()) continue;
        const auto style = m_styles->find(name);
        if (style == m_styles->end()) return name;
        overlay(expanded, style->second);
    }
    overlay(expanded, element.attributes);
    element.attributes = std::move(expanded);
    return std::nullopt;
}

bool LayoutFiles::expandTree(LayoutElement& element, const std::string& file) {
    if (const auto unknown = expandStyles(element, "style")) {
        Log::error("{}:{}: unknown style {}", file, element.line, *unknown);
        return false;
    }
    return std::all_of(element.children.begin(), element.children.end(),
                       [&](LayoutElement& child) { return expandTree(child, file); });
}

void LayoutFiles::loadTheme() {
    m_styles.emplace();
    if (!FileFinder::shared().exists(kThemeFile)) return;
    LayoutElement theme = parseFile(kThemeFile).value_or(LayoutElement{});
    for (LayoutElement& style : theme.children) {
        const std::string name = takeAttribute(style, "name");
        if (const auto unknown = expandStyles(style, "base")) {
            Log::error("{}:{}: the base {} is not defined above", kThemeFile, style.line, *unknown);
        }
        for (LayoutAttribute& attribute : style.attributes) attribute.fromStyle = true;
        (*m_styles)[name] = std::move(style.attributes);
    }
}

}  // namespace tarvo
