// Strict reading of an element's attributes: a misspelt name or a bad number is a Fault on its line.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tools/bake/XmlFile.h"

namespace tarvo::bake {

class Attributes {
public:
    Attributes(const XmlFile& file, pugi::xml_node element)
        : m_element(element), m_place(file.placeOf(element)) {}

    const Place& place() const { return m_place; }

    std::string text(const char* name, const char* fallback = "");
    std::string required(const char* name);
    bool flag(const char* name) { return text(name) == "true"; }
    double number(const char* name, double fallback);
    double positive(const char* name, double fallback);
    std::vector<double> numbers(const char* name, const char* fallback = "");

    // Throws for an attribute that none of the above was asked for.
    void rejectOthers() const;

private:
    pugi::xml_node m_element;
    Place m_place;
    std::set<std::string_view> m_asked;
};

// The whole text as a number; throws a Fault otherwise.
double readNumber(std::string_view text, const Place& place);
std::vector<std::string> words(std::string_view text);

}  // namespace tarvo::bake
