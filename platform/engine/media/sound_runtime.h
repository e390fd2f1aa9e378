#pragma once

#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace Engine {

/// The sound set-up of a stage of the application. When it wakes it reads its configuration file and loads
/// its cue sheets, which stay until it is shut down or destroyed. Sounds play without one too.
class SoundRuntime final : public Component {
public:
    static Description<SoundRuntime> Describe();

    /// Removes the sheets that it loaded.
    void Shutdown();

private:
    struct SheetFiles {
        static Description<SheetFiles> Describe();

        std::string name;
        std::string acbFile;
        std::string awbFile;
    };

    void OnWake() override;
    void OnDestroy() override { Shutdown(); }

    std::string acfFile_;
    std::vector<SheetFiles> cueSheets_;
    std::vector<std::string> loaded_;
};

} // namespace Engine
