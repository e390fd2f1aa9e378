#pragma once

#include "base/math/rect.h"
#include "engine/graphics/render_texture.h"
#include "ui/content/packer/next_fit_bin_packing.h"

#include <vector>

namespace Engine {
class RawImage;
}

namespace Quarlow::RuntimeTexturePacker {

/// An atlas and its layout. Entry i is the place of texture i.
class BaseAgent {
public:
    static constexpr int kMaxHeight = 2048;

    /// Lays the textures out and draws them; the atlas does not need them afterwards. Absent when there are
    /// none, when one is missing, or when they do not fit.
    static std::optional<BaseAgent> GenerateAtlas(std::span<const Ref<Engine::Texture>> textures);

    int SpriteCount() const { return static_cast<int>(spriteInfoList_.size()); }
    /// In pixels.
    std::vector<Rect> GetUVRects() const;
    /// In fractions of the atlas. Raises `IndexOutOfRange`.
    Rect GetUV(int index) const;
    /// Has image i show entry i. Null images, and those beyond the entries, are left out.
    void SetRawImage(std::span<const Ref<Engine::RawImage>> rawImages) const;

    /// Leaves it without entries. The images that show the atlas go blank, unless only the reference is
    /// dropped.
    void Release(bool justReleaseRTRef);

private:
    BaseAgent() = default;

    std::vector<SpriteInfo> spriteInfoList_;
    AssetRef<Engine::RenderTexture> rt_;
    Vector2Int resultSize_;
};

} // namespace Quarlow::RuntimeTexturePacker
