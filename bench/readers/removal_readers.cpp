#include "growth.h"
#include "mirvfs/update/disk.h"
#include "mirvfs/update/trash.h"
#include "support/scratch_folder.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

const int kBaseLeftovers = Bench::Sized(1'000, 20);

/// What stopped updates left side by side in a package's temp folder, moved into its trash by the clean-up,
/// whose frame must not grow with them.
void CleanUpMovesLeftovers(benchmark::State& state) {
    const Testing::ScratchFolder scratch;
    const std::string package = scratch.Path("main");
    const std::string temp = package + "/temp";
    fs::create_directories(temp);
    for (int left = 0; left < kBaseLeftovers * static_cast<int>(state.range(0)); ++left) {
        std::ofstream(temp + "/" + std::to_string(left)) << "left";
    }
    const std::unique_ptr<Mirvfs::Disk> disk = Mirvfs::Disk::Within(package);
    const Mirvfs::Trash trash(package);
    for (auto _ : state) {
        trash.MoveContentsIn(*disk, temp);
        state.PauseTiming();
        // Back in place for the next round, by one rename too.
        fs::remove(temp);
        fs::rename(fs::directory_iterator(trash.Path())->path(), temp);
        state.ResumeTiming();
    }
}
BENCHMARK(CleanUpMovesLeftovers)->Arg(Readers::kOnce)->Arg(Readers::kHundred);

} // namespace

std::vector<Bench::Ratio> Readers::RemovalRatios() {
    return {Growth("the clean-up's move of leftovers in temp", "CleanUpMovesLeftovers")};
}
