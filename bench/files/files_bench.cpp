/*
 * Compares reading small files from a mounted, partly patched package with plain system calls, and
 * verifying and merging a large patch with unpacking and syncing the same archive. Both packages
 * go the same way: files are written to a "source" folder, CachePatch packs them into the download
 * cache, and Merge brings them into the persistent folder. This setup is costly, so it happens
 * once, on first use, in function-local statics. Mounting needs the main thread claimed and the
 * application opened, which main does first.
 */
#include "base/async/main_thread.h"
#include "base/async/shutdown.h"
#include "base/files.h"
#include "base/format.h"
#include "base/json.h"
#include "base/zip/zip_reader.h"
#include "content/fs/mirv_fs.h"
#include "content/update/update_manager.h"
#include "engine/scene/system/application.h"
#include "mirvfs/file.h"
#include "mirvfs/update/patch_maker.h"
#include "support/ratio.h"
#include "support/scratch_folder.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <fstream>
#include <random>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;
using Base::Format;
using Base::Json;
using Quarlow::FileSystem::MirvFS;

const int kSmallFiles = Bench::Sized(20'000, 500);
constexpr int kSmallSize = 8 * 1024;
const int kLargeFiles = Bench::Sized(400, 8);
constexpr int kLargeSize = 512 * 1024;

// Holds "app" with the shipped packages, "data" with the persistent files and the download caches,
// "source" with the content of version 2, and "unpacked" for the yardstick.
const Testing::ScratchFolder scratch;

Json Record(int version) {
    return {{"name", "main"},
            {"version", version},
            {"fromversion", 0},
            {"versionserver", Json::array()},
            {"downloadserver", Json::array({"http://files"})}};
}

/// Like most content, these do not compress.
std::string RandomBytes(std::size_t size) {
    // Default-seeded, so each run of the program gets the same sequence, while successive calls
    // get different bytes.
    static std::mt19937 random;
    std::string bytes(size, '\0');
    std::ranges::generate(bytes, [] { return static_cast<char>(random()); });
    return bytes;
}

/// Makes the folder "source/<package>" the package's version 2, in its download cache; returns the hops.
std::string CachePatch(const std::string& package) {
    // Against an empty folder all of the source is new, so the patch carries every file in full.
    fs::create_directories(scratch.Path("empty"));
    // Written before the patch is made, so that the record of version 2 travels inside it.
    scratch.Write(Format("source/{0}/version.meta", package), Record(2).dump());
    Json entry = Mirvfs::MakePatch(scratch.Path("empty"), scratch.Path("source/" + package),
                                   scratch.Path(Format("data/gamedata/{0}/cache/patch.zip", package)));
    // The patch starts from version 1, which is what the shipped record written next says is
    // installed.
    entry["from"] = 1;
    scratch.Write(Format("app/gamedata/{0}/version.meta", package), Record(1).dump());
    return Json::array({Json{{"version", Record(2)}, {"patch", Json::array({entry})}}}).dump();
}

// True when the hops lead to a newer version and its merge succeeds; without a newer version, no
// merge is tried. The state is declared after the two file systems it was created with, so it is
// destroyed before them.
bool Merge(const std::string& package, const std::string& hops) {
    const std::string folder = "gamedata/" + package;
    // The shipped files are named by a path relative to the package, the persistent ones by a full
    // path.
    const Mirvfs::FileSystemHandle shipped(mirvfs_assetmanager2filesystem_create(folder.c_str()));
    const Mirvfs::FileSystemHandle persistent(
        mirvfs_nativefilesystem_create(scratch.Path("data/" + folder).c_str()));
    const Mirvfs::UpdateStateHandle state(
        mirvfs_updatestate_create(package.c_str(), shipped.Get(), persistent.Get()));
    return mirvfs_updatestate_checkNewVersion(state.Get(), hops.c_str(), 0) > 0 &&
           mirvfs_updatestate_merge(state.Get()) != 0;
}

struct SmallFile {
    std::string path;
    std::string nativePath;
};

/// The mounted package "main", a tenth of which has been patched.
const std::vector<SmallFile>& SmallFiles() {
    // If the setup throws, the static stays uninitialised, and the next call would start over.
    static const std::vector<SmallFile> files = [] {
        std::vector<SmallFile> made;
        const std::string bytes = RandomBytes(kSmallSize);
        for (int i = 0; i < kSmallFiles; ++i) {
            // A hundred modules to a folder: number 250 is luacode/folder2/module250.lua.
            const std::string path = Format("luacode/folder{0}/module{1}.lua", i / 100, i);
            made.push_back({path, scratch.Write("app/gamedata/main/" + path, bytes)});
            // Files 0, 10, 20 and so on also go into the patch. Their plain path then points at
            // the merged copy under "res", so that ReadPlainly opens the patched file as well.
            if (i % 10 == 0) {
                scratch.Write("source/main/" + path, bytes);
                made.back().nativePath = scratch.Path("data/gamedata/main/res/" + path);
            }
        }
        if (!Merge("main", CachePatch("main"))) {
            throw std::runtime_error("Cannot merge the patch of \"main\".");
        }
        Quarlow::FileSystem::Update::UpdateManager::SetMainUpdateStateCheck(true);
        const auto mounting = MirvFS::CreateResOverLayFileSystem("main");
        // This thread is the main thread, so nobody else would run the work that the mount queues
        // for it; without the drain the loop might never end.
        while (!mounting.IsCompleted()) {
            Base::MainThread::Drain();
        }
        if (!mounting.Result()) {
            throw std::runtime_error("Cannot mount \"main\".");
        }
        return made;
    }();
    return files;
}

void ReadFromPackage(benchmark::State& state) {
    // Fetched before the loop, which keeps the setup out of the timing.
    const std::vector<SmallFile>& files = SmallFiles();
    std::vector<char> buffer(kSmallSize);
    for (auto _ : state) {
        for (const SmallFile& file : files) {
            const auto stream = MirvFS::OpenFile("main", file.path);
            if (stream->Read(buffer, 0, static_cast<std::int32_t>(stream->Length())) != kSmallSize) {
                return state.SkipWithError("Cannot read.");
            }
        }
    }
}
BENCHMARK(ReadFromPackage);

void ReadPlainly(benchmark::State& state) {
    const std::vector<SmallFile>& files = SmallFiles();
    std::vector<char> buffer(kSmallSize);
    for (auto _ : state) {
        for (const SmallFile& file : files) {
            // Open, ask for the size, read and close, the same steps as through the package, where
            // Length takes the place of fstat.
            const Base::Descriptor input(open(file.nativePath.c_str(), O_RDONLY));
            struct stat status;
            if (fstat(input.Number(), &status) != 0 ||
                read(input.Number(), buffer.data(), status.st_size) != kSmallSize) {
                return state.SkipWithError("Cannot read.");
            }
        }
    }
}
BENCHMARK(ReadPlainly);

const std::string& LargeHops() {
    static const std::string hops = [] {
        for (int i = 0; i < kLargeFiles; ++i) {
            scratch.Write(Format("source/large/resources/bundle{0}", i), RandomBytes(kLargeSize));
        }
        std::string made = CachePatch("large");
        // The patch holds all it needs, so the sources can go. This deletes those of "main" too,
        // which matter just until SmallFiles has merged them.
        fs::remove_all(scratch.Path("source"));
        return made;
    }();
    return hops;
}

/// Of the whole process, since the last call.
double TakePeakMegabytes() {
    const std::string status = Base::ReadFile("/proc/self/status");
    std::ofstream("/proc/self/clear_refs") << "5";
    return std::stod(status.substr(status.find("VmHWM:") + 6)) / 1024;
}

void VerifyAndMerge(benchmark::State& state) {
    const std::string& hops = LargeHops();
    // Removes what an earlier merge has left, so that all the files are merged anew.
    fs::remove_all(scratch.Path("data/gamedata/large/res"));
    // Called for the reset alone: the peak of the setup must not count for the merge.
    TakePeakMegabytes();
    for (auto _ : state) {
        if (!Merge("large", hops)) {
            return state.SkipWithError("Cannot merge.");
        }
    }
    state.counters["peak MB"] = TakePeakMegabytes();
}
// A single iteration, because the loop does not undo a merge before the next one.
BENCHMARK(VerifyAndMerge)->Iterations(1);

void UnpackAndSync(benchmark::State& state) {
    // Called for its effect, the patch.zip in the cache, so this benchmark does not depend on the
    // other having run.
    LargeHops();
    const std::string folder = scratch.Path("unpacked");
    fs::remove_all(folder);
    fs::create_directory(folder);
    for (auto _ : state) {
        Base::ZipReader archive(Mirvfs::File::Open(scratch.Path("data/gamedata/large/cache/patch.zip")),
                                "patch");
        for (const Base::ZipEntry& entry : archive.Entries()) {
            // Named by index, so that all the files lie in one folder and no subfolders have to be
            // made.
            const std::string path = Format("{0}/{1}", folder, entry.index);
            const Base::Descriptor output(open(path.c_str(), O_WRONLY | O_CREAT, 0666));
            if (!output) {
                return state.SkipWithError("Cannot write.");
            }
            archive.Stream(entry, [&](std::string_view block) {
                benchmark::DoNotOptimize(write(output.Number(), block.data(), block.size()));
            });
            // Inside the timing and once per file, so the yardstick includes the wait for the
            // disk.
            fsync(output.Number());
        }
    }
}
BENCHMARK(UnpackAndSync)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    scratch.Write("app/app.json", "{}");
    Base::MainThread::Claim();
    Engine::Application::Open(scratch.Path("app"), scratch.Path("data"));
    MirvFS::InitLogDelegate();
    const int status = Bench::Run(
        argc, argv,
        {{"open and read 20,000 files of 8 KB / plain calls", "ReadFromPackage", "ReadPlainly", 1.3},
         {"verify and merge 200 MB / unpack and sync", "VerifyAndMerge", "UnpackAndSync", 1.5}});
    Base::ShutdownAsync();
    return status;
}
