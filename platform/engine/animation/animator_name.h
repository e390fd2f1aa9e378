#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// The hash by which animators know a parameter or state: 32-bit FNV-1a, the same in every run.
constexpr int StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261U;
    for (const char character : name) {
        hash = (hash ^ static_cast<unsigned char>(character)) * 16777619U;
    }
    return static_cast<int>(hash);
}

/// An argument that picks a parameter or state, by its name or by the hash of that. Not to be stored.
struct AnimatorName {
    constexpr AnimatorName(int hash) : hash(hash) {}
    template <std::convertible_to<std::string_view> Text>
    constexpr AnimatorName(const Text& name) : hash(StringToHash(name)), text(name) {}

    std::string ToString() const { return text.empty() ? std::to_string(hash) : std::string(text); }

    int hash;
    /// Empty when only the hash is known.
    std::string_view text;
};

} // namespace Engine
