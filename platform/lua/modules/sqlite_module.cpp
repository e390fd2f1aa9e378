#include "lua/modules/registration.h"
#include "lua/modules/sqlite_database.h"
#include "lua/registry.h"

#include <map>

namespace Scripting {
namespace {

using NamedRow = std::map<std::string, LuaValue>;

std::vector<LuaValue> ReadByPosition(const SqliteStatement& statement) {
    return statement.Values();
}

NamedRow ReadByName(const SqliteStatement& statement) {
    NamedRow row;
    const std::vector<std::string> names = statement.ColumnNames();
    for (std::size_t column = 0; LuaValue & value : statement.Values()) {
        row[names[column++]] = std::move(value);
    }
    return row;
}

/// The iterator of a `for` loop over the statement's rows, from the first.
template <auto Read, class Row = std::invoke_result_t<decltype(Read), SqliteStatement&>>
std::function<std::optional<Row>()> StatementRows(SqliteStatement& statement) {
    statement.Rewind();
    return [statement = statement.shared_from_this()] {
        return statement->Step() ? std::optional(Read(*statement)) : std::nullopt;
    };
}

template <auto Read>
auto QueryRows(SqliteDatabase& database, const std::string& sql) {
    return StatementRows<Read>(*database.Prepare(sql));
}

} // namespace

void BindSqliteModule(Registry& registry) {
    registry.Module("lsqlite3").ThreadSafe().Static("open", [](const std::string& path) {
        return std::make_shared<SqliteDatabase>(path);
    });
    registry.Class<SqliteDatabase>("lsqlite3.Database")
        .HeldBytes<&SqliteDatabase::HeldBytes>()
        .ThreadSafe()
        .Method<&SqliteDatabase::Execute>("exec")
        .Method<&SqliteDatabase::Prepare>("prepare")
        .Method<&QueryRows<ReadByPosition>>("rows")
        .Method<&QueryRows<ReadByName>>("nrows")
        .Method<&SqliteDatabase::Close>("close");
    registry.Class<SqliteStatement>("lsqlite3.Statement")
        .HeldBytes<&SqliteStatement::HeldBytes>()
        .ThreadSafe()
        .Method("bind_values",
                [](SqliteStatement& statement, Variadic<LuaValue> values) { statement.Bind(values); })
        .Method<&SqliteStatement::Step>("step")
        .Method<&SqliteStatement::Values>("get_values")
        .Method<&SqliteStatement::Rewind>("reset")
        .Method<&StatementRows<ReadByPosition>>("rows")
        .Method<&StatementRows<ReadByName>>("nrows")
        .Method<&SqliteStatement::Finalize>("finalize");
}

} // namespace Scripting
