#pragma once

#include "support/ratio.h"

#include <string>
#include <utility>
#include <vector>

/// Every reader of outside input, fed its worst shape at one and at a hundred times the bytes. Each area's
/// file registers a benchmark per reader that takes the multiple as its argument:
///
///     BENCHMARK(ParseTileMap)->Arg(Readers::kOnce)->Arg(Readers::kHundred);
///
/// and lists its ratios in a function that `main` calls. A reader whose cost follows its bytes has the ratio
/// 100; the goal is 150.
///
/// Give a base size whose hundredfold input the reader holds in a few megabytes. Past the processor's caches
/// each lookup of a hash index waits for memory, so a table of 100,000 keys costs more a key than one of
/// 1,000 whatever reads it: a plain `std::unordered_map` of such texts measures some 350 between the two, and
/// a JSON object some 150, where 100 and 10,000 give 100 to 110. That growth is the machine's, not the
/// reader's, while one that costs by the shape of its input shows at any base size.
namespace Readers {

inline constexpr int kOnce = 1;
inline constexpr int kHundred = 100;
inline constexpr double kGoal = 150;

/// "Name/100" against "Name/1".
inline Bench::Ratio Growth(std::string title, const std::string& benchmark) {
    return {std::move(title), benchmark + "/100", benchmark + "/1", kGoal};
}

/// The ratios of each area, one function a file.
std::vector<Bench::Ratio> TextRatios();
std::vector<Bench::Ratio> UpdateRatios();
std::vector<Bench::Ratio> RemovalRatios();
std::vector<Bench::Ratio> TimelineRatios();
std::vector<Bench::Ratio> SceneRatios();
std::vector<Bench::Ratio> AnswerRatios();
std::vector<Bench::Ratio> SearchRatios();
std::vector<Bench::Ratio> NavigationRatios();
std::vector<Bench::Ratio> ScriptRatios();
std::vector<Bench::Ratio> HierarchyRatios();
std::vector<Bench::Ratio> ImageRatios();
std::vector<Bench::Ratio> DungeonRatios();

} // namespace Readers
