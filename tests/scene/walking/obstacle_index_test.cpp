#include "base/random.h"
#include "engine/navigation/nav_mesh_volumes.h"
#include "engine/scene/scene_object.h"
#include "scene/walking/obstacle_index.h"
#include "support/engine_test.h"

#include <limits>

namespace Quarlow::G7::Scene {
namespace {

using Engine::NavMeshObstacle;

bool Covers(const Rect& whole, const Rect& area) {
    return (area.Min() == whole.Min() || whole.Contains(area.Min())) &&
           (area.Max() == whole.Max() || whole.Contains(area.Max()));
}

bool Encloses(const Rect& whole, const Rect& area) {
    return whole.Contains(area.Min()) && area.XMax() <= whole.XMax() && area.YMax() <= whole.YMax();
}

class ObstacleIndexTest : public Testing::EngineTest {};

/// Against a scan of every entry in order, over areas of every size and sign, with some removed and some of
/// their obstacles destroyed by others.
TEST_F(ObstacleIndexTest, FindsTheFirstFittingAreaAsAScanWould) {
    constexpr float kHuge = 1e20F;
    const float sides[] = {0,  0.4F, 0.56F, 1,    1.5F,
                           2,  3,    8,     40,   1000,
                           -1, -3,   kHuge, 1e9F, std::numeric_limits<float>::infinity()};
    Random random(3);
    const auto area = [&] {
        const auto side = [&] { return sides[random.Next(static_cast<int>(std::size(sides)))]; };
        // Corners that differ by less than `kVectorEpsilon` are equal, also across the edges of squares.
        const auto place = [&] {
            return static_cast<float>(random.Next(40) - 20) + static_cast<float>(random.Next(3) - 1) * 5e-6F;
        };
        return Rect::FromPositionSize({place(), place()}, {side(), side()});
    };
    ObstacleIndex index;
    std::vector<std::pair<std::uint64_t, ObstacleIndex::Entry>> listed;
    for (std::uint64_t key = 0; key < 600; ++key) {
        const Ref<NavMeshObstacle> obstacle = SceneObject::Create().AddComponent<NavMeshObstacle>();
        const Rect placed = key % 50 == 0 ? Rect::FromPositionSize({-kHuge, 0}, {2 * kHuge, 1}) : area();
        index.Add(obstacle, placed);
        listed.emplace_back(key, ObstacleIndex::Entry{obstacle, placed});
    }
    for (int round = 0; round < 3000; ++round) {
        if (random.Next(10) == 0) {
            auto& [key, entry] = listed[random.Next(static_cast<int>(listed.size()))];
            if (random.Next(2) == 0) {
                index.Remove(key);
                key = std::numeric_limits<std::uint64_t>::max();
            } else if (entry.obstacle) {
                DestroyImmediate(entry.obstacle->Owner());
            }
        }
        const Rect wanted = area();
        for (const auto fits : {&Covers, &Encloses}) {
            std::optional<std::uint64_t> first;
            for (const auto& [key, entry] : listed) {
                if (key != std::numeric_limits<std::uint64_t>::max() && entry.obstacle &&
                    fits(entry.area, wanted)) {
                    first = key;
                    break;
                }
            }
            ASSERT_EQ(index.Find(wanted, fits), first) << "round " << round;
        }
    }
    EXPECT_EQ(index.TakeAll().size(),
              listed.size() - static_cast<std::size_t>(std::ranges::count(
                                  listed, std::numeric_limits<std::uint64_t>::max(),
                                  &std::pair<std::uint64_t, ObstacleIndex::Entry>::first)));
    EXPECT_FALSE(index.Find(Rect::FromPositionSize({0, 0}, {0, 0}), Covers));
}

} // namespace
} // namespace Quarlow::G7::Scene
