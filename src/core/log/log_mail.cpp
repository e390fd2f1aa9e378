/*
 * Packs the previous run's histories into gzip archives and mails them to each receiver in turn.
 * `Log::SendLogToMail` first looks for a history, then has `RebuildArchives` pack each one through
 * `PackHistory` and `Gzip`, keeping the bytes both on disk and as an attachment. One client and
 * one mail then serve all the receivers. The archives have fixed names, so two calls at once would
 * replace each other's files. A history that cannot be read, or a mail that fails in transfer,
 * becomes a log line, and the rest goes on.
 */
#include "base/files.h"
#include "base/scope_exit.h"
#include "core/config.h"
#include "core/log/log.h"
#include "core/log/log_file.h"
#include "core/path.h"
#include "core/vocabulary.h"
#include "engine/scene/system/application.h"
#include "engine/scene/system/package_settings.h"
#include "web/smtp_client.h"
#include "web/transfer_errors.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <filesystem>

namespace Quarlow {
namespace {

namespace fs = std::filesystem;

constexpr std::array kHistories = {Logger::kAppLog.history, Logger::kEngineLog.history};
constexpr std::string_view kTag = "Mail";

fs::path HistoryPath(std::string_view name) {
    return Path::PathCombine(Config::ExternalPath(), name);
}

/// The rest of the open file as one gzip member, read a block at a time, so that it takes the memory of the
/// archive alone: a log has no bound, and a sparse file takes no room on the disk.
std::string Gzip(const Descriptor& file, std::string_view path) {
    z_stream stream{};
    constexpr int kGzipWindow = 15 + 16; // The largest window, and a gzip header and trailer.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw IoError("Cannot compress a log archive");
    }
    const ScopeExit end([&] { deflateEnd(&stream); });
    std::string packed;
    std::array<char, 64 * 1024> input;
    std::array<Bytef, 64 * 1024> output;
    int flush = Z_NO_FLUSH;
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        // Reads only once the last block is used up. An empty read means the end and sets
        // `Z_FINISH`, after which nothing is read again.
        if (stream.avail_in == 0 && flush == Z_NO_FLUSH) {
            stream.next_in = reinterpret_cast<Bytef*>(input.data());
            stream.avail_in = static_cast<uInt>(ReadSome(file, input, path));
            flush = stream.avail_in == 0 ? Z_FINISH : Z_NO_FLUSH;
        }
        // Each round offers the whole output block, so what `deflate` leaves of it tells how much
        // to append: 65536 with 65000 left gives 536 bytes.
        stream.next_out = output.data();
        stream.avail_out = output.size();
        result = deflate(&stream, flush);
        if (result == Z_STREAM_ERROR) {
            throw IoError("Cannot compress a log archive");
        }
        packed.append(reinterpret_cast<const char*>(output.data()), output.size() - stream.avail_out);
    }
    return packed;
}

/// The history as one gzip member, unless it is gone or the rule for what leaves the device refuses it, which
/// the log says.
std::optional<std::string> PackHistory(std::string_view name) {
    try {
        const std::optional<Descriptor> history = OpenToRead(
            Engine::Application::PersistentDataPath(), Config::ExternalName(name), {.singleLink = true});
        return history ? std::optional(Gzip(*history, HistoryPath(name).native())) : std::nullopt;
    } catch (const IoError& error) {
        Log::LogWarningFormat(kTag, "The mail leaves out {0}: {1}", name, error.Message());
        return std::nullopt;
    }
}

/// Replaces the archive beside each history. One whose history is gone or refused is only deleted.
std::vector<Web::MailAttachment> RebuildArchives() {
    std::vector<Web::MailAttachment> archives;
    for (const std::string_view name : kHistories) {
        // "applog_history.txt" gives "applog_history.gz".
        const std::string archive = fs::path(name).replace_extension(".gz");
        Config::MakeOwnFile(Config::ExternalName(archive), Log::WarnMadeAnew(kTag));
        if (std::optional<std::string> packed = PackHistory(name)) {
            // On disk first, since the next step moves the bytes out.
            WriteFileAtomically(Engine::Application::PersistentDataPath(), Config::ExternalName(archive),
                                *packed);
            archives.push_back({archive, "application/gzip", std::move(*packed)});
        } else {
            // An older archive would otherwise stay behind without the history it was made from.
            RemoveFile(Engine::Application::PersistentDataPath(), Config::ExternalName(archive));
        }
    }
    return archives;
}

std::string TrustedCertificates() {
    const std::string file = Engine::Application::Settings().Text("mail.trustedCertificates");
    // An empty setting stays empty; joined, it would name the assets folder itself.
    return file.empty() ? file : (fs::path(Engine::Application::StreamingAssetsPath()) / file).string();
}

// Catches transfer failures mail by mail, so that one refused receiver does not keep the next from
// getting theirs. Other errors end the loop and reach the caller.
void SendAndLog(const Web::SmtpClient& client, const Web::Mail& mail) {
    try {
        client.Send(mail);
        Log::LogInfo(kTag, "SendMailSucess");
    } catch (const Web::TransferError& error) {
        Log::LogError(kTag, error.Message());
    } catch (const Web::TransferTimeout& error) {
        Log::LogError(kTag, error.Message());
    }
}

} // namespace

bool Log::SendLogToMail(const std::string& userIdStr, const std::string& describe,
                        const SendMailVarStruct& mailVar, const std::vector<std::string>& receivers) {
    // One history is enough to go on. If it is then refused, the mail still goes, without it.
    if (std::ranges::none_of(kHistories,
                             [](std::string_view name) { return fs::exists(HistoryPath(name)); })) {
        return false;
    }
    Web::Mail mail{
        .from = mailVar.addresser, .subject = userIdStr, .body = describe, .attachments = RebuildArchives()};
    const Web::SmtpClient client({.host = mailVar.addresserMailHost,
                                  .port = mailVar.addresserMailPort,
                                  .user = mailVar.addresser,
                                  .password = mailVar.addresserPassword,
                                  .trustedCertificates = TrustedCertificates()});
    for (const std::string& receiver : receivers) {
        // Replaces the receiver before, so that each gets a separate mail with the same archives,
        // packed once.
        mail.to = receiver;
        SendAndLog(client, mail);
    }
    // True also when every send failed or `receivers` is empty.
    return true;
}

} // namespace Quarlow
