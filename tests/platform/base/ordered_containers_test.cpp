/*
 * Checks containers that iterate by position and reuse the positions of removed entries, and the
 * hash that serves their keys. The order tests remove and add keys, then compare the whole
 * sequence. Others change a map during a loop or from the destructor of one of its own values. The
 * hash tests count collisions in a standard table and look up strings through views.
 */
#include "base/math/vector.h"
#include "base/ordered_map.h"
#include "base/ordered_set.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <unordered_set>

namespace Base {
namespace {

using testing::ElementsAre;

static_assert(std::ranges::forward_range<OrderedMap<int, int>>);

TEST(OrderedMap, NewEntryTakesThePositionFreedLast) {
    OrderedMap<std::string, int> map{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}};
    map.Remove("a");
    EXPECT_EQ(map.Take(std::string_view("c")), 3);

    // Positions 0 and 2 are free here, 2 freed last. The copy takes over that state: "e" fills 2,
    // "f" fills 0, and "g" finds none free and goes to the end. Setting "b" replaces the value in
    // place.
    auto copy = map;
    copy["e"] = 5;
    copy.Add("f", 6);
    copy.Set("g", 7);
    copy.Set("b", 0);
    EXPECT_THAT(copy.Keys(), ElementsAre("f", "b", "e", "d", "g"));
    EXPECT_THAT(copy.Values(), ElementsAre(6, 0, 5, 4, 7));
    EXPECT_THAT(map.Values(), ElementsAre(2, 4));
}

TEST(OrderedMap, StartsOverOnlyWhenCleared) {
    OrderedMap<int, int> map{{1, 0}, {2, 0}};
    map.Remove(1);
    map.Remove(2);
    // Removing every key does not reset the map: position 1 was freed last, so 3 goes there and 4
    // goes in front of it. Only Clear forgets the freed positions.
    map.Add(3, 0);
    map.Add(4, 0);
    EXPECT_THAT(map.Keys(), ElementsAre(4, 3));

    map.Remove(3);
    map.Clear();
    map.Add(5, 0);
    map.Add(6, 0);
    EXPECT_THAT(map.Keys(), ElementsAre(5, 6));
}

TEST(OrderedMap, RaisesForMissingAndRepeatedKeys) {
    OrderedMap<int, int> map{{1, 10}};
    EXPECT_THROW(map.At(2), KeyNotFound);
    EXPECT_THROW(map.Add(1, 11), DuplicateKey);
    EXPECT_FALSE(map.TryAdd(1, 12));
    EXPECT_EQ(map.At(1), 10);
}

TEST(OrderedMap, EntriesKeepTheirAddressAndLoopsSurviveChanges) {
    // The value type cannot be copied, so the map has to work without copying entries.
    OrderedMap<int, std::unique_ptr<int>> map;
    const auto* first = &map.Add(0, nullptr);
    // Entries added during the loop are visited by it: each adds the next key until 99, which
    // makes 100.
    for (const auto& [key, value] : map) {
        if (key < 99) {
            map.Add(key + 1, nullptr);
        }
    }
    EXPECT_EQ(map.Size(), 100u);
    EXPECT_EQ(map.Find(0), first);

    // Removing the entry being visited must not stop the loop from reaching the next one, and at
    // 50 Clear takes away everything still ahead, after which the loop has to end.
    for (const auto& [key, value] : map) {
        if (key == 50) {
            map.Clear();
        } else {
            map.Remove(key);
        }
    }
    EXPECT_TRUE(map.Empty());
}

TEST(OrderedMap, DyingValueMayUseTheMap) {
    OrderedMap<int, std::shared_ptr<void>> map;
    const auto addsWhenDestroyed = [&map](int key) {
        // A shared_ptr built from nullptr with a deleter still runs that deleter when the last
        // owner goes, so the map is changed in the middle of destroying a value.
        return std::shared_ptr<void>(nullptr, [&map, key](void*) { map.Add(key, nullptr); });
    };
    map.Add(1, addsWhenDestroyed(1));
    // The dying value adds key 1 again, which would raise DuplicateKey if its own entry were still
    // present.
    map.Remove(1);
    EXPECT_THAT(map.Keys(), ElementsAre(1));

    map.Set(1, addsWhenDestroyed(2));
    // Key 2 is added while Clear destroys the old value and must survive it.
    map.Clear();
    EXPECT_THAT(map.Keys(), ElementsAre(2));
}

TEST(OrderedSet, ReusesPositionsAndStartsOverWhenEmptied) {
    OrderedSet<int> set{1, 2};
    EXPECT_FALSE(set.Add(2));
    set.Remove(1);
    set.Add(3);
    EXPECT_THAT(set.Values(), ElementsAre(3, 2));

    set.Remove(3);
    set.Remove(2);
    // Unlike the map, a set emptied by Remove starts over. Otherwise 4 would take position 1,
    // freed last, and the order would be 5, 4.
    set.Add(4);
    set.Add(5);
    EXPECT_THAT(set.Values(), ElementsAre(4, 5));
}

/// The most keys in one bucket of a standard table, when the keys are every multiple of its bucket count: all
/// of them under a hash that is the number itself.
template <class Key>
std::size_t MostInABucket(const std::function<Key(std::size_t)>& multiple) {
    constexpr std::size_t kKeys = 4096;
    std::unordered_set<Key, KeyHash<Key>> keys;
    // Reserving first fixes the bucket count that the keys are built from. A rehash during the
    // inserts would spoil the pattern, which the check after the loop rules out.
    keys.reserve(kKeys);
    const std::size_t buckets = keys.bucket_count();
    for (std::size_t i = 0; i < kKeys; ++i) {
        keys.insert(multiple(i * buckets));
    }
    EXPECT_EQ(keys.bucket_count(), buckets);
    std::size_t most = 0;
    for (std::size_t bucket = 0; bucket < buckets; ++bucket) {
        most = std::max(most, keys.bucket_size(bucket));
    }
    return most;
}

TEST(KeyHash, SpreadsNumbersAndCellsThatAHashOfTheirValueWouldHeapUp) {
    EXPECT_LT(MostInABucket<int>([](std::size_t n) { return static_cast<int>(n); }), 16u);
    EXPECT_LT(MostInABucket<std::int64_t>([](std::size_t n) { return -static_cast<std::int64_t>(n); }), 16u);
    // Each axis is varied alone, so a hash that mixes only one of the coordinates well fails one
    // of the two cases.
    EXPECT_LT(MostInABucket<Vector2Int>([](std::size_t n) {
                  return Vector2Int{0, static_cast<int>(n)};
              }),
              16u);
    EXPECT_LT(MostInABucket<Vector2Int>([](std::size_t n) {
                  return Vector2Int{static_cast<int>(n), 0};
              }),
              16u);
}

TEST(KeyHash, FindsATextByItsView) {
    OrderedMap<std::string, int> map{{"north", 1}, {std::string(300, 'x'), 2}};
    // Lookup by view works only if both forms of the same text hash alike.
    EXPECT_EQ(KeyHash<std::string>{}("north"), KeyHash<std::string>{}(std::string("north")));
    EXPECT_EQ(map.At(std::string_view(std::string(300, 'x'))), 2);
    EXPECT_FALSE(map.Contains(std::string_view("nort")));
}

} // namespace
} // namespace Base
