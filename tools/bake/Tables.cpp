// The data tables and the two string tables.
#include <fmt/core.h>

#include <algorithm>

#include "base/Text.h"
#include "tools/bake/Bakery.h"
#include "tools/bake/Tsv.h"

namespace tarvo::bake {
namespace {

// Each code is both a column of the sources and, after "string_", a key of the output.
constexpr const char* kLanguages[] = {"en", "sc", "tc", "jp"};

// Wraps the table once more: the callers pass an object with a "base" of its own, so the text
// becomes {"base":{"base":[...]}}.
std::string tableText(JsonObject base) {
    return JsonValue(JsonObject{{"base", std::move(base)}}).toCompact();
}

// Both string tables define their keys under the one kind "text", and a row whose key define()
// refuses is left out.
void addStringTable(Bakery& bakery, const std::string& folder, const std::string& path) {
    JsonArray rows;
    bakery.forEach(folder, ".tsv", [&](const SourceFile& source) {
        for (const auto& row : readTsv(source).rows) {
            const std::string& key = row["key"];
            if (key.empty()) throw Fault(row.place, "a text needs a key");
            if (!bakery.define("text", key, row.place)) continue;
            JsonObject texts{{"string_id", key}};
            for (const std::string language : kLanguages) {
                // A missing translation is added to the faults instead of thrown, so one run can
                // list several gaps. An empty key stops with a Fault, as the row could not be
                // identified.
                if (row[language].empty())
                    bakery.faults.add(row.place, fmt::format("\"{}\" lacks its {} text", key, language));
                texts["string_" + language] = row[language];
            }
            rows.emplace_back(std::move(texts));
        }
    });
    bakery.package.addFile({folder}, path, tableText({{"base", std::move(rows)}}));
}

// Checks one cell against the kinds that its column allows. With the check "[hero|item]" the cell
// is a list: "3;5|7" becomes "3,5,7", and 3, 5 and 7 must each be defined as a hero or an item.
// Without brackets the cell is a single name.
void checkCell(Bakery& bakery, const Place& place, const Tsv::Column& column, std::string cell) {
    const bool isList = column.check.starts_with('[');
    const std::string check = isList ? column.check.substr(1, column.check.size() - 2) : column.check;
    const auto kinds = splitText(check, "|");
    if (isList)
        std::replace_if(
            cell.begin(), cell.end(), [](char c) { return c == ';' || c == '|'; }, ',');
    for (const auto& name : splitText(cell, isList ? "," : "")) {
        // An empty name and "0" both stand for no reference.
        if (name.empty() || name == "0") continue;
        if (std::none_of(kinds.begin(), kinds.end(),
                         [&](const auto& kind) { return bakery.isDefined(kind, name); })) {
            bakery.faults.add(place, fmt::format("unknown {} \"{}\" in column {}", check, name, column.name));
        }
    }
}

// Cells already hold their column's fallback here, so a default that refers to something undefined
// is reported too.
void checkReferences(Bakery& bakery, const Tsv& file) {
    for (const auto& column : file.columns) {
        if (column.check.empty()) continue;
        for (const auto& row : file.rows) checkCell(bakery, row.place, column, row[column.name]);
    }
}

// A stage's road deals armymin to armysize troops at a step, so an army of none or fewer than none must not be
// possible. The endless tower's row has no steps and is not walked.
void checkArmies(Bakery& bakery, const Tsv& file) {
    for (const auto& row : file.rows) {
        if (leadingInt(row["block"]) < 1) continue;
        const int least = leadingInt(row["armymin"]);
        const int most = leadingInt(row["armysize"]);
        // Once least is at least 1, the second test also catches an armysize below 1.
        if (least < 1 || least > most) {
            bakery.faults.add(row.place, fmt::format("armymin \"{}\" is not from 1 to armysize \"{}\"",
                                                     row["armymin"], row["armysize"]));
        }
    }
}

// The files of several areas as one table, every row with every column. The first default of a column holds.
JsonObject merged(const std::vector<Tsv>& files) {
    // Also serves as the set of all column names: operator[] creates the entry even when the
    // fallback is empty.
    std::map<std::string, std::string> fallbacks;
    JsonObject base;
    for (const auto& file : files) {
        // insert keeps keys that exist, so the first file to give an extra wins.
        base.insert(file.extras.begin(), file.extras.end());
        for (const auto& column : file.columns) {
            if (fallbacks[column.name].empty()) fallbacks[column.name] = column.fallback;
        }
    }
    // Set after the extras, so the rows replace an extra named "base". Files without any column
    // yield no "base" at all.
    if (!fallbacks.empty()) base["base"] = JsonArray{};
    for (const auto& file : files) {
        for (const auto& row : file.rows) {
            JsonObject cells;
            // readTsv has filled in each file's own fallbacks, so this serves columns that a file
            // lacks or gives no default. If one file has "cost=5" and another has no cost column,
            // the rows of the second get 5.
            for (const auto& [name, fallback] : fallbacks)
                cells[name] = row[name].empty() ? fallback : row[name];
            base["base"].append(std::move(cells));
        }
    }
    return base;
}

}  // namespace

void bakeStrings(Bakery& bakery) {
    addStringTable(bakery, "localstrings", kShippedFolder + "json/localstring.json");
    addStringTable(bakery, "strings", kDownloadFolder + "json/stringlist.json");
}

// Works in two passes: the ids of all tables are defined first and references checked afterwards,
// so a table may refer to rows of one that is read later.
void bakeTables(Bakery& bakery) {
    std::map<std::string, std::vector<Tsv>> tables;
    bakery.forEach("tables", ".tsv", [&](const SourceFile& source) {
        Tsv file = readTsv(source);
        for (const auto& row : file.rows) {
            // contains() is asked because row["id"] gives an empty string both for a missing
            // column and for an empty cell.
            if (row.cells.contains("id")) bakery.define(source.stem(), row["id"], row.place);
        }
        // The stem drops the folders, so files of the same name from several areas end up in one
        // table.
        tables[source.stem()].push_back(std::move(file));
    });
    for (const auto& [name, files] : tables) {
        for (const auto& file : files) {
            checkReferences(bakery, file);
            if (name == "stagelist") checkArmies(bakery, file);
        }
        bakery.package.addFile({"tables/" + name + ".tsv"}, kDownloadFolder + "json/" + name + ".json",
                               tableText(merged(files)));
    }
}

}  // namespace tarvo::bake
