// The server's SQLite file: its schema, statements with bound values, and transactions.
#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/Files.h"
#include "base/JsonValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tarvo::server {

// Every failure throws std::runtime_error. Not for two threads at once.
class Database {
public:
    using Values = std::initializer_list<std::variant<int, std::string_view>>;

    Database(const std::string& path, FileSync sync);

    // Runs one statement, a literal with a "?" for each value. Each row is an array of its columns.
    std::vector<JsonValue> run(const char* sql, Values values = {});
    // The first row, or null.
    JsonValue first(const char* sql, Values values = {});

private:
    friend class Transaction;
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    sqlite3_stmt* prepared(const char* sql);
    void runScript(const char* sql);
    void check(bool succeeded) const;
    // Rolls back any transaction that is open; false if one still is.
    bool leaveTransaction() noexcept;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
    std::map<std::string, Statement, std::less<>> m_statements;
};

// Rolls back unless it was committed. One that could not be rolled back, as when memory ran out, is ended by
// the next one before it begins.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void commit();

private:
    Database& m_database;
};

// The JSON in a text column; null for NULL. Throws when it is damaged, so that nothing is written over it.
JsonValue storedJson(const JsonValue& column);

}  // namespace tarvo::server
