// One element's attributes, its styles included, as the code that applies them to a node sees them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/layout/Binder.h"

namespace tarvo {

struct LayoutAttribute {
    std::string name;
    std::string value;
    bool fromStyle = false;
};

// Every getter answers nothing for an absent attribute. A malformed one also fails the layout.
class LayoutAttributes {
public:
    LayoutAttributes(const std::vector<LayoutAttribute>& attributes, Size parentSize);

    Size parentSize() const { return m_parentSize; }

    const std::string* text(std::string_view name);
    std::optional<float> number(std::string_view name);
    std::optional<int> integer(std::string_view name);
    std::optional<bool> flag(std::string_view name);
    std::optional<Color> color(std::string_view name);  // #rrggbb or #rrggbbaa
    // Two terms such as `12`, `50%` or `100%-20`, of the parent's size. One term stands for both.
    std::optional<Point> point(std::string_view name);
    std::optional<Size> size(std::string_view name);
    // The index of the attribute's value among the words.
    std::optional<int> choice(std::string_view name, std::initializer_list<std::string_view> words);

    // What the element's `handler` resolved to; empty when it names none that the target knows.
    const Binder::Handler& handler() const { return m_handler; }
    void setHandler(Binder::Handler handler) { m_handler = std::move(handler); }

    // Empty, or what is wrong: a malformed value, or an attribute of the element's own that nothing read.
    std::string problem() const;

private:
    template <class T, class Parse>
    std::optional<T> read(std::string_view name, Parse parse);

    const std::vector<LayoutAttribute>& m_attributes;
    std::vector<bool> m_read;
    Size m_parentSize;
    Binder::Handler m_handler;
    std::string m_problem;
};

}  // namespace tarvo
