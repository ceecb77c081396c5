/*
 * Runs SQL on one SQLite connection and turns the rows into JSON arrays. A statement is prepared
 * once, kept by its text, and reset after each run, so later runs need only bind new values. A
 * failed SQLite call becomes an exception through check(), except in leaving a transaction, which
 * a destructor must be able to do. A Transaction brackets several runs on the shared connection:
 * it begins in its constructor, and its destructor rolls back whatever commit() did not finish.
 */
#include "server/store/Database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <stdexcept>

namespace tarvo::server {
namespace {

// How long a statement waits for another connection's lock before it fails.
constexpr int kBusyTimeoutMs = 5000;

// Runs at every start, and IF NOT EXISTS leaves a table that is already there as it is: a column
// changed here does not reach an existing file. The indexes on name and rank follow the collation
// and the order that the Directory's queries use, and serve them only while both agree.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS players (
        uid INTEGER PRIMARY KEY, name TEXT NOT NULL DEFAULT '', code TEXT NOT NULL DEFAULT '',
        score INTEGER NOT NULL DEFAULT 0, tree TEXT, hidden TEXT);
    CREATE INDEX IF NOT EXISTS players_by_name ON players (name COLLATE NOCASE);
    CREATE INDEX IF NOT EXISTS players_by_code ON players (code);
    CREATE INDEX IF NOT EXISTS players_by_rank ON players (score DESC, uid);

    CREATE TABLE IF NOT EXISTS accounts (
        kind TEXT, name TEXT, uid INTEGER NOT NULL, salt TEXT NOT NULL, rounds INTEGER NOT NULL,
        hash TEXT NOT NULL, PRIMARY KEY (kind, name));

    CREATE TABLE IF NOT EXISTS logins (
        id INTEGER PRIMARY KEY, kind TEXT NOT NULL, hash TEXT NOT NULL UNIQUE, uid INTEGER NOT NULL,
        heard INTEGER NOT NULL, told TEXT);
    CREATE INDEX IF NOT EXISTS logins_by_player ON logins (uid, kind);

    CREATE TABLE IF NOT EXISTS shared (name TEXT PRIMARY KEY, value TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS broadcasts (id INTEGER PRIMARY KEY, entry TEXT NOT NULL);
)";

JsonValue columnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL: return {};
        // Gives the low 32 bits of a larger number, so stored integers have to fit an int.
        case SQLITE_INTEGER: return sqlite3_column_int(statement, column);
        default: break;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // The length is asked for after the text, so it is that of the text form even when SQLite had
    // to convert the column.
    return std::string(text, sqlite3_column_bytes(statement, column));
}

// SQLITE_STATIC makes SQLite keep the pointer without copying the text, so the text must live
// until the run is over. Temporaries in the caller's argument list do.
int bindValue(sqlite3_stmt* statement, int position, const std::variant<int, std::string_view>& value) {
    if (const int* number = std::get_if<int>(&value)) return sqlite3_bind_int(statement, position, *number);
    const auto text = std::get<std::string_view>(value);
    // A null pointer would bind NULL in place of the empty text.
    return sqlite3_bind_text(statement, position, text.empty() ? "" : text.data(),
                             static_cast<int>(text.size()), SQLITE_STATIC);
}

}  // namespace

Database::Database(const std::string& path, FileSync sync) : m_connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(path.c_str(), &connection);
    // Taken over before the status is looked at, because a failed open can still leave a handle
    // that must be closed.
    m_connection.reset(connection);
    if (status != SQLITE_OK) {
        throw std::runtime_error(fmt::format("cannot open {}: {}", path, sqlite3_errstr(status)));
    }
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
    // Both settings come before the transaction: SQLite does not change the synchronous level or
    // enter WAL mode inside one.
    runScript(sync == FileSync::Synced ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    runScript("PRAGMA journal_mode = WAL");

    // Creates the schema whole or not at all.
    Transaction transaction(*this);
    runScript(kSchema);
    transaction.commit();
}

std::vector<JsonValue> Database::run(const char* sql, Values values) {
    // Borrows the kept statement: the deleter resets it and does not destroy it, on a throw as
    // well. A reset keeps the old bindings, so a run must pass a value for each "?".
    const Statement use(prepared(sql), sqlite3_reset);
    sqlite3_stmt* statement = use.get();
    int position = 0;
    for (const auto& value : values) check(bindValue(statement, ++position, value) == SQLITE_OK);

    std::vector<JsonValue> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        JsonValue& row = rows.emplace_back();
        for (int i = 0; i < sqlite3_column_count(statement); ++i) row.append(columnValue(statement, i));
    }
    // The loop ends on anything but a row, so an error halfway through shows up here and the rows
    // read so far are dropped.
    check(status == SQLITE_DONE);
    return rows;
}

// Reads all the rows before it drops the rest, so it suits queries that find few.
JsonValue Database::first(const char* sql, Values values) {
    auto rows = run(sql, values);
    return rows.empty() ? JsonValue() : std::move(rows.front());
}

// The text is the key, and entries stay as long as the Database does. Values written into the SQL
// would add a statement for each new value.
sqlite3_stmt* Database::prepared(const char* sql) {
    if (const auto found = m_statements.find(sql); found != m_statements.end()) return found->second.get();
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(m_connection.get(), sql, -1, &statement, nullptr) == SQLITE_OK);
    // Owned before the map may fail to make room for it.
    Statement owned(statement, sqlite3_finalize);
    m_statements.emplace(sql, std::move(owned));
    return statement;
}

// Takes several statements in one text, as the schema needs, but no values, and returns no rows.
void Database::runScript(const char* sql) {
    check(sqlite3_exec(m_connection.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK);
}

// Reports the connection's latest error, so it must follow the failed call with no other SQLite
// call between.
void Database::check(bool succeeded) const {
    if (succeeded) return;
    sqlite3* connection = m_connection.get();
    throw std::runtime_error(
        fmt::format("{}: {}", sqlite3_db_filename(connection, "main"), sqlite3_errmsg(connection)));
}

// A ROLLBACK needs memory too, and one that fails leaves the transaction open, so that every BEGIN after it
// would fail until the server restarts: the next transaction tries again before it begins.
bool Database::leaveTransaction() noexcept {
    sqlite3* connection = m_connection.get();
    // Autocommit is off while a transaction is open. This calls SQLite directly because run() may
    // throw.
    if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
    return sqlite3_get_autocommit(connection);
}

// Transactions do not nest, so one still open here is one that its own end could not leave.
Transaction::Transaction(Database& database) : m_database(database) {
    if (!m_database.leaveTransaction()) {
        throw std::runtime_error("the store could not end a transaction that failed");
    }
    // IMMEDIATE takes the write lock at the start, so no other connection can write between this
    // transaction's reads and its own writes.
    m_database.run("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    // Does nothing after a successful commit, as no transaction is open by then.
    m_database.leaveTransaction();
}

void Transaction::commit() {
    m_database.run("COMMIT");
}

JsonValue storedJson(const JsonValue& column) {
    if (column.isNull()) return {};
    auto value = JsonValue::parse(column.asString());
    if (!value) throw std::runtime_error("the store holds a damaged record");
    return std::move(*value);
}

}  // namespace tarvo::server
