#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

/// A set of layers, one bit each.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~std::uint32_t{0}}; }
    /// Only the low five bits of a layer number count.
    static constexpr LayerMask Of(int layer) { return {std::uint32_t{1} << (layer & 31)}; }
    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }

    friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return {a.bits | b.bits}; }
    friend constexpr LayerMask operator&(LayerMask a, LayerMask b) { return {a.bits & b.bits}; }
    friend constexpr LayerMask operator~(LayerMask a) { return {~a.bits}; }
    friend constexpr bool operator==(LayerMask, LayerMask) = default;
};

/// The names of the layers. "Default" (0), "Ignore Raycast" (2), "Water" (4) and "UI" (5) are built in;
/// the application package names the rest.
class Layers {
public:
    static constexpr int kCount = 32;

    /// These raise `IndexOutOfRange` for a number that is no layer.
    static void SetName(int layer, std::string name);
    static const std::string& Name(int layer);

    /// -1 when no layer has that name.
    static int Find(std::string_view name);
    /// Unknown names add nothing.
    static LayerMask Mask(std::initializer_list<std::string_view> names);
};

} // namespace Engine
