/*
 * Turns tab-separated text into a Tsv, line by line. The first line that is not blank, a "#"
 * comment or an "@" line becomes the header, and later ones are rows whose cells are matched to it
 * by position. Fallbacks are filled in while a row is read, so the header has to be known before
 * any row.
 */
#include "tools/bake/Tsv.h"

#include <fmt/core.h>

#include "base/Text.h"

namespace tarvo::bake {
namespace {

std::string withLineBreaks(std::string cell) {
    for (auto at = cell.find("\\n"); at != std::string::npos; at = cell.find("\\n", at))
        cell.replace(at, 2, "\n");
    return cell;
}

// Removes the mark and what follows it from the text, and returns the latter.
std::string cutAfter(std::string& text, char mark) {
    const auto at = text.find(mark);
    if (at == std::string::npos) return {};
    std::string rest = text.substr(at + 1);
    text.resize(at);
    return rest;
}

// The fallback is cut off first, so it may itself hold a colon: "icon:pic=a:b" gives the name
// "icon", the check "pic" and the fallback "a:b".
Tsv::Column readColumn(std::string cell) {
    std::string fallback = cutAfter(cell, '=');
    std::string check = cutAfter(cell, ':');
    return {cell, check, fallback};
}

Tsv::Row readRow(const Place& place, std::vector<std::string> cells,
                 const std::vector<Tsv::Column>& columns) {
    if (cells.size() > columns.size()) {
        throw Fault(place, fmt::format("{} cells, but the header has {}", cells.size(), columns.size()));
    }
    // A short row is padded with empty cells, which then take their fallbacks.
    cells.resize(columns.size());
    Tsv::Row row{place};
    for (std::size_t i = 0; i < columns.size(); ++i) {
        row.cells[columns[i].name] = cells[i].empty() ? columns[i].fallback : withLineBreaks(cells[i]);
    }
    return row;
}

}  // namespace

const std::string& Tsv::Row::operator[](const std::string& column) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    const auto found = cells.find(column);
    return found == cells.end() ? none : found->second;
}

Tsv readTsv(const SourceFile& source) {
    Tsv tsv;
    Place place{source.path, 0};
    for (auto& line : splitText(source.read(), "\n")) {
        // Counted before any line is skipped, so that faults name the line as an editor shows it,
        // from 1.
        ++place.line;
        // Drops the "\r" of Windows line ends and trailing tabs, which might otherwise count as
        // cells beyond the header. Empty cells lost this way come back in readRow. A line of
        // nothing else is erased whole, as npos + 1 is 0.
        line.erase(line.find_last_not_of("\t\r") + 1);
        if (trimmed(line).empty() || line.starts_with('#')) continue;
        if (line.starts_with('@')) {
            const std::string value = cutAfter(line, '\t');
            tsv.extras[line.substr(1)] = value;
        } else if (tsv.columns.empty()) {
            for (const auto& cell : splitText(line, "\t")) tsv.columns.push_back(readColumn(cell));
        } else {
            tsv.rows.push_back(readRow(place, splitText(line, "\t"), tsv.columns));
        }
    }
    return tsv;
}

}  // namespace tarvo::bake
