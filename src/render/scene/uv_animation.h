#pragma once

#include "render/scene/material_driver.h"

namespace Quarlow::G7::Render::ShaderCommon {

/// Scrolls the main texture of its material.
class UVAnimation final : public Quarlow::Render::MaterialDriver {
public:
    static Description<UVAnimation> Describe();

    static Ref<UVAnimation> GetUVAnimation(const SceneObject& object);
    static Ref<UVAnimation> GetUVAnimation(const Transform& transform);
    /// Those of the object and its active descendants.
    static std::vector<Ref<UVAnimation>> GetUVAnimationsInChildren(const Transform& transform);

    /// These skip the ones that are gone.
    static void PauseAll(const std::vector<Ref<UVAnimation>>& animations);
    static void ResumeAll(const std::vector<Ref<UVAnimation>>& animations);

    void Pause() { paused_ = true; }
    void Resume() { paused_ = false; }
    void SetUVSpeed(float x, float y) { uvSpeed = {x, y}; }

    /// Texture sizes per second.
    Vector2 uvSpeed = Vector2::One();

private:
    void OnFrame() override;

    Vector2 currentUVOffset_;
    bool paused_ = false;
};

} // namespace Quarlow::G7::Render::ShaderCommon
