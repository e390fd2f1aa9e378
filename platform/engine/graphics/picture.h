#pragma once

#include "base/math/matrix.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sampling.h"

#include <memory>
#include <tuple>

namespace Engine {

/// What a texture or the screen shows: pixels, or the draws that give them when somebody asks. Whoever shares
/// one leaves it as it is, so a copy between textures costs a pointer. Main thread only.
class Picture {
public:
    /// A texture that is drawn into itself frame after frame would keep all of its past. What lies behind
    /// more pictures than this is left out.
    static constexpr int kMaxNesting = 32;

    /// A `Quad` that no longer depends on any asset.
    struct Stroke {
        /// Sorting layer, sorting order and view-space z.
        std::tuple<int, int, float> order;
        std::array<Vector3, 4> corners;
        std::array<Vector2, 4> uv;
        Color color;
        /// Null is white.
        std::shared_ptr<Picture> texture;
        FilterMode filterMode;
        WrapMode wrapMode;
    };

    /// What strokes are drawn onto, and how they get there.
    struct Ground {
        int width = 1;
        int height = 1;
        Color color = Color::Clear();
        /// Stretched over the picture, in place of the colour.
        std::shared_ptr<Picture> underlay;
        Matrix4x4 worldToClip;
    };

    Picture() = default;
    explicit Picture(Image pixels) : pixels_(std::move(pixels)) {}

    /// A picture to add strokes to. It reuses one that nobody holds any more, so steady frames allocate
    /// nothing.
    static std::shared_ptr<Picture> Begin(Ground ground);
    void Add(Stroke stroke);

    /// Rasterises the strokes on the first call.
    Image& Pixels();
    /// A copy at that size. A null picture is transparent.
    static Image Read(const std::shared_ptr<Picture>& picture, int width, int height);

    /// Its pixels and draws, without the pictures that they show.
    std::size_t HeldBytes() const;

private:
    /// Whether this picture may build on the other.
    bool Nest(const Picture& other);
    void ForgetDraws();

    std::optional<Image> pixels_;
    Ground ground_;
    std::vector<Stroke> strokes_;
    int nesting_ = 0;
};

} // namespace Engine
