#pragma once

#include "engine/graphics/render_texture.h"

namespace Engine {

/// The temporary render textures. The pool keeps a texture alive while it is out, so a `Ref` is enough to
/// hold one. Main thread only.
class TexturePool {
public:
    /// A texture that nobody has asked for in this many frames is dropped.
    static constexpr int kIdleFrames = 15;

    /// An empty, unnamed texture with bilinear filtering. Raises `ArgumentError` for a size outside 1 to
    /// `Image::kMaxSize`.
    static Ref<RenderTexture> Take(const RenderTextureDescriptor& descriptor);
    /// Discards the texture's contents. Null or destroyed is ignored; a texture that is not out, as on a
    /// second return, is an error in the engine log.
    static void GiveBack(Ref<RenderTexture> texture);

    static int OutCount();
    /// The textures that are out and those that wait.
    static int Size();

    /// Once a frame.
    static void DropIdle();
};

/// A texture of the pool that is given back when this is destroyed or assigned to.
class PooledTexture {
public:
    PooledTexture() = default;
    explicit PooledTexture(const RenderTextureDescriptor& descriptor)
        : texture_(TexturePool::Take(descriptor)) {}
    PooledTexture(PooledTexture&& other) noexcept : texture_(other.Detach()) {}
    PooledTexture& operator=(PooledTexture other) noexcept {
        std::swap(texture_, other.texture_);
        return *this;
    }
    ~PooledTexture() { TexturePool::GiveBack(texture_); }

    Ref<RenderTexture> Get() const { return texture_; }
    RenderTexture& operator*() const { return *texture_; }
    RenderTexture* operator->() const { return texture_.operator->(); }
    explicit operator bool() const { return static_cast<bool>(texture_); }

    /// Leaves giving it back to the caller.
    Ref<RenderTexture> Detach() { return std::exchange(texture_, {}); }

private:
    Ref<RenderTexture> texture_;
};

} // namespace Engine
