#pragma once

#include "timeline/story/side_walker.h"

namespace Quarlow::G7::MagicForestScene {

/// Walks until it reaches `maxXPos`, and then hands over to its director.
class MagicforestScenePlayerMove final : public SideWalker {
public:
    static Description<MagicforestScenePlayerMove> Describe();

private:
    void OnLateFrame() override;
};

} // namespace Quarlow::G7::MagicForestScene
