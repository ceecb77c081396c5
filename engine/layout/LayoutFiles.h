// Parses layout files into elements with their styles applied, and keeps them for the next read.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/layout/LayoutAttributes.h"

namespace tarvo {

struct LayoutElement {
    std::string className;
    int line = 0;
    std::vector<LayoutAttribute> attributes;
    std::vector<LayoutElement> children;
};

// Adds the attributes, replacing those of the same name.
void overlay(std::vector<LayoutAttribute>& attributes, const std::vector<LayoutAttribute>& winning);

class LayoutFiles {
public:
    // Null, after one log line, when the file is missing or malformed.
    const LayoutElement* find(const std::string& file);

private:
    using Styles = std::map<std::string, std::vector<LayoutAttribute>, std::less<>>;

    // Replaces "style" (or a style's "base") by what it stands for; answers the name of an unknown style.
    std::optional<std::string> expandStyles(LayoutElement& element, std::string_view attribute);
    bool expandTree(LayoutElement& element, const std::string& file);
    void loadTheme();

    std::optional<Styles> m_styles;
    std::map<std::string, LayoutElement, std::less<>> m_files;
};

}  // namespace tarvo
