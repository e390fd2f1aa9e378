#pragma once

namespace Engine {

enum class ShadowQuality { Disable, HardOnly, All };
enum class ShadowResolution { Low, Medium, High, VeryHigh };
enum class ShadowProjection { CloseFit, StableFit };

/// Only stored. Main thread only.
struct QualitySettings {
    static inline int pixelLightCount = 4;
    static inline ShadowQuality shadows = ShadowQuality::All;
    static inline ShadowResolution shadowResolution = ShadowResolution::Medium;
    static inline ShadowProjection shadowProjection = ShadowProjection::StableFit;
    /// World units from the camera.
    static inline float shadowDistance = 40;
};

} // namespace Engine
