// The game's static tables, read from the package that the client updates itself from.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/JsonValue.h"

namespace tarvo::server {

// A view of one row, valid as long as its table. A missing column reads as 0 or the empty text.
class Row {
public:
    explicit Row(const JsonValue& columns) : m_columns(&columns) {}

    int id() const { return number("id"); }
    int number(std::string_view column) const { return m_columns->get(column).parseInt(); }
    double real(std::string_view column) const { return m_columns->get(column).parseDouble(); }
    const std::string& text(std::string_view column) const { return m_columns->get(column).asString(); }
    // A column of numbers separated by commas; none for the empty text.
    std::vector<int> numbers(std::string_view column) const;

private:
    const JsonValue* m_columns;
};

class Table {
public:
    explicit Table(JsonValue file);
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    const std::vector<Row>& rows() const { return m_rows; }
    std::optional<Row> find(int id) const;
    // Refuses the call when there is no such row.
    Row at(int id) const;
    // The texts that stand beside the rows.
    Row settings() const { return Row(m_file["base"]); }

private:
    const JsonValue m_file;
    std::vector<Row> m_rows;
    std::map<int, Row> m_byId;
};

class Tables {
public:
    explicit Tables(std::string package) : m_package(std::move(package)) {}

    // Reads it on first use.
    const Table& get(std::string_view name);

private:
    std::string m_package;
    std::map<std::string, Table, std::less<>> m_tables;
};

// Throws std::runtime_error, naming the file, when it cannot be read or holds no JSON object.
JsonValue readJsonObject(const std::string& path);

}  // namespace tarvo::server
