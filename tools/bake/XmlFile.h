// A parsed XML source that can say on which line a node stands.
#pragma once

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "tools/bake/Faults.h"
#include "tools/bake/Sources.h"

namespace tarvo::bake {

class XmlFile {
public:
    explicit XmlFile(const SourceFile& source);  // throws a Fault when it is malformed

    pugi::xml_node root() const { return m_document.document_element(); }
    Place placeOf(pugi::xml_node node) const { return placeAt(node.offset_debug()); }

private:
    Place placeAt(std::ptrdiff_t offset) const;

    std::string m_path;
    std::vector<std::ptrdiff_t> m_lineEnds;
    pugi::xml_document m_document;
};

// The node with all that it holds, without indentation or comments.
std::string xmlText(pugi::xml_node node);
// The element and every element below it, in file order.
std::vector<pugi::xml_node> elementsFrom(pugi::xml_node element);

}  // namespace tarvo::bake
