#pragma once

#include "base/format.h"
#include "core/log/logger.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Quarlow {

/// The client's log: stamps each entry once and hands it to the open sinks, in the order of their opening.
/// With none open, entries go nowhere. Every member may be called from any thread.
///
/// A message is anything that `Format` can write. A bad format, like any error of a sink or of opening
/// "engine.txt", raises to the caller; a mail that the server refuses is an error here under "Mail".
class Log {
public:
    /// The account from which logs are mailed. The sender's address is also the user name.
    struct SendMailVarStruct {
        std::string addresser;
        std::string addresserPassword;
        int addresserMailPort = 0;
        std::string addresserMailHost;
    };

    /// Starts recording the engine's own log in "engine.txt". Does nothing while that is under way.
    static void Init();
    /// Closes the sinks and then the engine's record. On return their files hold every line.
    static void CloseAll();

    /// Opens a sink of type `T`, or gives the one that is open. If opening raises, the sink is not added.
    template <class T, class... Args>
    static std::shared_ptr<T> OpenLogger(Args&&... args) {
        return std::static_pointer_cast<T>(
            OpenSink(typeid(T), [&] { return std::make_shared<T>(std::forward<Args>(args)...); }));
    }

    /// Null when no sink of that type is open.
    template <class T>
    static std::shared_ptr<T> GetLogger() {
        return std::static_pointer_cast<T>(FindSink(typeid(T)));
    }

    template <class Message>
    static void LogInfo(std::string_view tag, const Message& message) {
        WriteValue(Logger::LogLevel::Info, tag, message);
    }
    template <class Message>
    static void LogWarning(std::string_view tag, const Message& message) {
        WriteValue(Logger::LogLevel::Warning, tag, message);
    }
    template <class Message>
    static void LogError(std::string_view tag, const Message& message) {
        WriteValue(Logger::LogLevel::Error, tag, message);
    }

    template <class... Args>
    static void LogInfoFormat(std::string_view tag, std::string_view format, const Args&... args) {
        WriteFormat(Logger::LogLevel::Info, tag, format, args...);
    }
    template <class... Args>
    static void LogWarningFormat(std::string_view tag, std::string_view format, const Args&... args) {
        WriteFormat(Logger::LogLevel::Warning, tag, format, args...);
    }
    template <class... Args>
    static void LogErrorFormat(std::string_view tag, std::string_view format, const Args&... args) {
        WriteFormat(Logger::LogLevel::Error, tag, format, args...);
    }

    /// Logs under `tag` the warning that the client's own files and folders give when one is made anew:
    /// `Making "PATH" anew: it is a folder`. For `Config::MakeOwnFolders` and `Config::MakeOwnFile`.
    static std::function<void(const std::string& path, const std::string& what)>
    WarnMadeAnew(std::string_view tag);

    /// For a level, or a number of arguments, that is known only at run time.
    static void Write(Logger::LogLevel level, std::string_view tag, std::string_view message);
    static void WriteFormatList(Logger::LogLevel level, std::string_view tag, std::string_view format,
                                Base::FormatArguments arguments);

    /// Mails the previous run's logs, compressed, to each receiver, and blocks meanwhile. False only when
    /// there are no such logs: a mail that the server does not take is logged. A malformed host, address or
    /// subject raises `ArgumentError`. One call at a time.
    static bool SendLogToMail(const std::string& userIdStr, const std::string& describe,
                              const SendMailVarStruct& mailVar, const std::vector<std::string>& receivers);

private:
    using Sink = std::shared_ptr<Logger::ILogger>;

    static Sink OpenSink(const std::type_info& type, const std::function<Sink()>& create);
    static Sink FindSink(const std::type_info& type);

    template <class Message>
    static void WriteValue(Logger::LogLevel level, std::string_view tag, const Message& message) {
        if constexpr (requires { message.substr(); } || std::is_array_v<Message>) {
            Write(level, tag, message);
        } else {
            WriteFormat(level, tag, "{0}", message);
        }
    }

    template <class... Args>
    static void WriteFormat(Logger::LogLevel level, std::string_view tag, std::string_view format,
                            const Args&... args) {
        const std::array<Base::FormatArgument, sizeof...(Args)> arguments{Base::FormatArgument(args)...};
        WriteFormatList(level, tag, format, arguments);
    }
};

} // namespace Quarlow
