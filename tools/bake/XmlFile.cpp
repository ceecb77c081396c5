/*
 * Parses a source with pugixml and turns byte offsets into line numbers by a binary search among
 * the offsets of its line breaks. These are collected before parsing, because a parse error
 * already needs placeAt for its Fault.
 */
#include "tools/bake/XmlFile.h"

#include <algorithm>

namespace tarvo::bake {
namespace {

struct TextWriter final : pugi::xml_writer {
    void write(const void* data, std::size_t size) override {
        // Appends, since pugixml may hand over the output in several pieces.
        text.append(static_cast<const char*>(data), size);
    }

    std::string text;
};

void collectElements(pugi::xml_node node, std::vector<pugi::xml_node>& found) {
    // Text and comment nodes end the descent here. An element is added before its children, which
    // gives file order.
    if (node.type() != pugi::node_element) return;
    found.push_back(node);
    for (const auto child : node.children()) collectElements(child, found);
}

}  // namespace

XmlFile::XmlFile(const SourceFile& source) : m_path(source.path) {
    const std::string text = source.read();
    for (auto end = text.find('\n'); end != std::string::npos; end = text.find('\n', end + 1)) {
        m_lineEnds.push_back(static_cast<std::ptrdiff_t>(end));
    }
    const auto result = m_document.load_buffer(text.data(), text.size());
    if (!result) throw Fault(placeAt(result.offset), result.description());
}

Place XmlFile::placeAt(std::ptrdiff_t offset) const {
    const auto linesBefore =
        std::lower_bound(m_lineEnds.begin(), m_lineEnds.end(), offset) - m_lineEnds.begin();
    return {m_path, static_cast<int>(linesBefore) + 1};
}

std::string xmlText(pugi::xml_node node) {
    TextWriter writer;
    node.print(writer, "", pugi::format_raw);
    return std::move(writer.text);
}

std::vector<pugi::xml_node> elementsFrom(pugi::xml_node element) {
    std::vector<pugi::xml_node> found;
    collectElements(element, found);
    return found;
}

}  // namespace tarvo::bake
