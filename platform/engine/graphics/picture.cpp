/*
 * Records draws as strokes and rasterises them when somebody first asks for pixels. Begin takes an
 * idle picture from a shared list or adds one, Add collects strokes, and Pixels paints them in
 * order over the ground. Painting asks the underlay and the textures for their own pixels, so it
 * recurses, and Nest bounds the depth. All strokes must be added before the first call of Pixels,
 * since later calls return the finished image.
 */
#include "engine/graphics/picture.h"

#include "base/immortal.h"
#include "engine/graphics/rasteriser.h"

#include <algorithm>

namespace Engine {
namespace {

struct DrawnPictures {
    std::vector<std::shared_ptr<Picture>> all;
};

bool IsInsideTexture(Vector2 uv) {
    return uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1;
}

void Paint(Image& target, const Picture::Stroke& stroke, const Matrix4x4& worldToClip) {
    std::array<ClipVertex, 4> quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        quad[i] = {worldToClip * ToVector4(stroke.corners[i], 1), stroke.uv[i]};
    }
    // Filtering would otherwise bleed the far edge into a texture that is shown just once.
    const bool shownOnce = std::ranges::all_of(stroke.uv, IsInsideTexture);
    Rasterise(target, quad,
              {stroke.color, stroke.texture ? &stroke.texture->Pixels() : nullptr, stroke.filterMode,
               shownOnce ? WrapMode::Clamp : stroke.wrapMode});
}

} // namespace

std::shared_ptr<Picture> Picture::Begin(Ground ground) {
    std::vector<std::shared_ptr<Picture>>& all = Immortal<DrawnPictures>().all;
    std::shared_ptr<Picture> picture;
    for (const std::shared_ptr<Picture>& candidate : all) {
        // Only the list itself holds this one. Every idle picture is emptied, not just the one to
        // be reused, so that it frees its pixels and lets go of the pictures it shows.
        if (candidate.use_count() == 1) {
            candidate->ForgetDraws();
            candidate->pixels_.reset();
            if (!picture) {
                picture = candidate;
            }
        }
    }
    if (!picture) {
        picture = all.emplace_back(std::make_shared<Picture>());
    }
    // An underlay that is nested too deeply is dropped, and the ground colour shows instead.
    if (ground.underlay && !picture->Nest(*ground.underlay)) {
        ground.underlay.reset();
    }
    picture->ground_ = std::move(ground);
    return picture;
}

void Picture::Add(Stroke stroke) {
    // A stroke whose texture is nested too deeply is left out altogether.
    if (!stroke.texture || Nest(*stroke.texture)) {
        strokes_.push_back(std::move(stroke));
    }
}

Image& Picture::Pixels() {
    if (!pixels_) {
        Image image = ground_.underlay ? Read(ground_.underlay, ground_.width, ground_.height)
                                       : Image(ground_.width, ground_.height, ToColor32(ground_.color));
        // Stable, because strokes of one group have equal keys and must stay in the order of
        // adding.
        std::ranges::stable_sort(strokes_, {}, &Stroke::order);
        for (const Stroke& stroke : strokes_) {
            Paint(image, stroke, ground_.worldToClip);
        }
        pixels_ = std::move(image);
        // The pixels now stand alone, so the textures and the underlay can be released, and
        // nesting starts again at 0.
        ForgetDraws();
    }
    return *pixels_;
}

Image Picture::Read(const std::shared_ptr<Picture>& picture, int width, int height) {
    return picture ? picture->Pixels().Resized(width, height) : Image(width, height);
}

std::size_t Picture::HeldBytes() const {
    // Counts capacity, because clearing the strokes keeps their memory for the next use.
    return (pixels_ ? pixels_->Pixels().size_bytes() : 0) + strokes_.capacity() * sizeof(Stroke);
}

bool Picture::Nest(const Picture& other) {
    if (other.nesting_ >= kMaxNesting) {
        return false;
    }
    // One more than the deepest picture below: building on depths 2 and 5 gives 6.
    nesting_ = std::max(nesting_, other.nesting_ + 1);
    return true;
}

void Picture::ForgetDraws() {
    strokes_.clear();
    ground_.underlay.reset();
    nesting_ = 0;
}

} // namespace Engine
