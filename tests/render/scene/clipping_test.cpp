/*
 * Checks that a UI element's rectangle reaches the _ClipRect of particle and mesh materials, and
 * when it is written again. The fixture builds one element covering the lower left quarter of the
 * UI; cases move its upper anchor, step a frame and read the materials back. Particles hang below
 * the element, while meshes point to it through a field.
 */
#include "engine/toolkit/layout/rect_transform.h"
#include "render/scene/clip_rect.h"
#include "render/scene/scene_fixture.h"
#include "render/scene/ui_particle_clipper.h"

namespace Quarlow::Render {
namespace {

using Engine::Material;
using Engine::ParticleSystemRenderer;
using Engine::RectTransform;
using ShaderUtility::UIParticleClipper;

constexpr Vector4 kLowerLeft{0, 0, 0.5F, 0.5F};
constexpr Vector4 kLeft{0, 0, 0.5F, 1};

class ClippingTest : public SceneEffectTest {
public:
    // Needs the element from SetUp as parent. Each renderer gets its own material, so a rectangle
    // written for one cannot show up on another.
    Ref<ParticleSystemRenderer> AddParticles(bool wantsClipping) {
        auto& renderer =
            SceneObject::CreateChild(element->Owner(), "Sparks").AddComponent<ParticleSystemRenderer>();
        renderer.SetSharedMaterial(Engine::MakeAsset<Material>());
        renderer.SharedMaterial()->SetKeyword(Clip::kClipKeyword, wantsClipping);
        return renderer;
    }

    static Vector4 RectOf(Ref<Engine::Renderer> renderer) {
        return renderer->SharedMaterial()->GetVector("_ClipRect");
    }

    Ref<RectTransform> element;

protected:
    void SetUp() override {
        SceneEffectTest::SetUp();
        // With sizeDelta zero the anchors alone set the size, so an anchorMax of (0.5, 1) later
        // gives exactly kLeft.
        element = Engine::ReadObject(R"({"name": "List", "components": {"Engine.RectTransform":
            {"anchorMin": [0, 0], "anchorMax": [0.5, 0.5], "sizeDelta": [0, 0]}}})",
                                     StartUI())
                      ->GetComponent<RectTransform>();
        Step(2);
    }
};

TEST_F(ClippingTest, ParticlesThatAskForItFollowTheElementAndRestWithIt) {
    const auto clipped = AddParticles(true);
    // An inactive child must still be found by the refresh.
    clipped->Owner().SetActive(false);
    const auto free = AddParticles(false);
    RunLua(
        R"(Quarlow.Render.ShaderUtility.UIParticleClipper.RefreshUIParticleClipper(Engine.SceneObject.Find("List")))");
    EXPECT_EQ(RectOf(clipped), kLowerLeft);
    EXPECT_EQ(RectOf(free), Vector4());

    // Wiping the value shows whether a frame writes it: while the element stays put, it remains
    // zero.
    clipped->SharedMaterial()->SetVector("_ClipRect", {});
    Step();
    EXPECT_EQ(RectOf(clipped), Vector4());

    const Ref<UIParticleClipper> clipper = element->Owner().GetComponent<UIParticleClipper>();
    const auto loaded = AddParticles(true);
    clipper->RefreshEffect({loaded});
    EXPECT_EQ(RectOf(loaded), kLowerLeft);

    // A destroyed material among the clipped ones must not keep the others from following the
    // move.
    Engine::DestroyImmediate(clipped->SharedMaterial());
    element->SetAnchorMax({0.5F, 1});
    Step();
    EXPECT_EQ(RectOf(loaded), kLeft);

    // With this flag set, neither way of refreshing reaches a child's particles.
    clipper->isOnlyClipSelf = true;
    const auto late = AddParticles(true);
    clipper->RefreshEffect({late});
    UIParticleClipper::RefreshUIParticleClipper(element->Owner());
    EXPECT_EQ(RectOf(late), Vector4());
}

TEST_F(ClippingTest, AClipperOutsideTheUiDoesNothing) {
    UIParticleClipper::RefreshUIParticleClipper(SceneObject::Create());
    Step(2);
}

TEST_F(ClippingTest, AMeshIsClippedOnItsOwnMaterialOnceOrAtEveryDraw) {
    AddCamera();
    const auto add = [&](bool once) {
        SceneObject& object = AddShape();
        // Inactive while the component is added, so its fields are filled in before it first
        // wakes.
        object.SetActive(false);
        auto& clip = object.AddComponent<Clip::UIClipRect>();
        clip.clipRectTransform = element;
        clip.isAutoDestroy = once;
        object.SetActive(true);
        return object.GetComponent<Engine::Renderer>();
    };
    const auto once = add(true);
    const auto always = add(false);
    const Ref<Component> idle = SceneObject::Create().AddComponent<Clip::UIClipRect>();
    Step();
    element->SetAnchorMax({0.5F, 1});
    Step();
    // The one-shot clip keeps the rectangle from before the move; the lasting one follows it.
    EXPECT_EQ(RectOf(once), kLowerLeft);
    EXPECT_EQ(RectOf(always), kLeft);
    EXPECT_TRUE(once->SharedMaterial()->IsKeywordEnabled(Clip::kClipKeyword));
    // Both shapes started from this shared material, which must stay untouched for other users.
    EXPECT_FALSE(material->IsKeywordEnabled(Clip::kClipKeyword));
    // Without a rectangle to follow, the component removes itself.
    EXPECT_FALSE(idle);
}

} // namespace
} // namespace Quarlow::Render
