// Layouts: checked against the rest of the content, and stamped with the sheets that they need.
#include <fmt/core.h>

#include <set>

#include "base/Text.h"
#include "tools/bake/Bakery.h"
#include "tools/bake/XmlFile.h"

namespace tarvo::bake {
namespace {

const std::string kLayoutFolder = kShippedFolder + "layout/";
const std::string kExtension = ".ulay";

// Numbers and punctuation may stand where a key could: they read the same in every language.
bool looksLikeKey(std::string_view text) {
    // "shop_title" passes as a key. "X", "12/30" and "Hello world" do not: too short, no letter in
    // front, and a space.
    const bool startsWithLetter = !text.empty() && std::isalpha(static_cast<unsigned char>(text.front()));
    return startsWithLetter && text.size() > 1 && text.find_first_of(" .:/%") == text.npos;
}

// Checks themes and layouts against what the other bakers have registered, so frames, texts and
// package paths must be there first. Themes must also come before layouts, which look up their
// styles. Most mistakes are only noted, and the file is still added to the package; a thrown Fault
// keeps it out.
class LayoutBaker {
public:
    explicit LayoutBaker(Bakery& bakery) : m_bakery(bakery) {
        // Gathered up front, so that a layout may include one that is baked after it.
        for (const auto& source : bakery.sources.in("layouts", kExtension)) m_layouts.insert(source.stem());
    }

    void addTheme(const SourceFile& source) {
        const XmlFile file(source);
        for (const auto style : file.root().children("style")) {
            const std::string name = style.attribute("name").value();
            // A style whose name is turned down leaves the earlier one's sheets and base
            // untouched.
            if (!m_bakery.define("style", name, file.placeOf(style))) continue;
            m_styleSheets[name] = checkPictures(style, file.placeOf(style));
            m_styleBases[name] = style.attribute("base").value();
        }
        // A second pass, because a base may stand further down in the file than the style that
        // uses it. The sheets are thrown away: only the check for unknown and circular bases
        // counts here.
        for (const auto style : file.root().children("style")) {
            Sheets unused;
            useStyles(style.attribute("base").value(), file.placeOf(style), unused);
        }
        // The theme goes in unchanged. The sheets of its styles are stamped on the layouts that
        // use them.
        m_bakery.package.addFile({source.path}, kLayoutFolder + source.name, source.read());
    }

    // Gathers the sheets of the frames that the elements name and of the styles that they use. An
    // included layout's sheets are not added, as that file gets a stamp of its own. The stamped
    // text is also the recipe, so a frame that moves to another sheet makes the layout anew.
    void addLayout(const SourceFile& source) {
        const XmlFile file(source);
        Sheets sheets;
        for (const auto element : elementsFrom(file.root())) {
            const Place place = file.placeOf(element);
            sheets.merge(checkPictures(element, place));
            useStyles(element.attribute("style").value(), place, sheets);
            checkInclude(element, place);
            checkTexts(element, place);
        }
        m_bakery.package.addFile({source.path}, kLayoutFolder + source.stem() + kExtension,
                                 stamped(source.read(), file, sheets));
    }

private:
    using Sheets = std::set<std::string>;

    // In the text itself, so that the game's faults name the source's lines.
    static std::string stamped(std::string text, const XmlFile& file, const Sheets& sheets) {
        const auto root = file.root();
        if (root.attribute("sheets")) throw Fault(file.placeOf(root), "\"sheets\" is written by the baker");
        if (sheets.empty()) return text;
        std::string list;
        // The sheets "common" and "shop" give "ui/common.plist ui/shop.plist", in sorted order.
        for (const auto& sheet : sheets) list += fmt::format("{}ui/{}.plist", list.empty() ? "" : " ", sheet);
        // pugixml gives the offset of the element's name, so this is the spot just behind it. It
        // only fits if the text is the same bytes that the file was parsed from.
        const auto afterName = root.offset_debug() + std::string_view(root.name()).size();
        return text.insert(afterName, fmt::format(" sheets=\"{}\"", list));
    }

    Sheets checkPictures(pugi::xml_node element, const Place& place) const {
        Sheets sheets;
        for (const auto attribute : element.attributes()) {
            const std::string_view name = attribute.name();
            const std::string value = attribute.value();
            // "pressedFrame" counts as well. Other attributes are judged by the ending of their
            // value.
            if (name == "frame" || name == "icon" || name.ends_with("Frame")) {
                if (const auto frame = m_bakery.frames.find(value); frame != m_bakery.frames.end()) {
                    sheets.insert(frame->second.sheet);
                } else if (!value.empty()) {
                    m_bakery.faults.add(place, fmt::format("unknown frame \"{}\"", value));
                }
            } else if ((value.ends_with(".png") || value.ends_with(".fnt")) && !isInPackage(value)) {
                m_bakery.faults.add(place, fmt::format("unknown file \"{}\"", value));
            }
        }
        return sheets;
    }

    // "fnt/a.png" is tried among the shipped files first, then as a full package path such as
    // "download/a.png". A path counts once it has been added, even if nothing is written yet.
    bool isInPackage(const std::string& name) const {
        return m_bakery.package.has(kShippedFolder + name) || m_bakery.package.has(name);
    }

    // Adds the sheets of each named style and, through the recursion, those of its bases. Names
    // are separated by spaces, and a base may list several.
    void useStyles(std::string_view names, const Place& place, Sheets& sheets, std::size_t depth = 0) const {
        // A chain without repeats cannot be deeper than the number of styles. Two styles based on
        // each other pass depths 0, 1 and 2 and are caught at 3.
        if (depth > m_styleBases.size()) throw Fault(place, "a style is its own base");
        for (const auto& name : splitText(names, " ")) {
            if (const auto own = m_styleSheets.find(name); own != m_styleSheets.end()) {
                sheets.insert(own->second.begin(), own->second.end());
                // at() finds the name because addTheme fills both maps together.
                useStyles(m_styleBases.at(name), place, sheets, depth + 1);
            } else if (!name.empty()) {
                m_bakery.faults.add(place, fmt::format("unknown style \"{}\"", name));
            }
        }
    }

    void checkInclude(pugi::xml_node element, const Place& place) const {
        if (std::string_view(element.name()) != "Include") return;
        const std::string file = element.attribute("file").value();
        // "shop.ulay" is looked up as "shop". Without the extension, rfind gives npos and the name
        // is used whole.
        if (!m_layouts.contains(file.substr(0, file.rfind(kExtension)))) {
            m_bakery.faults.add(place, fmt::format("unknown layout \"{}\"", file));
        }
    }

    // Only the game's own label and button look their texts up.
    void checkTexts(pugi::xml_node element, const Place& place) const {
        if (!std::string_view(element.name()).starts_with("NUI")) return;
        for (const char* attribute : {"text", "title"}) {
            // A missing attribute reads as empty text, which looksLikeKey turns down.
            const std::string key = element.attribute(attribute).value();
            if (looksLikeKey(key) && !m_bakery.isDefined("text", key)) {
                m_bakery.faults.add(place, fmt::format("unknown text \"{}\"", key));
            }
        }
    }

    Bakery& m_bakery;
    std::set<std::string> m_layouts;
    std::map<std::string, Sheets> m_styleSheets;
    // The base attribute as written, split only when it is followed.
    std::map<std::string, std::string> m_styleBases;
};

}  // namespace

// Themes are taken from any folder, and all of them before the first layout. A theme that fails
// does not stop the rest.
void bakeLayouts(Bakery& bakery) {
    LayoutBaker baker(bakery);
    for (const auto& source : bakery.sources.all()) {
        if (source.name == "theme.xml") bakery.faults.guard([&] { baker.addTheme(source); });
    }
    bakery.forEach("layouts", kExtension, [&](const SourceFile& source) { baker.addLayout(source); });
}

}  // namespace tarvo::bake
