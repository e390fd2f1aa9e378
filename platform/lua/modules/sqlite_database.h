#pragma once

#include "lua/values.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Scripting {

class SqliteError : public Base::Error {
public:
    using Error::Error;
    std::string_view TypeName() const override { return "SqliteError"; }
};

class SqliteStatement;

/// One connection. Failures raise `SqliteError`; after `Close`, it and its statements raise
/// `InvalidOperation`.
class SqliteDatabase : public std::enable_shared_from_this<SqliteDatabase> {
public:
    /// Creates the file where there is none.
    explicit SqliteDatabase(const std::string& path);
    ~SqliteDatabase() { Close(); }
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    /// Runs any number of statements and drops their rows.
    void Execute(const std::string& sql);
    /// Compiles the first statement of `sql`.
    std::shared_ptr<SqliteStatement> Prepare(const std::string& sql);
    /// Finalises its statements too, so that the file is free at once.
    void Close();

    /// What the library says it holds: its page cache, schema and statements.
    std::size_t HeldBytes() const;

private:
    friend class SqliteStatement;

    sqlite3* Handle() const;
    [[noreturn]] void ThrowLastError() const;

    sqlite3* handle_ = nullptr;
    std::vector<std::weak_ptr<SqliteStatement>> statements_;
};

class SqliteStatement : public std::enable_shared_from_this<SqliteStatement> {
public:
    SqliteStatement(std::shared_ptr<SqliteDatabase> database, const std::string& sql);
    ~SqliteStatement() { Finalize(); }
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    /// Rewinds the statement and sets all its parameters, in order.
    void Bind(std::span<const LuaValue> values);
    void Rewind();
    /// True when a row is ready. After the last one it gives false and starts over.
    bool Step();
    /// Of the row that is ready; NULL is nil.
    std::vector<LuaValue> Values() const;
    std::vector<std::string> ColumnNames() const;
    void Finalize();

    /// What the library says it holds.
    std::size_t HeldBytes() const;

private:
    sqlite3_stmt* Handle() const;

    std::shared_ptr<SqliteDatabase> database_;
    sqlite3_stmt* handle_ = nullptr;
};

} // namespace Scripting
