/*
 * Loads a JSON file when its name is first asked for and keeps it for later calls, as rows in file
 * order and an index by id. A row holds no data, only a pointer into its table's JSON, so it must
 * not outlive the table.
 */
#include "server/core/Tables.h"

#include <fmt/core.h>

#include <stdexcept>

#include "base/Files.h"
#include "base/Text.h"
#include "server/core/Errors.h"

namespace tarvo::server {

std::vector<int> Row::numbers(std::string_view column) const {
    std::vector<int> numbers;
    // Empty pieces are skipped, so "3,,5" gives 3 and 5, and a number's position may shift.
    for (const std::string& piece : splitText(text(column), ",")) {
        if (!piece.empty()) numbers.push_back(leadingInt(piece));
    }
    return numbers;
}

Table::Table(JsonValue file) : m_file(std::move(file)) {
    for (const JsonValue& columns : m_file["base"]["base"].asArray()) {
        const Row row = m_rows.emplace_back(columns);
        // When an id comes twice, the later row wins here, while rows() keeps both.
        m_byId.insert_or_assign(row.id(), row);
    }
}

std::optional<Row> Table::find(int id) const {
    const auto found = m_byId.find(id);
    if (found == m_byId.end()) return std::nullopt;
    return found->second;
}

Row Table::at(int id) const {
    const auto row = find(id);
    if (!row) refuse(kUnknownId);
    return *row;
}

const Table& Tables::get(std::string_view name) {
    if (const auto found = m_tables.find(name); found != m_tables.end()) return found->second;
    JsonValue file = readJsonObject(fmt::format("{}download/json/{}.json", m_package, name));
    // Built in place, since a table cannot be copied; map nodes stay put, so references handed out
    // earlier still hold.
    return m_tables.try_emplace(std::string(name), std::move(file)).first->second;
}

JsonValue readJsonObject(const std::string& path) {
    const auto text = readFile(path);
    if (!text) throw std::runtime_error("cannot read " + path);
    std::string reason = "it holds no JSON object";
    auto value = JsonValue::parse(*text, &reason);
    if (!value || !value->isObject())
        throw std::runtime_error(fmt::format("cannot use {}: {}", path, reason));
    return std::move(*value);
}

}  // namespace tarvo::server
