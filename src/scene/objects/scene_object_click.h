#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace Quarlow::G7::Scene {

/// Marks a clickable object, and carries the values that the scripts' click handling reads.
class SceneObjectClick : public Component {
public:
    static Description<SceneObjectClick> Describe();

    std::string sceneName;
    int intData = 0;
    int intData2 = 0;
    std::string stringData;
};

} // namespace Quarlow::G7::Scene
