#include "core/config.h"
#include "core/events/base_event_component.h"
#include "core/log/log.h"
#include "core/path.h"
#include "core/registration.h"
#include "lua/registry.h"

#include <variant>

namespace Quarlow {
namespace {

using Logger::LogLevel;
using Scripting::LuaType;
using Scripting::Registry;
using Scripting::Variadic;
using MailVar = Log::SendMailVarStruct;

/// A script's value as the type that `Format` should see, so that "{0:0.00}" works on a number.
using Printable = std::variant<std::string, bool, std::int64_t, double>;

Printable ToPrintable(const LuaValue& value) {
    switch (value.Type()) {
    case LuaType::Nil:
        return std::string();
    case LuaType::Boolean:
        return value.As<bool>();
    case LuaType::Number:
        return value.IsInteger() ? Printable(value.As<std::int64_t>()) : Printable(value.As<double>());
    default:
        return value.ToString();
    }
}

/// Scripts give the values of a format either one by one or as a single list.
std::vector<Printable> ToPrintables(const std::vector<LuaValue>& values) {
    const bool isList = values.size() == 1 && values.front().Type() == LuaType::Table &&
                        values.front().As<LuaTable>().Length() > 0;
    const std::vector<LuaValue> list = isList ? values.front().As<std::vector<LuaValue>>() : values;
    std::vector<Printable> printables(list.size());
    std::ranges::transform(list, printables.begin(), ToPrintable);
    return printables;
}

template <LogLevel Level>
void WriteFromLua(std::string_view tag, const LuaValue& message) {
    Log::Write(Level, tag, std::visit([](const auto& value) { return ToText(value); }, ToPrintable(message)));
}

template <LogLevel Level>
void WriteFormatFromLua(std::string_view tag, std::string_view format, const Variadic<LuaValue>& values) {
    const std::vector<Printable> printables = ToPrintables(values);
    std::vector<FormatArgument> arguments;
    for (const Printable& printable : printables) {
        std::visit([&arguments](const auto& value) { arguments.emplace_back(value); }, printable);
    }
    Log::WriteFormatList(Level, tag, format, arguments);
}

bool SendLogToMailWithTable(const std::string& userIdStr, const std::string& describe, const LuaTable& fields,
                            const std::vector<std::string>& receivers) {
    const MailVar mailVar{fields.Get<std::string>("addresser"), fields.Get<std::string>("addresserPassword"),
                          fields.Get<int>("addresserMailPort"), fields.Get<std::string>("addresserMailHost")};
    return Log::SendLogToMail(userIdStr, describe, mailVar, receivers);
}

void BindLog(Registry& registry) {
    registry.Class("Quarlow.Log")
        .ThreadSafe()
        .Static<&Log::Init>("Init")
        .Static<&Log::CloseAll>("CloseAll")
        .Static<&WriteFromLua<LogLevel::Info>>("LogInfo")
        .Static<&WriteFromLua<LogLevel::Warning>>("LogWarning")
        .Static<&WriteFromLua<LogLevel::Error>>("LogError")
        .Static<&WriteFormatFromLua<LogLevel::Info>>("LogInfoFormat")
        .Static<&WriteFormatFromLua<LogLevel::Warning>>("LogWarningFormat")
        .Static<&WriteFormatFromLua<LogLevel::Error>>("LogErrorFormat")
        .ThreadSafe(false)
        .Static<&Log::SendLogToMail>("SendLogToMail")
        .Static<&SendLogToMailWithTable>("SendLogToMail");

    registry.Class<MailVar>("Quarlow.Log.SendMailVarStruct")
        .Constructor<>()
        .Field<&MailVar::addresser>("addresser")
        .Field<&MailVar::addresserPassword>("addresserPassword")
        .Field<&MailVar::addresserMailPort>("addresserMailPort")
        .Field<&MailVar::addresserMailHost>("addresserMailHost");
}

void BindPaths(Registry& registry) {
    registry.Class("Quarlow.Config")
        .ThreadSafe()
        .StaticProperty<&Config::ExternalPath>("ExternalPath")
        .StaticProperty<&Config::InternalPath>("InternalPath")
        .StaticProperty<&Config::ExternalMainPath>("ExternalMainPath")
        .StaticProperty<&Config::InternalMainPath>("InternalMainPath");

    registry.Class("Quarlow.Path")
        .ThreadSafe()
        .Static<&Path::PathCombine>("PathCombine")
        .Static<&Path::PathCombineSimple>("PathCombineSimple");
}

} // namespace

void BindCore(Registry& registry) {
    BindLog(registry);
    BindPaths(registry);
    registry.Class<Common::BaseEventComponent>("Quarlow.Common.BaseEventComponent")
        .Method<&Common::BaseEventComponent::ClearAllEvents>("ClearAllEvents");
}

} // namespace Quarlow
