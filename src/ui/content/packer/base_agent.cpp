/*
 * Combines textures into one atlas and tells images which part of it to show. `GenerateAtlas`
 * collects the sizes, has them packed and then rendered, and keeps the entries in the order of the
 * textures, which `GetUV` and `SetRawImage` rely on.
 */
#include "ui/content/packer/base_agent.h"

#include "engine/toolkit/canvas/raw_image.h"
#include "ui/content/packer/packer_core.h"

#include <algorithm>

namespace Quarlow::RuntimeTexturePacker {
namespace {

Rect PixelRect(const SpriteInfo& entry) {
    return Rect::FromPositionSize(ToVector2(entry.pos), ToVector2(entry.size));
}

} // namespace

std::optional<BaseAgent> BaseAgent::GenerateAtlas(std::span<const Ref<Engine::Texture>> textures) {
    BaseAgent agent;
    for (const Ref<Engine::Texture> texture : textures) {
        if (!texture) {
            return std::nullopt;
        }
        agent.spriteInfoList_.push_back({.size = {texture->Width(), texture->Height()}});
    }
    const std::optional<Vector2Int> size = NextFitBinPacking::Pack(agent.spriteInfoList_, kMaxHeight);
    // The packer limits the height only, so the width is checked here, before a texture of that
    // size is made.
    if (!size || size->x > Engine::Image::kMaxSize) {
        return std::nullopt;
    }
    agent.resultSize_ = *size;
    agent.rt_ = PackerCore::Render(*size, agent.spriteInfoList_, textures);
    return agent;
}

std::vector<Rect> BaseAgent::GetUVRects() const {
    std::vector<Rect> rects(spriteInfoList_.size());
    std::ranges::transform(spriteInfoList_, rects.begin(), PixelRect);
    return rects;
}

Rect BaseAgent::GetUV(int index) const {
    const Rect pixels = PixelRect(At(spriteInfoList_, index));
    const Vector2 whole = ToVector2(resultSize_);
    // An entry at x 10 that is 100 wide, in an atlas 200 wide, gives an x of 0.05 and a width of
    // 0.5.
    return {pixels.x / whole.x, pixels.y / whole.y, pixels.width / whole.x, pixels.height / whole.y};
}

void BaseAgent::SetRawImage(std::span<const Ref<Engine::RawImage>> rawImages) const {
    for (int i = 0; i < SpriteCount() && i < std::ssize(rawImages); ++i) {
        if (Engine::RawImage* image = rawImages[i].Get()) {
            image->uvRect = GetUV(i);
            image->texture = rt_;
        }
    }
}

void BaseAgent::Release(bool justReleaseRTRef) {
    if (rt_ && !justReleaseRTRef) {
        rt_->DiscardContents();
    }
    rt_ = nullptr;
    // `resultSize_` keeps its old value; without entries, `GetUV` raises before it reads it.
    spriteInfoList_.clear();
}

} // namespace Quarlow::RuntimeTexturePacker
