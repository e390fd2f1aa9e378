#include "base/random.h"
#include "engine/navigation/nav_mesh_link.h"
#include "engine/scene/scene_object.h"
#include "scene/walking/link_index.h"
#include "support/engine_test.h"

#include <limits>

namespace Quarlow::G7::Scene {
namespace {

using Engine::NavMeshLink;

class LinkIndexTest : public Testing::EngineTest {};

/// Against a scan of every link in order, with ends near the edges of the index's cubes, some removed and
/// some destroyed by others.
TEST_F(LinkIndexTest, FindsTheFirstLinkWithTheseEndsAsAScanWould) {
    constexpr std::uint64_t kRemoved = std::numeric_limits<std::uint64_t>::max();
    Random random(5);
    const auto point = [&] {
        // Cells of the grid, as scripts give them, and points within the tolerance of them.
        const auto coordinate = [&] {
            return static_cast<float>(random.Next(6)) * 0.4F + static_cast<float>(random.Next(3) - 1) * 4e-6F;
        };
        return random.Next(40) == 0 ? Vector3{std::numeric_limits<float>::infinity(), 0, 0}
                                    : Vector3{coordinate(), 0, coordinate()};
    };
    LinkIndex index;
    std::vector<std::pair<std::uint64_t, Ref<NavMeshLink>>> listed;
    for (std::uint64_t key = 0; key < 300; ++key) {
        const Ref<NavMeshLink> link = SceneObject::Create().AddComponent<NavMeshLink>();
        link->SetStartPoint(point());
        link->SetEndPoint(point());
        index.Add(link);
        listed.emplace_back(key, link);
    }
    for (int round = 0; round < 3000; ++round) {
        if (random.Next(10) == 0) {
            auto& [key, link] = listed[random.Next(static_cast<int>(listed.size()))];
            if (random.Next(2) == 0) {
                index.Remove(key);
                key = kRemoved;
            } else if (link) {
                DestroyImmediate(link->Owner());
            }
        }
        const Vector3 start = point();
        const Vector3 end = point();
        std::optional<std::uint64_t> first;
        for (const auto& [key, link] : listed) {
            if (key != kRemoved && link && link->StartPoint() == start && link->EndPoint() == end) {
                first = key;
                break;
            }
        }
        ASSERT_EQ(index.Find(start, end), first) << "round " << round;
    }
    EXPECT_EQ(index.TakeAll().size(),
              listed.size() - static_cast<std::size_t>(std::ranges::count(
                                  listed, kRemoved, &std::pair<std::uint64_t, Ref<NavMeshLink>>::first)));
}

} // namespace
} // namespace Quarlow::G7::Scene
