// The data tables and the two string tables.
#include <fmt/core.h>

#include <algorithm>

#include "base/Text.h"
#include "tools/bake/Bakery.h"
#include "tools/bake/Tsv.h"

namespace tarvo::bake {
namespace {

constexpr const char* kLanguages[] = {"en", "sc", "tc", "jp"};

std::string tableText(JsonObject base) {
    return JsonValue(JsonObject{{"base", std::move(base)}}).toCompact();
}

void addStringTable(Bakery& bakery, const std::string& folder, const std::string& path) {
    JsonArray rows;
    bakery.forEach(folder, ".tsv", [&](const SourceFile& source) {
        for (const auto& row : readTsv(source).rows) {
            const std::string& key = row["key"];
            if (key.empty()) throw Fault(row.place, "a text needs a key");
            if (!bakery.define("text", key, row.place)) continue;
            JsonObject texts{{"string_id", key}};
            for (const std::string language : kLanguages) {
                if (row[language].empty())
                    bakery.faults.add(row.place, fmt::format("\"{}\" lacks its {} text", key, language));
                texts["string_" + language] = row[language];
            }
            rows.emplace_back(std::move(texts));
        }
    });
    bakery.package.addFile({folder}, path, tableText({{"base", std::move(rows)}}));
}

// One table from the files of several areas. The first header that gives a column a check or a default holds.
void merge(Tsv& table, Tsv part) {
    for (const auto& column : part.columns) {
        const auto known = std::find_if(table.columns.begin(), table.columns.end(),
                                        [&](const auto& other) { return other.name == column.name; });
        if (known == table.columns.end()) {
            table.columns.push_back(column);
            continue;
        }
        if (known->check.empty()) known->check = column.check;
        if (known->fallback.empty()) known->fallback = column.fallback;
    }
    table.rows.insert(table.rows.end(), part.rows.begin(), part.rows.end());
    table.extras.merge(part.extras);
}

void checkCell(Bakery& bakery, const Place& place, const Tsv::Column& column, std::string cell) {
    const bool isList = column.check.starts_with('[');
    const std::string check = isList ? column.check.substr(1, column.check.size() - 2) : column.check;
    const auto kinds = splitText(check, "|");
    if (isList)
        std::replace_if(
            cell.begin(), cell.end(), [](char c) { return c == ';' || c == '|'; }, ',');
    for (const auto& name : splitText(cell, isList ? "," : "")) {
        if (name.empty() || name == "0") continue;
        if (std::none_of(kinds.begin(), kinds.end(),
                         [&](const auto& kind) { return bakery.isDefined(kind, name); })) {
            bakery.faults.add(place, fmt::format("unknown {} \"{}\" in column {}", check, name, column.name));
        }
    }
}

JsonObject checkedRow(Bakery& bakery, const Tsv& table, const Tsv::Row& row) {
    JsonObject cells;
    for (const auto& column : table.columns) {
        const std::string& cell = row[column.name].empty() ? column.fallback : row[column.name];
        if (!column.check.empty()) checkCell(bakery, row.place, column, cell);
        cells[column.name] = cell;
    }
    return cells;
}

void addTable(Bakery& bakery, const std::string& name, const Tsv& table) {
    JsonObject base(table.extras.begin(), table.extras.end());
    if (!table.columns.empty()) base["base"] = JsonArray{};
    for (const auto& row : table.rows) base["base"].append(checkedRow(bakery, table, row));
    bakery.package.addFile({"tables/" + name + ".tsv"}, kDownloadFolder + "json/" + name + ".json",
                           tableText(std::move(base)));
}

}  // namespace

void bakeStrings(Bakery& bakery) {
    addStringTable(bakery, "localstrings", kShippedFolder + "json/localstring.json");
    addStringTable(bakery, "strings", kDownloadFolder + "json/stringlist.json");
}

void bakeTables(Bakery& bakery) {
    std::map<std::string, Tsv> tables;
    bakery.forEach("tables", ".tsv",
                   [&](const SourceFile& source) { merge(tables[source.stem()], readTsv(source)); });
    for (const auto& [name, table] : tables) {
        for (const auto& row : table.rows) {
            if (row.cells.contains("id")) bakery.define(name, row["id"], row.place);
        }
    }
    for (const auto& [name, table] : tables) addTable(bakery, name, table);
}

}  // namespace tarvo::bake
