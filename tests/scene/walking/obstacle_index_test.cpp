/*
 * Checks ObstacleIndex::Find against a linear search through a list that receives the same entries
 * in the same order. ExpectFound puts a wanted area to both under either fitting rule and requires
 * the same key, so the earliest live entry has to win. Removal goes through the index and
 * overwrites the key in the list, whereas a destroyed obstacle is not reported to the index. The
 * fixture numbers the entries from zero itself, so list and index have to start empty and grow
 * together.
 */
#include "base/random.h"
#include "engine/navigation/nav_mesh_volumes.h"
#include "engine/scene/scene_object.h"
#include "scene/walking/obstacle_index.h"
#include "support/engine_test.h"

#include <limits>

namespace Quarlow::G7::Scene {
namespace {

using Engine::NavMeshObstacle;

// The equality tests admit a corner that coincides with the whole's own corner, whatever Contains
// says of it. With a whole from (0, 0) to (2, 2), a far corner at (2, 2) passes by equality, but
// one at (2, 1) depends on Contains.
bool Covers(const Rect& whole, const Rect& area) {
    return (area.Min() == whole.Min() || whole.Contains(area.Min())) &&
           (area.Max() == whole.Max() || whole.Contains(area.Max()));
}

// Far edges are compared one axis at a time and without tolerance: an area ending at (2, 1) stays
// within a whole ending at (2, 2), as 2 <= 2 and 1 <= 2.
bool Encloses(const Rect& whole, const Rect& area) {
    return whole.Contains(area.Min()) && area.XMax() <= whole.XMax() && area.YMax() <= whole.YMax();
}

using Fit = ObstacleIndex::Fit;
using Listed = std::vector<std::pair<std::uint64_t, ObstacleIndex::Entry>>;

// Overwrites the key of a removed entry, which keeps its slot so that later positions don't shift.
// Real keys count up from zero and stay far below it.
constexpr std::uint64_t kRemoved = std::numeric_limits<std::uint64_t>::max();

/// The first listed that is not removed, whose obstacle exists and whose area fits.
std::optional<std::uint64_t> Scan(const Listed& listed, const Rect& wanted, Fit fit) {
    const auto fits = fit == Fit::Covers ? &Covers : &Encloses;
    for (const auto& [key, entry] : listed) {
        if (key != kRemoved && entry.obstacle && fits(entry.area, wanted)) {
            return key;
        }
    }
    return std::nullopt;
}

class ObstacleIndexTest : public Testing::EngineTest {
protected:
    void Add(const Rect& area) {
        const Ref<NavMeshObstacle> obstacle = SceneObject::Create().AddComponent<NavMeshObstacle>();
        listed_.emplace_back(nextKey_++, ObstacleIndex::Entry{obstacle, area});
        index_.Add(obstacle, area);
    }

    /// Either rule, as a scan finds it.
    void ExpectFound(const Rect& wanted) {
        // A failed ASSERT_EQ leaves just this function, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to end the test as well.
        for (const Fit fit : {Fit::Covers, Fit::Encloses}) {
            ASSERT_EQ(index_.Find(wanted, fit), Scan(listed_, wanted, fit))
                << wanted.ToString() << (fit == Fit::Covers ? " covered" : " enclosed");
        }
    }

    ObstacleIndex index_;
    Listed listed_;
    std::uint64_t nextKey_ = 0;
};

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
    // Keys 0, 50 and so on up to 550 get a strip from -1e20 to 1e20, one unit high, which competes
    // with the ordinary areas for the lowest key.
    for (std::uint64_t key = 0; key < 600; ++key) {
        Add(key % 50 == 0 ? Rect::FromPositionSize({-kHuge, 0}, {2 * kHuge, 1}) : area());
    }
    for (int round = 0; round < 3000; ++round) {
        if (random.Next(10) == 0) {
            auto& [key, entry] = listed_[random.Next(static_cast<int>(listed_.size()))];
            if (random.Next(2) == 0) {
                // The slot may have been removed in an earlier round, so Remove can also receive
                // kRemoved and has to leave the other entries alone.
                index_.Remove(key);
                key = kRemoved;
            } else if (entry.obstacle) {
                DestroyImmediate(entry.obstacle->Owner());
            }
        }
        ASSERT_NO_FATAL_FAILURE(ExpectFound(area())) << "round " << round;
    }
    // Entries whose obstacle was destroyed still count here; only the removed ones are subtracted.
    EXPECT_EQ(index_.TakeAll().size(),
              listed_.size() -
                  static_cast<std::size_t>(std::ranges::count(
                      listed_, kRemoved, &std::pair<std::uint64_t, ObstacleIndex::Entry>::first)));
    EXPECT_FALSE(index_.Find(Rect::FromPositionSize({0, 0}, {0, 0}), Fit::Covers));
}

/// Areas that nest or line up, with whole-number corners as obstacles have them: each area itself, and those
/// a step larger or smaller on any side, against a scan, while they go one by one, the oldest first.
TEST_F(ObstacleIndexTest, FindsTheFirstFittingAreaOfNestedAndLinedUpAreas) {
    constexpr int kAreas = 300;
    const std::pair<const char*, Rect (*)(int)> shapes[] = {
        {"nested at one corner, growing",
         [](int i) {
             return Rect{3, -2, 0.5F + i, 1.25F + i};
         }},
        {"nested at one corner, shrinking along a shared edge",
         [](int i) {
             return Rect{3, -2, 7.5F, static_cast<float>(kAreas - i)};
         }},
        {"widths up, heights down",
         [](int i) {
             return Rect{0, 0, 1.5F + i, static_cast<float>(kAreas - i)};
         }},
        {"heights up, widths down",
         [](int i) {
             return Rect{0, 0, static_cast<float>(kAreas - i), 1.5F + i};
         }},
        {"nested about one point",
         [](int i) {
             return Rect{-i / 2.0F, -i / 3.0F, 1.0F + i, 1.0F + i};
         }},
        {"corners along a row in one square, each reaching past the last",
         [](int i) {
             return Rect{static_cast<float>(i), 0, static_cast<float>(2 * kAreas - 2 * i), 4};
         }},
    };
    for (const auto& [name, shape] : shapes) {
        SCOPED_TRACE(name);
        index_ = {};
        listed_.clear();
        nextKey_ = 0;
        for (int i = 0; i < kAreas; ++i) {
            Add(shape(i));
        }
        // Odd turns remove entry i / 2, so turn 1 takes entry 0 and turn 599 takes entry 299. The
        // last lookups therefore meet an empty index, while i % kAreas has gone through the shapes
        // twice.
        for (int i = 0; i < 2 * kAreas; ++i) {
            if (i % 2 == 1) {
                index_.Remove(listed_[i / 2].first);
                listed_[i / 2].first = kRemoved;
            }
            const Rect area = shape(i % kAreas);
            for (const Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 1}, Vector2{-1, -1}}) {
                for (const Vector2 grown :
                     {Vector2{0, 0}, Vector2{0.5F, 0}, Vector2{0, -0.5F}, Vector2{1, 1}}) {
                    ASSERT_NO_FATAL_FAILURE(
                        ExpectFound(Rect::FromPositionSize(area.Min() + corner, area.Size() + grown)));
                }
            }
        }
    }
}
} // namespace
} // namespace Quarlow::G7::Scene
