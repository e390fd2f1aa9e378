/*
 * Registers colour, enabling and raycast functions for UIImage and RawImage, plus some that belong
 * to one of them. BindGraphic holds the shared part and is instantiated for each family with the
 * argument type it takes. Inside, the GraphicOf overloads turn either argument into a Graphic
 * pointer, so the bodies are written once. It returns the builder, onto which BindImageFunctions
 * chains the family's own functions.
 */
#include "engine/toolkit/canvas/raw_image.h"
#include "engine/toolkit/canvas/ui_image.h"
#include "script/common/target.h"
#include "script/ui/registration.h"

namespace Quarlow::Lua {
namespace {

using Engine::Graphic;
using Engine::RawImage;
using Engine::UIImage;
using Image = StrictTarget<UIImage>;

// The result may be null, which the shared bodies test for.
Graphic* GraphicOf(Image image) {
    return image.Get().Get();
}

// A reference always yields a pointer, so the same tests simply pass here.
Graphic* GraphicOf(RawImage& image) {
    return &image;
}

/// What the two families share. `Argument` is how one takes its target.
template <class Argument>
Scripting::ClassBuilder<void> BindGraphic(Scripting::Registry& registry, std::string_view name) {
    // Without a graphic the colour reads as white, the raycast flag as false, and the setters do
    // nothing. SetAlpha leaves red, green and blue as they are, whereas SetColor replaces all four
    // channels.
    return registry.Class(name)
        .Static("GetColor",
                [](Argument image) {
                    const Graphic* graphic = GraphicOf(image);
                    return Numbers(graphic ? graphic->color : Color::White());
                })
        .Static("SetColor",
                [](Argument image, float r, float g, float b, float a) {
                    if (Graphic* graphic = GraphicOf(image)) {
                        graphic->color = Color(r, g, b, a);
                    }
                })
        .Static("SetAlpha",
                [](Argument image, float alpha) {
                    if (Graphic* graphic = GraphicOf(image)) {
                        graphic->color.a = alpha;
                    }
                })
        .Static("SetEnable",
                [](Argument image, bool enable) {
                    if (Graphic* graphic = GraphicOf(image)) {
                        graphic->SetEnabled(enable);
                    }
                })
        .Static("GetRaycastTarget",
                [](Argument image) {
                    const Graphic* graphic = GraphicOf(image);
                    return graphic && graphic->raycastTarget;
                })
        .Static("SetRaycastTarget", [](Argument image, bool isTarget) {
            if (Graphic* graphic = GraphicOf(image)) {
                graphic->raycastTarget = isTarget;
            }
        });
}

void SetNamedColor(Image image, std::string_view name) {
    // Only these two lower-case names are known, and another name leaves the colour unchanged. The
    // whole colour is replaced, including its alpha.
    if (name == "white") {
        image.Write(&Graphic::color, Color::White());
    } else if (name == "gray") {
        image.Write(&Graphic::color, Color::Gray());
    }
}

void SetUVRect(RawImage& image, float x, float y, float width, float height) {
    // The numbers are texture fractions, position before size: 0, 0, 0.5, 1 selects the left half.
    image.uvRect = {x, y, width, height};
}

} // namespace

void BindImageFunctions(Scripting::Registry& registry) {
    // SetColor gets a second overload here that takes a colour name in place of four numbers.
    BindGraphic<Image>(registry, "Quarlow.Lua.UI.ImageStaticFunctions")
        .Static<&SetNamedColor>("SetColor")
        .Static("GetFillAmount", [](Image image) { return image.Read(&UIImage::FillAmount); })
        .Static("SetFillAmount",
                [](Image image, float amount) { image.Call(&UIImage::SetFillAmount, amount); });

    // These functions take the component itself, so Get is included to fetch it.
    BindGraphic<RawImage&>(registry, "Quarlow.Lua.UI.RawImageStaticFunctions")
        .Static<&ComponentOf<StrictTarget<RawImage>>>("Get")
        .Static("SetImage", [](RawImage& image, Ref<Engine::Texture> texture) { image.texture = texture; })
        .Static<&SetUVRect>("SetUVRect");
}

} // namespace Quarlow::Lua
