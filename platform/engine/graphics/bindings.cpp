/*
 * Exposes cameras, textures, sprites, materials and screen captures to Lua. Each binding function
 * fills the registry that it is given, and `BindGraphics` runs them all. Most entries name a C++
 * member directly; a lambda stands where the script's form differs from it, as with an optional
 * argument, a signed mask or a second overload. The converter lets a script give either a name or
 * a number where a bound function takes a property id.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/graphics/registration.h"
#include "engine/graphics/screen_capture.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture_pool.h"
#include "lua/registry.h"

/// A property's name, or its id.
template <>
struct Scripting::Converter<Engine::PropertyId> {
    // Has to accept just what `Read` can handle, since that reads whatever is no integer as text.
    static bool Is(lua_State* state, int index) {
        return Converter<int>::Is(state, index) || Converter<std::string>::Is(state, index);
    }
    static Engine::PropertyId Read(lua_State* state, int index) {
        // Integers are tried first, so a value that passes as one is taken as an id and not as a
        // name.
        if (Converter<int>::Is(state, index)) {
            return Converter<int>::Read(state, index);
        }
        return Converter<std::string_view>::Read(state, index);
    }
};

namespace Engine {
namespace {

using Scripting::Registry;

void BindCamera(Registry& registry) {
    registry.Enum<CameraClearFlags>("Engine.CameraClearFlags");
    registry.Enum<DepthTextureMode>("Engine.DepthTextureMode");

    // Properties bound with a getter alone, such as the pixel size, cannot be set from a script.
    // The mask goes through a cast both ways: all 32 bits set read as -1, and writing -1 sets them
    // all again. As the setter takes 64 bits, 4294967295 means the same; bits above the lowest 32
    // are dropped. The two ray methods have a second form for a `Vector3`, whose z is ignored.
    registry.Class<Camera>("Engine.Camera")
        .StaticProperty<&Camera::Main>("main")
        .StaticProperty<&Camera::Current>("current")
        .Field<&Camera::orthographic>("orthographic")
        .Field<&Camera::orthographicSize>("orthographicSize")
        .Field<&Camera::fieldOfView>("fieldOfView")
        .Field<&Camera::nearClipPlane>("nearClipPlane")
        .Field<&Camera::farClipPlane>("farClipPlane")
        .Field<&Camera::depth>("depth")
        .Field<&Camera::clearFlags>("clearFlags")
        .Field<&Camera::backgroundColor>("backgroundColor")
        .Field<&Camera::depthTextureMode>("depthTextureMode")
        .Field<&Camera::allowMsaa>("allowMsaa")
        // Signed, so that -1 is every layer, as in content.
        .Property(
            "cullingMask", [](Camera& self) { return static_cast<std::int32_t>(self.cullingMask.bits); },
            [](Camera& self, std::int64_t bits) { self.cullingMask = {static_cast<std::uint32_t>(bits)}; })
        .Property<&Camera::TargetTexture, &Camera::SetTargetTexture>("targetTexture")
        .Property<&Camera::PixelWidth>("pixelWidth")
        .Property<&Camera::PixelHeight>("pixelHeight")
        .Property<&Camera::Aspect, &Camera::SetAspect>("aspect")
        .Method<&Camera::ResetAspect>("ResetAspect")
        .Method<&Camera::CopyLensFrom>("CopyLensFrom")
        .Method<&Camera::Render>("Render")
        .Method<&Camera::WorldToViewportPoint>("WorldToViewportPoint")
        .Method<&Camera::WorldToScreenPoint>("WorldToScreenPoint")
        .Method<&Camera::ViewportToWorldPoint>("ViewportToWorldPoint")
        .Method<&Camera::ViewportToScreenPoint>("ViewportToScreenPoint")
        .Method<&Camera::ScreenToWorldPoint>("ScreenToWorldPoint")
        .Method<&Camera::ScreenToViewportPoint>("ScreenToViewportPoint")
        .Method<&Camera::ViewportPointToRay>("ViewportPointToRay")
        .Method("ViewportPointToRay",
                [](Camera& self, Vector3 point) { return self.ViewportPointToRay(point.Xy()); })
        .Method<&Camera::ScreenPointToRay>("ScreenPointToRay")
        .Method("ScreenPointToRay",
                [](Camera& self, Vector3 point) { return self.ScreenPointToRay(point.Xy()); });
}

// Shared by the constructor and `GetTemporary`, so that both treat a missing depth alike: 256 and
// 128 alone give a 256 by 128 texture with 0 depth bits.
RenderTextureDescriptor Descriptor(int width, int height, std::optional<int> depthBits) {
    return {width, height, depthBits.value_or(0)};
}

void BindTextures(Registry& registry) {
    registry.Enum<FilterMode>("Engine.FilterMode");
    registry.Enum<WrapMode>("Engine.WrapMode");

    // The size can only be read, while the filter and wrap modes are bound as plain fields.
    registry.Class<Texture>("Engine.Texture")
        .Property<&Texture::Width>("width")
        .Property<&Texture::Height>("height")
        .Field<&Texture::filterMode>("filterMode")
        .Field<&Texture::wrapMode>("wrapMode")
        .Method<&Texture::EncodePng>("EncodePng");

    registry.Class<Texture2D>("Engine.Texture2D").Method<&Texture2D::GetPixel>("GetPixel");

    // A script gets one in two ways: the constructor makes a new asset, while `GetTemporary` takes
    // one from the pool, to be handed back with `ReleaseTemporary`. `Release` is something else:
    // it discards the contents and does not return the texture to the pool.
    registry.Class<RenderTexture>("Engine.RenderTexture")
        .Constructor([](int width, int height, std::optional<int> depthBits) {
            return MakeAsset<RenderTexture>(Descriptor(width, height, depthBits));
        })
        .Static("GetTemporary",
                [](int width, int height, std::optional<int> depthBits) {
                    return TexturePool::Take(Descriptor(width, height, depthBits));
                })
        .Static<&TexturePool::GiveBack>("ReleaseTemporary")
        .Property("depth", [](RenderTexture& self) { return self.Descriptor().depthBits; })
        .Method<&RenderTexture::DiscardContents>("Release");

    registry.Class<Sprite>("Engine.Sprite")
        .Property<&Sprite::GetTexture>("texture")
        .Property<&Sprite::PixelRect>("rect");

    // Bound by name alone, with no C++ type behind it, so it offers static functions and no
    // instances.
    registry.Class("Engine.ScreenCapture")
        .Static<&ScreenCapture::CaptureToFile>("CaptureToFile")
        .Static<&ScreenCapture::CaptureToTexture>("CaptureToTexture");
}

void BindMaterial(Registry& registry) {
    // `PropertyToId` lets a script look a name up once and then pass the number, which the
    // converter above accepts in its place.
    registry.Class<Shader>("Engine.Shader")
        .Static<&Shader::Find>("Find")
        .Static<&Shader::PropertyToId>("PropertyToId");

    // The argument's type picks the constructor: a shader starts a new material, and a material is
    // copied. The keyword list has no setter; a script changes it through `EnableKeyword` and
    // `DisableKeyword`.
    registry.Class<Material>("Engine.Material")
        .Constructor([](Shader& shader) { return MakeAsset<Material>(&shader); })
        .Constructor([](Material& source) { return source.Copy(); })
        .Property<&Material::GetShader, &Material::SetShader>("shader")
        .Property<&Material::MainColor, &Material::SetMainColor>("color")
        .Property<&Material::MainTexture, &Material::SetMainTexture>("mainTexture")
        .Property<&Material::Keywords>("keywords")
        .Method<&Material::HasProperty>("HasProperty")
        .Method<&Material::GetFloat>("GetFloat")
        .Method<&Material::SetFloat>("SetFloat")
        .Method<&Material::GetInt>("GetInt")
        .Method<&Material::SetInt>("SetInt")
        .Method<&Material::GetVector>("GetVector")
        .Method<&Material::SetVector>("SetVector")
        .Method<&Material::GetColor>("GetColor")
        .Method<&Material::SetColor>("SetColor")
        .Method<&Material::GetTexture>("GetTexture")
        .Method<&Material::SetTexture>("SetTexture")
        .Method<&Material::GetTextureOffset>("GetTextureOffset")
        .Method<&Material::SetTextureOffset>("SetTextureOffset")
        .Method<&Material::IsKeywordEnabled>("IsKeywordEnabled")
        .Method<&Material::EnableKeyword>("EnableKeyword")
        .Method<&Material::DisableKeyword>("DisableKeyword");
}

} // namespace

// The graphics row of the engine's module table names this function, so a new group of graphics
// bindings has to be called from here to reach scripts.
void BindGraphics(Registry& registry) {
    BindCamera(registry);
    BindTextures(registry);
    BindMaterial(registry);
}

} // namespace Engine
