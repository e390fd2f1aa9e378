#pragma once

namespace Engine {

/// What holds for all the cues of a category, which is any number that a cue names. Main thread only.
class SoundCategories {
public:
    /// Only stored; 1 at first.
    static float Volume(int category);
    static void SetVolume(int category, float volume);
    /// Counts only while no volume is set, so that loading a configuration does not undo a player's choice.
    static void SetDefaultVolume(int category, float volume);

    static bool IsPaused(int category);
    /// Also holds back the cues that start later.
    static void SetPaused(int category, bool paused);
};

} // namespace Engine
