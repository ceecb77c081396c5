/*
 * Parses the text with pugixml and turns its elements into objects by recursive descent.
 * readValue() chooses by element name and calls readDictionary() or readArray(), which call it
 * again for their children, one level deeper. A fault at any depth is thrown as Malformed and
 * caught in readPropertyList(), so that a caller gets the whole dictionary or null.
 */
#include "engine/resources/PropertyList.h"

#include <pugixml.hpp>
#include <stdexcept>

#include "base/Log.h"
#include "engine/resources/FileFinder.h"

namespace tarvo {
namespace {

// Bounds the recursion and so the stack. The root is at depth 0; a value at depth 64 is still
// read, one at 65 is refused.
constexpr int kMaxDepth = 64;

struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

Ref<Object> readValue(pugi::xml_node element, int depth);

Ref<DictionaryObject> readDictionary(pugi::xml_node element, int depth) {
    Ref<DictionaryObject> dictionary = createRef<DictionaryObject>();
    // Keys and values alternate as siblings, hence the step of two. pugixml drops comments and
    // blank text by default, so neither upsets the pairs.
    for (pugi::xml_node key = element.first_child(); key; key = key.next_sibling().next_sibling()) {
        if (std::string_view(key.name()) != "key") throw Malformed("a value lacks its <key>");
        if (!key.next_sibling())
            throw Malformed(fmt::format("the key \"{}\" lacks its value", key.child_value()));
        dictionary->set(key.child_value(), readValue(key.next_sibling(), depth + 1));
    }
    return dictionary;
}

Ref<ArrayObject> readArray(pugi::xml_node element, int depth) {
    Ref<ArrayObject> array = createRef<ArrayObject>();
    for (const pugi::xml_node item : element.children()) array->items.push_back(readValue(item, depth + 1));
    return array;
}

Ref<Object> readValue(pugi::xml_node element, int depth) {
    if (depth > kMaxDepth) throw Malformed("nested too deeply");
    const std::string_view kind = element.name();
    if (kind == "dict") return readDictionary(element, depth);
    if (kind == "array") return readArray(element, depth);
    // The text is kept as written; nothing checks here that an integer is one.
    if (kind == "string" || kind == "integer" || kind == "real")
        return createRef<StringObject>(element.child_value());
    if (kind == "true" || kind == "false") return createRef<StringObject>(kind == "true" ? "1" : "0");
    throw Malformed(fmt::format("<{}> is no value", kind));
}

Ref<DictionaryObject> parse(const std::string& text) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) throw Malformed(parsed.description());
    const pugi::xml_node root = document.child("plist").child("dict");
    if (!root) throw Malformed("no <dict> inside a <plist>");
    return readDictionary(root, 0);
}

}  // namespace

Ref<DictionaryObject> readPropertyList(std::string_view fileName) {
    const std::optional<std::string> text = FileFinder::shared().read(fileName);
    if (!text) return nullptr;
    try {
        return parse(*text);
    } catch (const Malformed& fault) {
        Log::error("{}: {}", fileName, fault.what());
        return nullptr;
    }
}

}  // namespace tarvo
