#include "core/log/log.h"

#include "base/immortal.h"
#include "core/config.h"
#include "core/data_folder_lock.h"
#include "core/log/engine_log.h"
#include "core/log/log_file.h"
#include "core/vocabulary.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace Quarlow {
namespace {

using Logger::ILogger;
using Logger::LogEntry;
using Logger::LogLevel;
using Sinks = std::vector<std::shared_ptr<ILogger>>;

/// The open sinks, as a list that is replaced and never changed, so that no lock is held while they are
/// called.
class OpenSinks {
public:
    std::shared_ptr<const Sinks> Get() const {
        const std::scoped_lock lock(mutex_);
        return sinks_;
    }

    std::shared_ptr<const Sinks> Replace(Sinks sinks) {
        auto list = std::make_shared<const Sinks>(std::move(sinks));
        const std::scoped_lock lock(mutex_);
        return std::exchange(sinks_, std::move(list));
    }

private:
    mutable std::mutex mutex_;
    std::shared_ptr<const Sinks> sinks_ = std::make_shared<const Sinks>();
};

struct LogState {
    OpenSinks sinks;
    /// Held while opening and closing. Whoever only logs never takes it.
    std::mutex lifecycle;
    std::optional<Logger::EngineLog> engineLog;
};

LogState& State() {
    return Immortal<LogState>();
}

void Deliver(const Sinks& sinks, const LogEntry& entry) {
    for (const auto& sink : sinks) {
        if (sink->Handles(entry.level)) {
            sink->Write(entry);
        }
    }
}

} // namespace

void Log::Init() {
    const std::scoped_lock lock(State().lifecycle);
    if (State().engineLog) {
        return;
    }
    // The logs' folder is the client's own, and the first that the start writes in: whatever stands in its
    // place, or in the place of the client's other files and folders there, and is not what it should be
    // gives way before the logs open, so that no damaged data folder stops every start. The new engine log
    // tells of it, or the error output when it cannot be opened.
    std::vector<std::string> remade;
    const Config::Replaced replaced = [&remade](const std::string& path, const std::string& what) {
        remade.push_back(Format("Making {0:q} anew: {1}", path, what));
    };
    try {
        // Another run on the same data folder ends here, having looked at nothing there, let alone healed or
        // written it: what it would heal may be the holder's, at work.
        DataFolderLock::Take(replaced);
        Config::MakeOwnFolders(Config::InternalPath(), replaced);
        for (const Logger::LogFileNames& names : {Logger::kAppLog, Logger::kEngineLog}) {
            Config::MakeOwnFile(Config::ExternalName(names.current), replaced);
            Config::MakeOwnFile(Config::ExternalName(names.history), replaced);
        }
        Config::MakeOwnFolders(Config::ExternalName(Config::kNoticeFolder), replaced);
        State().engineLog.emplace();
    } catch (...) {
        for (const std::string& line : remade) {
            std::fputs(("[Warning] " + line + '\n').c_str(), stderr);
        }
        throw;
    }
    // Without the stack trace of the engine's warnings: how the start came here tells nothing.
    for (const std::string& line : remade) {
        State().engineLog->Record(line, {}, Engine::LogType::Warning);
    }
}

std::function<void(const std::string& path, const std::string& what)>
Log::WarnMadeAnew(std::string_view tag) {
    return [tag = std::string(tag)](const std::string& path, const std::string& what) {
        LogWarningFormat(tag, "Making {0:q} anew: {1}", path, what);
    };
}

void Log::CloseAll() {
    const std::scoped_lock lock(State().lifecycle);
    const auto sinks = State().sinks.Replace({});
    for (const Sink& sink : *sinks) {
        sink->Close();
    }
    State().engineLog.reset();
}

void Log::Write(LogLevel level, std::string_view tag, std::string_view message) {
    Deliver(*State().sinks.Get(), {level, DateTime::Now(), tag, message});
}

void Log::WriteFormatList(LogLevel level, std::string_view tag, std::string_view format,
                          FormatArguments arguments) {
    const auto sinks = State().sinks.Get();
    if (std::ranges::any_of(*sinks, [level](const Sink& sink) { return sink->Handles(level); })) {
        Deliver(*sinks, {level, DateTime::Now(), tag, FormatList(format, arguments)});
    }
}

Log::Sink Log::OpenSink(const std::type_info& type, const std::function<Sink()>& create) {
    const std::scoped_lock lock(State().lifecycle);
    Sink sink = FindSink(type);
    if (!sink) {
        sink = create();
        sink->Open();
        Sinks sinks = *State().sinks.Get();
        sinks.push_back(sink);
        State().sinks.Replace(std::move(sinks));
    }
    return sink;
}

Log::Sink Log::FindSink(const std::type_info& type) {
    const auto sinks = State().sinks.Get();
    for (const Sink& sink : *sinks) {
        if (const ILogger& candidate = *sink; typeid(candidate) == type) {
            return sink;
        }
    }
    return nullptr;
}

} // namespace Quarlow
