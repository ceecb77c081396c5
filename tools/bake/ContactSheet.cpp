#include "tools/bake/ContactSheet.h"

#include <cairo.h>
#include <fmt/core.h>

#include "base/Files.h"
#include "tools/bake/Bakery.h"
#include "tools/bake/XmlFile.h"

namespace tarvo::bake {
namespace {

struct Grid {
    int columns;
    int cellWidth;
    int cellHeight;

    int height(std::size_t cells) const {
        return (static_cast<int>(cells) + columns - 1) / columns * cellHeight;
    }
};

constexpr int kMargin = 24;
constexpr Grid kGenerals{6, 420, 326};
constexpr Grid kItems{21, 120, 130};
constexpr int kCardMiddle = 120;
constexpr int kSideMiddle = 326;  // of the head and the figure beside a card
constexpr int kItemMiddle = 54;

class Page {
public:
    Page(const Bakery& bakery, const std::string& package, const std::string& path)
        : m_bakery(bakery), m_download(package + "/" + kDownloadFolder), m_place{path} {}

    Image draw() {
        const JsonArray generals = table("wjbase");
        const auto items = itemRarities();
        const int itemsTop = kMargin + kGenerals.height(generals.size());
        m_page = Image(2 * kMargin + kGenerals.columns * kGenerals.cellWidth,
                       itemsTop + kItems.height(items.size()) + kMargin);
        const Canvas canvas = m_page.canvas();
        cairo_set_source_rgb(canvas.get(), 0.94, 0.90, 0.80);
        cairo_paint(canvas.get());

        std::map<std::string, std::string> names;
        for (const auto& row : table("stringlist"))
            names[row["string_id"].asString()] = row["string_en"].asString();
        int index = 0;
        for (const auto& general : generals) {
            enterCell(kGenerals, kMargin, index++);
            drawGeneral(general, names[general["name"].asString()]);
        }
        index = 0;
        for (const auto& [image, rarity] : items) {
            enterCell(kItems, itemsTop, index++);
            drawItem(image, rarity);
        }
        return std::move(m_page);
    }

private:
    void drawGeneral(const JsonValue& general, const std::string& name) {
        const std::string& image = general["image"].asString();
        const std::string& rarity = general["rare"].asString();
        put(frame("ui_samuri_card_bg_r" + rarity), kCardMiddle, 155);
        put(picture("wjimage/" + image), kCardMiddle, 160);
        put(frame("ui_samuri_card_fg_r" + rarity), kCardMiddle, 155);
        put(frame("ui_samuri_card_name"), kCardMiddle, 272);
        put(caption(name, 24, "#ffe9a8"), kCardMiddle, 275);
        put(frame("ui_samuriNode_bg2_r" + rarity), kSideMiddle, 56);
        put(picture("wjimage/h" + image), kSideMiddle, 56);
        put(frame("ui_samuriNode_fg_r" + rarity), kSideMiddle, 56);
        put(picture("wjimage/b" + image), kSideMiddle, 218);
    }

    void drawItem(const std::string& image, const std::string& rarity) {
        put(frame("ui_frame_props_ground"), kItemMiddle, kItemMiddle);
        put(picture("itemimage/" + image), kItemMiddle, kItemMiddle);
        put(frame("ui_frame_props_fg" + rarity), kItemMiddle, kItemMiddle);
        put(caption(image, 15, "#2a1710"), kItemMiddle, 114);
    }

    // Each item picture once, with the rarity of its first item. Heads are on the page already.
    std::map<std::string, std::string> itemRarities() const {
        std::map<std::string, std::string> rarities;
        for (const auto& item : table("itembase")) {
            const std::string& image = item["image"].asString();
            if (image != "0" && image.find("hwj") == image.npos)
                rarities.emplace(image, item["rare"].asString());
        }
        return rarities;
    }

    void enterCell(const Grid& grid, int top, int index) {
        m_left = kMargin + index % grid.columns * grid.cellWidth;
        m_top = top + index / grid.columns * grid.cellHeight;
    }

    // Centres the image on that point of the current cell.
    void put(Image image, int x, int y) {
        const Canvas canvas = m_page.canvas();
        const int left = m_left + x - image.width() / 2;
        const int top = m_top + y - image.height() / 2;
        cairo_set_source_surface(canvas.get(), cairo_get_target(image.canvas().get()), left, top);
        cairo_paint(canvas.get());
    }

    std::string read(const std::string& name) const {
        auto bytes = readFile(m_download + name);
        if (!bytes) throw Fault(m_place, "the package has no " + name);
        return std::move(*bytes);
    }

    JsonArray table(const std::string& name) const {
        const JsonValue json = JsonValue::parse(read("json/" + name + ".json")).value_or(JsonValue());
        return json["base"]["base"].asArray();
    }

    Image picture(const std::string& name) const {
        auto image = Image::fromPng(read(name + ".png"));
        if (!image) throw Fault(m_place, name + ".png is damaged");
        return std::move(*image);
    }

    Image frame(const std::string& name) const {
        const auto found = m_bakery.frames.find(name + ".png");
        if (found == m_bakery.frames.end()) throw Fault(m_place, "there is no frame " + name);
        return m_bakery.painter.image(found->second.picture);
    }

    Image caption(const std::string& text, int size, std::string_view colour) const {
        pugi::xml_document escaped;
        auto words = escaped.append_child("tspan");
        words.text().set(text.c_str());
        const std::string svg = fmt::format(
            R"(<svg width="220" height="40"><text x="110" y="20" dy=".35em" text-anchor="middle" )"
            R"(font-size="{}" fill="{}">{}</text></svg>)",
            size, colour, xmlText(words));
        return m_bakery.painter.image(m_bakery.library.compose(text, m_place, svg));
    }

    const Bakery& m_bakery;
    std::string m_download;
    Place m_place;
    Image m_page;
    int m_left = 0;
    int m_top = 0;
};

}  // namespace

void writeContactSheet(const Bakery& bakery, const std::string& package, const std::string& path) {
    if (!writeFileAtomically(path, Page(bakery, package, path).draw().toPng()))
        throw Fault({path}, "cannot be written");
}

}  // namespace tarvo::bake
