#pragma once

#include "core/vocabulary.h"
#include "engine/toolkit/canvas/graphic.h"

namespace Quarlow {

/// A rectangle that takes touches and draws nothing.
class WindowMask : public Engine::Graphic {
public:
    static Description<WindowMask> Describe();
};

} // namespace Quarlow
