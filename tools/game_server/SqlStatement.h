#pragma once
// One prepared SQLite statement of the game server's tables, finalised when it goes. Values are
// bound by position, never written into the text, so what a caller sends cannot change the
// statement. A statement that did not prepare steps to nothing: step() and run() answer false.
#include <cstdint>
#include <sqlite3.h>
#include <string>

namespace velmora::tools {

class SqlStatement {
public:
    SqlStatement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr); }
    ~SqlStatement() { sqlite3_finalize(statement_); }
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    SqlStatement& bind(int index, const std::string& text) {
        sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    SqlStatement& bind(int index, int64_t value) {
        sqlite3_bind_int64(statement_, index, value);
        return *this;
    }
    // True while a row stands.
    bool step() { return statement_ && sqlite3_step(statement_) == SQLITE_ROW; }
    // True when a statement without rows ran to its end.
    bool run() { return statement_ && sqlite3_step(statement_) == SQLITE_DONE; }
    std::string text(int column) const {
        const auto* text = sqlite3_column_text(statement_, column);
        return text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement_, column)) : "";
    }
    int64_t number(int column) const { return sqlite3_column_int64(statement_, column); }

private:
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace velmora::tools
