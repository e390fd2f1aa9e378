#include "dungeon/layout/packer.h"
#include "growth.h"

#include <cmath>
#include <stdexcept>
#include <vector>

// The layouts that a dungeon's settings ask for, each in the shape that once cost more than its rooms.

namespace {

using namespace Quarlow::G7::Scene::Map::Generator;

/// Copies of a one-cell room at an interval of 1, on a map that holds nine tenths of them: every pass places
/// rooms until the map jams, and the packing tries all its passes before it gives up.
void PackRoomsThatDoNotFit(benchmark::State& state) {
    const int copies = Bench::Sized(10, 10) * static_cast<int>(state.range(0));
    // A room and its interval take 2 x 2 cells; the draws leave 3 cells of each side unused.
    const int across = static_cast<int>(std::sqrt(copies * 0.9));
    const int side = 2 * across + 2;
    std::vector<Room> rooms(copies);
    for (Room& room : rooms) {
        room.Area = {0, 0, 1, 1};
    }
    for (auto _ : state) {
        Packer packer(1);
        try {
            packer.pack(rooms, side, side);
            state.SkipWithError("the rooms fit");
        } catch (const std::exception&) {
            benchmark::DoNotOptimize(rooms.data());
        }
    }
}
BENCHMARK(PackRoomsThatDoNotFit)->Arg(Readers::kOnce)->Arg(Readers::kHundred)->Unit(benchmark::kMillisecond);

} // namespace

std::vector<Bench::Ratio> Readers::DungeonRatios() {
    return {Growth("packing room copies that do not fit", "PackRoomsThatDoNotFit")};
}
