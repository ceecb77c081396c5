// A tab-separated source: a header row, rows, "#" comments and "@key value" lines.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/bake/Faults.h"
#include "tools/bake/Sources.h"

namespace tarvo::bake {

struct Tsv {
    // A header cell, "name:check=fallback".
    struct Column {
        std::string name;
        std::string check;
        std::string fallback;
    };

    struct Row {
        Place place;
        std::map<std::string, std::string> cells;  // one for each column, fallbacks filled in

        const std::string& operator[](const std::string& column) const;  // empty without such a column
    };

    std::vector<Column> columns;
    std::vector<Row> rows;
    std::map<std::string, std::string> extras;
};

// Throws a Fault for a row with more cells than the header has.
Tsv readTsv(const SourceFile& source);

}  // namespace tarvo::bake
