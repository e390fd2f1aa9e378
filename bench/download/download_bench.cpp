#include "content/update/download/download_service.h"
#include "servers/update/update_server.h"
#include "support/ratio.h"
#include "support/scratch_folder.h"

#include <curl/curl.h>

#include <cstdio>

namespace {

using namespace Quarlow::FileSystem::Download;

constexpr std::int64_t kFileBytes = 200'000'000;

/// Times `download(url, path)`, which tells whether it succeeded.
void Measure(benchmark::State& state, bool (*download)(const std::string&, const std::string&)) {
    const Testing::ScratchFolder folder;
    folder.Write("patch.zip", std::string(kFileBytes, 'x'));
    const Servers::UpdateServer server(folder.Path());
    const std::string copy = folder.Path("copy.zip");
    for (auto _ : state) {
        if (!download(server.Url("/patch.zip"), copy) || std::filesystem::file_size(copy) != kFileBytes) {
            state.SkipWithError("The download failed.");
            break;
        }
        state.PauseTiming();
        std::filesystem::remove(copy);
        state.ResumeTiming();
    }
}

void ThroughTheService(benchmark::State& state) {
    Measure(state, [](const std::string& url, const std::string& path) {
        const auto download = DownloadService::SetDownloadTaskAsync(
            {{url, path, kFileBytes, 0, DownloadFileTaskStatus::ReadyToDownload}});
        download.Wait();
        return download.Result().front().status == DownloadFileTaskStatus::Success;
    });
}

void CurlToFile(benchmark::State& state) {
    Measure(state, [](const std::string& url, const std::string& path) {
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"),
                                                                   std::fclose);
        const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
        curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl.get(), CURLOPT_PROXY, "");
        curl_easy_setopt(curl.get(), CURLOPT_BUFFERSIZE, 256L * 1024); // As our client's.
        curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, file.get());
        return file && curl_easy_perform(curl.get()) == CURLE_OK;
    });
}

BENCHMARK(ThroughTheService)->UseRealTime();
BENCHMARK(CurlToFile)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    const int status = Bench::Run(argc, argv, {{"download 200 MB", "ThroughTheService", "CurlToFile", 1.3}});
    DownloadService::Release();
    return status;
}
