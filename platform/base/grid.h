#pragma once

#include "base/math/vector.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Base {

/// The most cells a grid may have, 2048 x 2048: sizes come from files.
inline constexpr int kMaxGridSide = 2048;
inline constexpr std::int64_t kMaxGridCells = std::int64_t{kMaxGridSide} * kMaxGridSide;

/// Raises `ArgumentOutOfRange` for a negative size, and for one beyond `kMaxGridCells`.
std::size_t CheckedCellCount(int width, int height);
[[noreturn]] void ThrowOutsideGrid(Vector2Int cell, int width, int height);

/// A rectangle of cells, addressed (x, y). An address outside it raises `IndexOutOfRange`.
template <class T>
class Grid {
public:
    Grid() = default;
    Grid(int width, int height, const T& value = T())
        : cells_(CheckedCellCount(width, height), Cell{value}), width_(width), height_(height) {}

    /// A grid whose cells are `make(Vector2Int)`.
    template <class Make>
    static Grid Generate(int width, int height, Make make) {
        Grid grid(width, height);
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y) {
                grid(x, y) = make(Vector2Int{x, y});
            }
        }
        return grid;
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(Vector2Int cell) const {
        return cell.x >= 0 && cell.x < width_ && cell.y >= 0 && cell.y < height_;
    }

    T& operator[](Vector2Int cell) { return cells_[IndexOf(cell)].value; }
    const T& operator[](Vector2Int cell) const { return cells_[IndexOf(cell)].value; }
    T& operator()(int x, int y) { return (*this)[{x, y}]; }
    const T& operator()(int x, int y) const { return (*this)[{x, y}]; }

private:
    /// Wrapped, so that a grid of flags has real references too.
    struct Cell {
        T value;
    };

    std::size_t IndexOf(Vector2Int cell) const {
        if (!Contains(cell)) [[unlikely]] {
            ThrowOutsideGrid(cell, width_, height_);
        }
        return static_cast<std::size_t>(cell.x) * static_cast<std::size_t>(height_) +
               static_cast<std::size_t>(cell.y);
    }

    std::vector<Cell> cells_;
    int width_ = 0;
    int height_ = 0;
};

} // namespace Base
