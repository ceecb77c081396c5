// The generals' pictures: every figure is drawn once for each row of looks, whose cells pick and colour its
// parts.
#include <fmt/core.h>

#include "tools/bake/Bakery.h"
#include "tools/bake/Tsv.h"
#include "tools/bake/XmlFile.h"

namespace tarvo::bake {
namespace {

// These are both the palette's column names and the endings of the placeholders: a column "coat"
// gives {coat-light}, {coat-base} and {coat-dark}.
constexpr const char* kShades[] = {"light", "base", "dark"};

using Palette = std::map<std::string, Tsv::Row>;

// The place is that of the table row, so a figure's placeholder without a value is reported at the
// look that lacks it.
struct Look {
    Place place;
    PictureValues values;
};

using Looks = std::map<std::string, Look>;  // by sid

// A row that define turns down is left out, so it cannot replace the colour already held under
// that name.
Palette readPalette(Bakery& bakery) {
    Palette palette;
    bakery.forEach("looks", "palette.tsv", [&](const SourceFile& source) {
        for (const auto& row : readTsv(source).rows) {
            if (bakery.define("colour", row["name"], row.place)) palette[row["name"]] = row;
        }
    });
    return palette;
}

// Each cell under its column's name, and the shades of a colour as "<column>-<shade>".
PictureValues valuesOf(const Tsv& table, const Tsv::Row& row, const Palette& palette) {
    PictureValues values(row.cells.begin(), row.cells.end());
    for (const auto& column : table.columns) {
        const std::string& cell = row[column.name];
        // An empty colour cell adds no shades. A figure that asks for one then fails for this look
        // alone.
        if (column.check != "colour" || cell.empty()) continue;
        const auto colour = palette.find(cell);
        if (colour == palette.end())
            throw Fault(row.place, fmt::format("{}: the palette has no \"{}\"", column.name, cell));
        for (const auto* shade : kShades) values[column.name + "-" + shade] = colour->second[shade];
    }
    return values;
}

// The palette must be complete first, because valuesOf looks colours up at once. A row with an
// unknown colour loses only its own look.
Looks readLooks(Bakery& bakery) {
    const Palette palette = readPalette(bakery);
    Looks looks;
    bakery.forEach("looks", "generals.tsv", [&](const SourceFile& source) {
        const Tsv table = readTsv(source);
        for (const auto& row : table.rows) {
            if (!bakery.define("look", row["sid"], row.place)) continue;
            bakery.faults.guard([&] { looks[row["sid"]] = {row.place, valuesOf(table, row, palette)}; });
        }
    });
    return looks;
}

// Without "general" the figure is drawn for each look and the sid is added to its name: "head_"
// and "g12" give "head_g12.png". With it, one look is drawn under the plain name.
void bakeFigure(Bakery& bakery, const SourceFile& source, const Looks& looks) {
    const XmlFile file(source);
    const std::string svg = xmlText(file.root());
    const std::string only = file.root().attribute("general").value();
    // Asks for the definition, not for an entry in looks, so a look already dropped for a bad
    // colour is not reported a second time here.
    if (!only.empty() && !bakery.isDefined("look", only))
        throw Fault(file.placeOf(file.root()), fmt::format("general \"{}\" has no look", only));

    for (const auto& entry : looks) {
        if (!only.empty() && entry.first != only) continue;
        const Look& look = entry.second;
        const std::string name = source.nameWithoutExtension() + (only.empty() ? entry.first : "");
        bakery.faults.guard([&] {
            bakery.addPicture(packagePath(name + ".png"),
                              bakery.library.compose(name, look.place, svg, look.values));
        });
    }
}

}  // namespace

// The looks are read in full before the first figure, and are then shared by them all.
void bakeGenerals(Bakery& bakery) {
    const Looks looks = readLooks(bakery);
    bakery.forEach("figures", ".svg", [&](const SourceFile& source) { bakeFigure(bakery, source, looks); });
}

}  // namespace tarvo::bake
