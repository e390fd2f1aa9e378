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
    const auto near = [&] {
        constexpr float kNear[] = {0, 0, 4e-6F, -4e-6F, 1.2e-5F};
        return kNear[random.Next(5)];
    };
    const auto point = [&] {
        // Cells of the grid, as scripts give them, the edges of the index's cubes and values too far out for
        // them, each with points within the tolerance of it and just beyond.
        const auto coordinate = [&] {
            switch (random.Next(3)) {
            case 0:
                return static_cast<float>(random.Next(3)) * 0.4F + near();
            case 1:
                return static_cast<float>(random.Next(3)) / 1024 + near();
            default:
                return random.Next(2) == 0 ? 1e13F : -1e13F;
            }
        };
        return random.Next(40) == 0 ? Vector3{std::numeric_limits<float>::infinity(), 0, 0}
                                    : Vector3{coordinate(), 0, coordinate()};
    };
    LinkIndex index;
    std::vector<std::pair<std::uint64_t, Ref<NavMeshLink>>> listed;
    std::vector<std::pair<Vector3, Vector3>> made;
    for (std::uint64_t key = 0; key < 300; ++key) {
        const Ref<NavMeshLink> link = SceneObject::Create().AddComponent<NavMeshLink>();
        link->SetStartPoint(point());
        link->SetEndPoint(point());
        made.emplace_back(link->StartPoint(), link->EndPoint());
        index.Add(link);
        listed.emplace_back(key, link);
    }
    int found = 0;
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
        // Half of the lookups near the ends of a link that was made.
        Vector3 start = point();
        Vector3 end = point();
        if (random.Next(2) == 0) {
            const auto& [madeStart, madeEnd] = made[random.Next(static_cast<int>(made.size()))];
            start = madeStart + Vector3{near(), near(), near()};
            end = madeEnd + Vector3{near(), near(), near()};
        }
        std::optional<std::uint64_t> first;
        for (const auto& [key, link] : listed) {
            if (key != kRemoved && link && link->StartPoint() == start && link->EndPoint() == end) {
                first = key;
                break;
            }
        }
        ASSERT_EQ(index.Find(start, end), first) << "round " << round;
        found += first ? 1 : 0;
    }
    EXPECT_GT(found, 300);
    EXPECT_EQ(index.TakeAll().size(),
              listed.size() - static_cast<std::size_t>(std::ranges::count(
                                  listed, kRemoved, &std::pair<std::uint64_t, Ref<NavMeshLink>>::first)));
}

} // namespace
} // namespace Quarlow::G7::Scene
