/*
 * Keeps volume and pause state by category number in one map shared by the whole program; asking
 * about an unknown number creates its entry, with volume 1 and not paused.
 */
#include "engine/media/sound_categories.h"

#include "base/keyed_hash.h"

#include <optional>
#include <unordered_map>

namespace Engine {
namespace {

struct Category {
    std::optional<float> volume;
    float defaultVolume = 1;
    bool paused = false;
};

std::unordered_map<int, Category, Base::KeyHash<int>> categories;

} // namespace

float SoundCategories::Volume(int category) {
    const Category& found = categories[category];
    // A set volume wins whatever the order: default 0.5, volume 0.8, then default 0.3 still gives
    // 0.8.
    return found.volume.value_or(found.defaultVolume);
}

void SoundCategories::SetVolume(int category, float volume) {
    categories[category].volume = volume;
}

void SoundCategories::SetDefaultVolume(int category, float volume) {
    categories[category].defaultVolume = volume;
}

bool SoundCategories::IsPaused(int category) {
    return categories[category].paused;
}

void SoundCategories::SetPaused(int category, bool paused) {
    categories[category].paused = paused;
}

} // namespace Engine
