#include "base/pruning_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Base {
namespace {

/// Each entry is the number of the addition that made it; `ended` says which have ended by now.
struct Pruned {
    std::vector<int> list;
    std::vector<bool> ended;
    std::size_t looks = 0;

    void Add() {
        const int number = static_cast<int>(ended.size());
        ended.push_back(false);
        PushPruning(list, number, [this](int each) -> bool {
            ++looks;
            return ended[each];
        });
    }
};

TEST(PushPruning, LooksAtEachEntryAFewTimesWhateverStaysAlive) {
    constexpr int kAdditions = 20'000;
    // All alive; every other one ending at once; each ending as the next comes, the shape that would make a
    // pass at each addition look at all the others.
    for (const int pattern : {0, 1, 2}) {
        Pruned pruned;
        for (int i = 0; i < kAdditions; ++i) {
            pruned.Add();
            if (pattern == 1 && i % 2 == 1) {
                pruned.ended[i] = true;
            } else if (pattern == 2 && i > 0) {
                pruned.ended[i - 1] = true;
            }
        }
        EXPECT_LE(pruned.looks, std::size_t{4} * kAdditions) << "pattern " << pattern;
        const std::size_t mostAlive = pattern == 0 ? kAdditions : pattern == 1 ? kAdditions / 2 + 1 : 1;
        EXPECT_LE(pruned.list.size(), std::max<std::size_t>(2 * mostAlive, 8)) << "pattern " << pattern;
    }
}

TEST(PushPruning, KeepsTheLiveOnesInTheirOrder) {
    Pruned pruned;
    for (int i = 0; i < 100; ++i) {
        pruned.Add();
        pruned.ended[i] = i % 3 != 0;
    }
    std::vector<int> alive;
    for (const int each : pruned.list) {
        if (!pruned.ended[each]) {
            alive.push_back(each);
        }
    }
    ASSERT_EQ(alive.size(), 34U);
    for (std::size_t i = 0; i < alive.size(); ++i) {
        EXPECT_EQ(alive[i], static_cast<int>(3 * i));
    }
}

} // namespace
} // namespace Base
