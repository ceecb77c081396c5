/*
 * Turns SVG files into pictures whose text stands on its own. The library first collects shared
 * definitions from the files set aside for them. Reading a file then splits it into its pictures
 * and their variants, and composing fills in the placeholders, copies in just the definitions that
 * the text refers to, directly or through one another, and adds default attributes. Definitions
 * keep their placeholders until then, so one can look different in each picture that borrows it.
 */
#include "tools/bake/Picture.h"

#include <fmt/core.h>

#include <set>

#include "tools/bake/XmlFile.h"

namespace tarvo::bake {
namespace {

constexpr std::string_view kNameCharacters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";

// Other braces, those of a style sheet for one, stay as they are.
std::string filledIn(std::string_view text, const PictureValues& values, const Place& place) {
    std::string result;
    for (auto open = text.find('{'); open != text.npos; open = text.find('{')) {
        const auto close = text.find_first_not_of(kNameCharacters, open + 1);
        // Only the brace itself is passed over, so a placeholder inside a style rule is still
        // found: with coat as red, ".a{fill:{coat}}" becomes ".a{fill:red}".
        if (close == text.npos || text[close] != '}' || close == open + 1) {
            result += text.substr(0, open + 1);
            text.remove_prefix(open + 1);
            continue;
        }
        const auto name = text.substr(open + 1, close - open - 1);
        const auto value = values.find(name);
        if (value == values.end()) throw Fault(place, fmt::format("no value for {{{}}}", name));
        // The value goes straight to the result and is not searched again, so braces in it stay.
        result.append(text.substr(0, open)).append(value->second);
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

// The names that follow any of the marks.
std::vector<std::string> namesAfter(std::string_view text, std::initializer_list<std::string_view> marks) {
    std::vector<std::string> names;
    for (const auto mark : marks) {
        for (auto at = text.find(mark); at != text.npos; at = text.find(mark, at)) {
            at += mark.size();
            // A name ends at a quote or a closing bracket: "url(#glow)" gives "glow". Repeats are
            // kept.
            names.emplace_back(text.substr(at, text.find_first_of("\"')", at) - at));
        }
    }
    return names;
}

// The text must start with its <svg> tag. An attribute found only behind the first ">" belongs to
// another element and counts as missing, as does one not found at all, since npos is larger than
// any position.
void addDefault(std::string& svg, std::string_view attribute, std::string_view value) {
    const std::string start = fmt::format(" {}=", attribute);
    if (svg.find(start) > svg.find('>'))
        svg.insert(svg.find("<svg") + 4, fmt::format("{}\"{}\"", start, value));
}

// Takes the <variant> elements out of the picture. Without any, it is its own only variant.
std::vector<PictureValues> takeVariants(pugi::xml_node svg, const std::string& name,
                                        const PictureValues& given) {
    PictureValues first = given;
    first["id"] = name;
    std::vector<PictureValues> variants;
    while (const auto variant = svg.child("variant")) {
        // Later variants start from the first one's values. If the first sets coat="red" and the
        // second only an id, the second is red too. A variant's attributes override the given
        // values and the name.
        PictureValues values = variants.empty() ? first : variants.front();
        for (const auto attribute : variant.attributes()) values[attribute.name()] = attribute.value();
        variants.push_back(std::move(values));
        // Ends the loop, and keeps the element out of the text that is written from this node
        // afterwards.
        svg.remove_child(variant);
    }
    if (variants.empty()) variants.push_back(first);
    return variants;
}

// The pictures of a file, each with a copy of what the file shares among them.
std::vector<pugi::xml_node> pictureElements(pugi::xml_node root) {
    // A width on the root makes the whole file one picture. Otherwise each inner <svg> is one, and
    // needs its own copies because it is written out alone.
    if (root.attribute("width")) return {root};
    std::vector<pugi::xml_node> pictures;
    for (auto svg : root.children("svg")) {
        for (const auto shared : root.children("style")) svg.prepend_copy(shared);
        for (const auto shared : root.children("defs")) svg.append_copy(shared);
        pictures.push_back(svg);
    }
    return pictures;
}

}  // namespace

PictureLibrary::PictureLibrary(const Sources& sources, Faults& faults) {
    for (const auto& source : sources.all()) {
        // Guarded one by one, so a file that cannot be read does not cost the definitions of the
        // others.
        if (isLibrary(source)) faults.guard([&] { addDefinitions(source, faults); });
    }
}

bool PictureLibrary::isLibrary(const SourceFile& source) {
    // The added slash lets a "defs" folder at the very top match too.
    const bool inDefsFolder = ("/" + source.name).find("/defs/") != std::string::npos;
    return source.name.ends_with(".svg") && (inDefsFolder || source.stem().starts_with("defs"));
}

// Ids are shared by all library files. On a repeat the first definition stays and the second is
// reported with the place of the first.
void PictureLibrary::addDefinitions(const SourceFile& source, Faults& faults) {
    const XmlFile file(source);
    for (const auto defs : file.root().children("defs")) {
        for (const auto element : defs.children()) {
            const std::string id = element.attribute("id").value();
            if (id.empty()) continue;
            const Place place = file.placeOf(element);
            const auto [known, added] = m_definitions.try_emplace(id, Definition{place, xmlText(element)});
            if (!added)
                faults.add(place,
                           fmt::format("#{} is already defined at {}", id, known->second.place.text()));
        }
    }
}

std::vector<Picture> PictureLibrary::read(const SourceFile& source, const PictureValues& values) const {
    // Not a fault: library files may lie among the pictures and simply give none.
    if (isLibrary(source)) return {};
    const XmlFile file(source);
    std::vector<Picture> pictures;
    for (auto svg : pictureElements(file.root())) {
        const Place place = file.placeOf(svg);
        const std::string name = svg == file.root() ? source.stem() : svg.attribute("id").value();
        // Taken out once the name is known, so that pictures which differ only in their id have
        // the same text, and thus the same entry in the painter's cache.
        svg.remove_attribute("id");
        // Must come before xmlText, as it removes the <variant> elements from the node.
        for (const auto& variant : takeVariants(svg, name, values)) {
            // An inner picture may do without an id of its own if its variants bring one.
            if (variant.at("id").empty()) throw Fault(place, "a picture needs an id");
            pictures.push_back(compose(variant.at("id"), place, xmlText(svg), variant));
            pictures.back().insets = filledIn(svg.attribute("insets").value(), variant, place);
        }
    }
    if (pictures.empty())
        throw Fault(file.placeOf(file.root()), "has neither a width nor inner <svg> pictures");
    return pictures;
}

// Works through a list of wanted ids. A picture that uses #glow, whose definition uses #soft,
// borrows first glow and then soft, as taking a text also lists what that text refers to.
Picture PictureLibrary::compose(std::string name, const Place& place, std::string_view svg,
                                const PictureValues& values) const {
    std::set<std::string> defined;
    std::vector<std::string> wanted;
    const auto take = [&](std::string_view source) {
        std::string text = filledIn(source, values, place);
        for (auto& id : namesAfter(text, {" id=\"", " id='"})) defined.insert(std::move(id));
        for (auto& id : namesAfter(text, {"url(#", "href=\"#", "href='#"})) wanted.push_back(std::move(id));
        return text;
    };

    std::string text = take(svg);
    std::string borrowed;
    while (!wanted.empty()) {
        const std::string id = std::move(wanted.back());
        wanted.pop_back();
        // Taking a definition records its id, so each is borrowed once, and definitions that refer
        // to each other cannot loop.
        if (defined.contains(id)) continue;
        const auto found = m_definitions.find(id);
        if (found == m_definitions.end())
            throw Fault(place, fmt::format("{} uses the unknown #{}", name, id));
        borrowed += take(found->second.text);
    }
    // The last closing tag is the picture's own; nested <svg> elements close before it.
    if (!borrowed.empty()) text.insert(text.rfind("</svg>"), "<defs>" + borrowed + "</defs>");

    // An inner picture may lack declarations that stood on its file's root.
    addDefault(text, "xmlns", "http://www.w3.org/2000/svg");
    addDefault(text, "xmlns:xlink", "http://www.w3.org/1999/xlink");
    addDefault(text, "font-family", "LXGW WenKai");
    return {std::move(name), place, std::move(text)};
}

}  // namespace tarvo::bake
