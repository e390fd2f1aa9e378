#include "lua/modules/sqlite_database.h"

#include "base/format.h"
#include "base/pruning_list.h"

#include <sqlite3.h>

#include <initializer_list>
#include <utility>

namespace Scripting {
namespace {

int BindValue(sqlite3_stmt* statement, int position, const LuaValue& value) {
    switch (value.Type()) {
    case LuaType::Nil:
        return sqlite3_bind_null(statement, position);
    case LuaType::Boolean:
        return sqlite3_bind_int(statement, position, value.As<bool>());
    case LuaType::Number:
        return value.IsInteger() ? sqlite3_bind_int64(statement, position, value.As<std::int64_t>())
                                 : sqlite3_bind_double(statement, position, value.As<double>());
    case LuaType::String: {
        const auto text = value.As<std::string>();
        return sqlite3_bind_text64(statement, position, text.data(), text.size(), SQLITE_TRANSIENT,
                                   SQLITE_UTF8);
    }
    default:
        throw Base::ArgumentError(Base::Format("value {0} is no boolean, number or string", position));
    }
}

LuaValue ReadColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return nullptr;
    case SQLITE_INTEGER:
        return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    case SQLITE_TEXT: {
        const unsigned char* text = sqlite3_column_text(statement, column);
        return std::string(text, text + sqlite3_column_bytes(statement, column));
    }
    default: {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        return std::string(bytes, bytes + sqlite3_column_bytes(statement, column));
    }
    }
}

} // namespace

SqliteDatabase::SqliteDatabase(const std::string& path) {
    if (const int result = sqlite3_open(path.c_str(), &handle_); result != SQLITE_OK) {
        sqlite3_close(handle_);
        throw SqliteError(Base::Format("{0}: {1}", path, sqlite3_errstr(result)));
    }
}

void SqliteDatabase::Execute(const std::string& sql) {
    if (sqlite3_exec(Handle(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        ThrowLastError();
    }
}

std::shared_ptr<SqliteStatement> SqliteDatabase::Prepare(const std::string& sql) {
    auto statement = std::make_shared<SqliteStatement>(shared_from_this(), sql);
    Base::PushPruning(statements_, std::weak_ptr(statement), [](const auto& each) { return each.expired(); });
    return statement;
}

void SqliteDatabase::Close() {
    for (const auto& entry : std::exchange(statements_, {})) {
        if (const auto statement = entry.lock()) {
            statement->Finalize();
        }
    }
    sqlite3_close_v2(std::exchange(handle_, nullptr));
}

std::size_t SqliteDatabase::HeldBytes() const {
    std::size_t bytes = 0;
    for (const int part :
         {SQLITE_DBSTATUS_CACHE_USED, SQLITE_DBSTATUS_SCHEMA_USED, SQLITE_DBSTATUS_STMT_USED}) {
        int current = 0;
        int highest = 0;
        if (handle_ && sqlite3_db_status(handle_, part, &current, &highest, 0) == SQLITE_OK) {
            bytes += static_cast<std::size_t>(current);
        }
    }
    return bytes;
}

sqlite3* SqliteDatabase::Handle() const {
    if (!handle_) {
        throw Base::InvalidOperation("the database is closed");
    }
    return handle_;
}

void SqliteDatabase::ThrowLastError() const {
    throw SqliteError(sqlite3_errmsg(handle_));
}

SqliteStatement::SqliteStatement(std::shared_ptr<SqliteDatabase> database, const std::string& sql)
    : database_(std::move(database)) {
    if (sqlite3_prepare_v2(database_->Handle(), sql.c_str(), -1, &handle_, nullptr) != SQLITE_OK) {
        database_->ThrowLastError();
    }
    if (!handle_) {
        throw SqliteError("the text holds no statement");
    }
}

void SqliteStatement::Bind(std::span<const LuaValue> values) {
    Rewind();
    const int count = sqlite3_bind_parameter_count(handle_);
    if (std::cmp_not_equal(values.size(), count)) {
        throw Base::ArgumentError(
            Base::Format("the statement takes {0} values, not {1}", count, values.size()));
    }
    for (int index = 0; index < count; ++index) {
        if (BindValue(handle_, index + 1, values[index]) != SQLITE_OK) {
            database_->ThrowLastError();
        }
    }
}

std::size_t SqliteStatement::HeldBytes() const {
    return handle_ ? static_cast<std::size_t>(sqlite3_stmt_status(handle_, SQLITE_STMTSTATUS_MEMUSED, 0)) : 0;
}

void SqliteStatement::Rewind() {
    sqlite3_reset(Handle()); // Its result only repeats that of the last step.
}

bool SqliteStatement::Step() {
    const int result = sqlite3_step(Handle());
    if (result != SQLITE_ROW && result != SQLITE_DONE) {
        database_->ThrowLastError();
    }
    return result == SQLITE_ROW;
}

std::vector<LuaValue> SqliteStatement::Values() const {
    std::vector<LuaValue> values;
    for (int column = 0; column < sqlite3_data_count(Handle()); ++column) {
        values.push_back(ReadColumn(handle_, column));
    }
    return values;
}

std::vector<std::string> SqliteStatement::ColumnNames() const {
    std::vector<std::string> names;
    for (int column = 0; column < sqlite3_column_count(Handle()); ++column) {
        names.push_back(Base::ToText(sqlite3_column_name(handle_, column)));
    }
    return names;
}

void SqliteStatement::Finalize() {
    sqlite3_finalize(std::exchange(handle_, nullptr));
}

sqlite3_stmt* SqliteStatement::Handle() const {
    if (!handle_) {
        throw Base::InvalidOperation("the statement is finalised, or its database is closed");
    }
    return handle_;
}

} // namespace Scripting
