/*
 * Times the download of one big file through the client's download service, with a plain curl
 * transfer to a file as the yardstick. Both are passed to Measure as a function from URL and path
 * to a failure text. Measure provides the served file and the server, times the calls, and checks
 * and removes each copy. The application is opened on the scratch folder first, and the service is
 * released once the benchmarks are done.
 */
#include "base/errors.h"
#include "content/update/download/download_service.h"
#include "engine/scene/system/application.h"
#include "servers/update/update_server.h"
#include "support/ratio.h"
#include "support/scratch_folder.h"

#include <curl/curl.h>

#include <cstdio>

namespace {

using namespace Quarlow::FileSystem::Download;

const std::int64_t kFileBytes = Bench::Sized<std::int64_t>(200'000'000, 4'000'000);

/// The package "app", its data folder "data", where every download must go, and the server's files in "site".
const Testing::ScratchFolder scratch;

/// What a way of downloading tells: empty when it succeeded.
using Download = std::string (*)(const std::string& url, const std::string& path);

/// Times `download(url, path)`.
void Measure(benchmark::State& state, Download download) {
    // The library may call a benchmark several times while it settles the number of iterations, so
    // the file is written once and then reused, by the other benchmark too.
    if (!scratch.Exists("site/patch.zip")) {
        scratch.Write("site/patch.zip", std::string(kFileBytes, 'x'));
    }
    const Servers::UpdateServer server(scratch.Path("site"));
    const std::string copy = scratch.Path("data/copy.zip");
    for (auto _ : state) {
        std::string failure = download(server.Url("/patch.zip"), copy);
        // The size is asked for after a reported success alone, since file_size throws when there
        // is no file.
        if (failure.empty() && static_cast<std::int64_t>(std::filesystem::file_size(copy)) != kFileBytes) {
            failure = "the file has the wrong size";
        }
        if (!failure.empty()) {
            state.SkipWithError(("The download failed: " + failure).c_str());
            // SkipWithError does not leave the loop by itself.
            break;
        }
        // Removed outside the timing, so that each download starts without a file, and an old copy
        // cannot pass the size check for a new one.
        state.PauseTiming();
        std::filesystem::remove(copy);
        state.ResumeTiming();
    }
}

void ThroughTheService(benchmark::State& state) {
    Measure(state, [](const std::string& url, const std::string& path) -> std::string {
        const auto download = DownloadService::SetDownloadTaskAsync(
            {{url, path, kFileBytes, 0, DownloadFileTaskStatus::ReadyToDownload}});
        // Blocks until the download has ended; the list handed in has one entry, so its outcome is
        // the front one.
        download.Wait();
        const DownloadFileTask& outcome = download.Result().front();
        if (outcome.status == DownloadFileTaskStatus::Success) {
            return "";
        }
        // A download can fail without an exception, and rethrow_exception must not be given a null
        // pointer.
        if (!outcome.error) {
            return "the answer ended early";
        }
        // Thrown again because DescribeCurrentException describes the exception that is being
        // handled.
        try {
            std::rethrow_exception(outcome.error);
        } catch (...) {
            return Base::DescribeCurrentException();
        }
    });
}

void CurlToFile(benchmark::State& state) {
    Measure(state, [](const std::string& url, const std::string& path) -> std::string {
        // Declared before the curl handle and so closed after it: the handle is cleaned up while
        // its output file is still open.
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"),
                                                                   std::fclose);
        if (!file) {
            return "cannot open " + path;
        }
        const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
        curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl.get(), CURLOPT_PROXY, "");
        curl_easy_setopt(curl.get(), CURLOPT_BUFFERSIZE, 256L * 1024); // As our client's.
        // With no write callback set, curl passes the data to fwrite, and this pointer is the FILE
        // it writes to.
        curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, file.get());
        const CURLcode result = curl_easy_perform(curl.get());
        // FAILONERROR is not set, so an HTTP error status also ends as CURLE_OK; the size check in
        // Measure is what catches such an answer.
        return result == CURLE_OK ? "" : curl_easy_strerror(result);
    });
}

BENCHMARK(ThroughTheService)->UseRealTime();
BENCHMARK(CurlToFile)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    scratch.Write("app/app.json", "{}");
    Engine::Application::Open(scratch.Path("app"), scratch.Path("data"));
    const int status = Bench::Run(argc, argv, {{"download 200 MB", "ThroughTheService", "CurlToFile", 1.3}});
    DownloadService::Release();
    return status;
}
