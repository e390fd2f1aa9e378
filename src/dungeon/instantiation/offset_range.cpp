/*
 * Maps a wall shape code to the part of the cell where grass may stand, and turns steps within
 * that part into a world offset.
 */
#include "dungeon/instantiation/offset_range.h"

#include "base/format.h"
#include "scene/maps/grid_space.h"

namespace Quarlow::G7::Scene::Map::Instantiation {
namespace {

constexpr float kX = kGridWidth / 2;
constexpr float kY = kGridHeight / 2;

// clang-format off
constexpr std::pair<int, OffsetRange> kTileRanges[] = {
    {0,  {-kX, -kY, kX, kY}},
    {1,  {  0,   0, kX, kY}}, {2,  {-kX,   0, kX, kY}}, {3, {-kX,   0, 0, kY}},
    {4,  {  0, -kY, kX, kY}}, {5,  {-kX, -kY, kX, kY}}, {6, {-kX, -kY, 0, kY}},
    {7,  {  0, -kY, kX,  0}}, {8,  {-kX, -kY, kX,  0}}, {9, {-kX, -kY, 0,  0}},
    {11, {  0,   0, kX, kY}}, {17, {-kX,   0,  0, kY}},
    {15, {  0, -kY, kX,  0}}, {16, {-kX, -kY,  0,  0}},
};
// clang-format on

} // namespace

// Codes 11, 15, 16 and 17 share the quarters of 7's row and 1's: 11 equals 1, 17 equals 3, 15
// equals 7 and 16 equals 9.
OffsetRange OffsetRange::Of(int code) {
    for (const auto& [key, range] : kTileRanges) {
        if (key == code) {
            return range;
        }
    }
    throw KeyNotFound(Format("{0} is no wall shape code", code));
}

Vector3 OffsetRange::At(int xStep, int yStep) const {
    const auto along = [](float from, float to, int step) {
        return from + (to - from) * static_cast<float>(step) / kSteps;
    };
    // Rows run towards negative z, hence the sign. For code 1, steps (5, 5) give (kX / 2, 0, -kY /
    // 2).
    return {along(xmin, xmax, xStep), 0, -along(ymin, ymax, yStep)};
}

} // namespace Quarlow::G7::Scene::Map::Instantiation
