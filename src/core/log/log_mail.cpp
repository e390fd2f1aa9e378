#include "base/files.h"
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

void WriteGzipFile(const fs::path& path, std::string_view bytes) {
    gzFile file = gzopen(path.c_str(), "wbe");
    const bool written = gzfwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (gzclose(file) != Z_OK || !written) {
        throw IoError(Format("Cannot write {0}", path));
    }
}

/// Replaces the archive beside each history. One whose history is gone is only deleted.
std::vector<Web::MailAttachment> RebuildArchives() {
    std::vector<Web::MailAttachment> archives;
    for (const std::string_view name : kHistories) {
        const fs::path archive = HistoryPath(name).replace_extension(".gz");
        fs::remove(archive);
        if (const auto history = ReadFileIfPresent(HistoryPath(name))) {
            WriteGzipFile(archive, *history);
            archives.push_back({archive.filename(), "application/gzip", ReadFile(archive)});
        }
    }
    return archives;
}

std::string TrustedCertificates() {
    const std::string file = Engine::Application::Settings().Text("mail.trustedCertificates");
    return file.empty() ? file : (fs::path(Engine::Application::StreamingAssetsPath()) / file).string();
}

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
        mail.to = receiver;
        SendAndLog(client, mail);
    }
    return true;
}

} // namespace Quarlow
