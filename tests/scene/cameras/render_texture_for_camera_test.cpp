/*
 * Checks the cameras that render into pooled textures which UI panels then show. The fixture sets
 * the display, starts the UI and reads a camera from JSON; each test steps frames and compares the
 * panel's image, the camera's depth command buffers and the number of textures taken from
 * TexturePool. The pool counts reveal a texture that is not handed back, so destroying the camera
 * is part of several tests.
 */
#include "scene/cameras/render_texture_for_camera.h"

#include "engine/scene/content/inline_content.h"
#include "engine/scene/system/screen.h"
#include "engine/toolkit/canvas/raw_image.h"
#include "render/post/post_processing_config.h"
#include "support/client/client_test.h"
#include "ui/manager/ui_manager.h"

namespace Quarlow::G7::Camera {
namespace {

using Engine::Screen;
using Engine::TexturePool;

Vector2Int SizeOf(Ref<Engine::Texture> texture) {
    return {texture->Width(), texture->Height()};
}

class UICamerasTest : public Testing::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        Screen::SetDisplay(2340, 1080, 2200);
        StartUI();
        fogShader_ = Engine::Shader::Create("Quarlow/Post Processing/Global Fog");
    }

    /// A main camera that sees only green.
    void AddCamera(const std::string& components) {
        // The culling mask of 0 leaves only the green background, so one green pixel proves that
        // this camera drew the image. The text before `components` ends in a comma, so at least
        // one component has to be passed.
        object = Engine::ReadObject(R"({"tag": "MainCamera", "components": {
            "Engine.Camera": {"backgroundColor": [0, 1, 0], "cullingMask": 0}, )" +
                                    components + "}}");
        camera = object->GetComponent<Engine::Camera>();
        config = object->GetComponent<PostProcessingConfig>();
    }

    // Reads what the panel shows, not what the camera holds, so that the whole way to the screen
    // is covered.
    static Ref<Engine::Texture> Shown(std::string_view panel = "ScenePanel") {
        return UI::UIManager::UIRoot()->FindChild(panel)->GetComponent<Engine::RawImage>()->texture;
    }

    static bool IsGreen(Ref<Engine::Texture> texture) {
        return texture->ReadPixels().At(0, 0) == ToColor32(Color::Green());
    }
    static Ref<Engine::Texture> ShaderDepth() {
        return Engine::Shader::Globals().GetTexture("_CameraDepthTexture");
    }
    // Counts the command buffers attached after the opaque pass; the tests take one to mean that
    // the depth pass is on.
    std::size_t DepthCopies() const {
        return camera->CommandBuffers(Engine::CameraEvent::AfterForwardOpaque).size();
    }

    Ref<SceneObject> object;
    Ref<Engine::Camera> camera;
    // Empty when the JSON names no PostProcessingConfig.
    Ref<PostProcessingConfig> config;

private:
    AssetRef<Engine::Shader> fogShader_;
};

TEST_F(UICamerasTest, TheImageFollowsTheScreenAndThePoolDoesNotGrow) {
    AddCamera(R"("Quarlow.G7.Camera.RenderTextureForCamera": {"cloudCamera3D": "."}, "Engine.CloudCamera": {},
                 "Quarlow.PostProcessingConfig": {})");
    config->AddPostProcessing(PostProcessingType::GlobalFog);

    struct Shape {
        Vector2Int screen;
        Vector2Int image;
    };
    // The image is 480 high. 480 * 2340 / 1080 gives 1040, but 2048 x 1536 would give 640 and 853
    // is expected, which is 480 * 16 / 9 rounded down: the image does not get as narrow as that
    // screen.
    constexpr Shape kShapes[] = {{{2340, 1080}, {1040, 480}}, {{2048, 1536}, {853, 480}}};
    // The screen pattern repeats after 6 frames and the fog pattern after 4, so both together
    // repeat after 12. By then the pool has met each mix and change it will see.
    constexpr int kAllCombinations = 12;
    int warmPoolSize = 0;
    for (int frame = 0; frame < 100; ++frame) {
        SCOPED_TRACE(frame);
        const Shape shape = kShapes[frame / 3 % 2];
        const bool fog = frame / 2 % 2 == 0;
        Screen::SetDisplay(shape.screen.x, shape.screen.y, shape.screen.x);
        fog ? config->EnablePostProcessing(PostProcessingType::GlobalFog)
            : config->DisablePostProcessing(PostProcessingType::GlobalFog);
        Step();

        ASSERT_EQ(SizeOf(Shown()), shape.image);
        ASSERT_FLOAT_EQ(camera->Aspect(), static_cast<float>(shape.image.x) / 480);
        ASSERT_EQ(DepthCopies(), fog ? 1U : 0U);
        ASSERT_EQ(ShaderDepth() ? SizeOf(ShaderDepth()) : Vector2Int(), fog ? shape.image : Vector2Int());
        // Without fog only the shown image is out; the depth pass takes two more.
        ASSERT_EQ(TexturePool::OutCount(), fog ? 3 : 1);
        if (frame < kAllCombinations) {
            warmPoolSize = TexturePool::Size();
        }
        // From frame 12 on, a larger pool would mean that a texture was allocated where a returned
        // one should have been reused.
        ASSERT_LE(TexturePool::Size(), warmPoolSize);
    }
    EXPECT_TRUE(IsGreen(Shown()));
    // The camera is left without a target between frames.
    EXPECT_FALSE(camera->TargetTexture());
}

TEST_F(UICamerasTest, TheDepthPassGoesWithTheConfigUnlessItIsForced) {
    for (const bool forced : {false, true}) {
        AddCamera(
            R"("Quarlow.PostProcessingConfig": {}, "Quarlow.G7.Camera.RenderTextureForCamera": {"isForceRenderDepthRT": )" +
            std::string(forced ? "true}" : "false}"));
        config->AddPostProcessing(PostProcessingType::GlobalFog);
        Step();
        EXPECT_EQ(object->GetComponent<RenderTextureForCamera>()->BufferRT()->Name(), "MainDepthBuffer");
        EXPECT_EQ(ShaderDepth()->Name(), "SceneDepthTex");

        // The effect is a component of its own, so it is removed along with the config; after that
        // only the force flag can keep the depth pass alive.
        Engine::DestroyImmediate(object->GetComponent<PostProcessingBase>());
        Engine::DestroyImmediate(config);
        Step();
        EXPECT_EQ(DepthCopies(), forced ? 1U : 0U);

        Engine::DestroyImmediate(object);
        // The one texture still out is the last image, which the panel goes on showing.
        EXPECT_EQ(TexturePool::OutCount(), 1);
        EXPECT_TRUE(IsGreen(Shown())) << "the last image outlives its camera";
    }
}

TEST_F(UICamerasTest, TheConsolesResolutionIsTakenOverButNeverEmpty) {
    // Must pass without raising.
    RunLua("Quarlow.G7.Render.GraphicsCommand.SetSceneResolution(100)"); // There is no camera yet.
    AddCamera(R"("Quarlow.G7.Camera.RenderTextureForCamera": {})");
    const auto scene = object->GetComponent<RenderTextureForCamera>();
    // 720 * 2340 / 1080 gives 1560. A height of 0 is raised to an image of one pixel.
    for (const auto& [height, image] : {std::pair<int, Vector2Int>{720, {1560, 720}}, {0, {1, 1}}}) {
        RunLua("Quarlow.G7.Render.GraphicsCommand.HandleCommand('~~scene res " + std::to_string(height) +
               "')");
        Step();
        EXPECT_EQ(SizeOf(Shown()), image);
        // The aspect keeps the screen's proportions even for the 1 x 1 image, where the texture's
        // own would be 1.
        EXPECT_FLOAT_EQ(camera->Aspect(), 1040.0F / 480);
    }

    scene->useScreenResolution = true;
    scene->screenResolutionScale = 0.25F;
    // A quarter of 2000 x 1002 is 500 x 250.5, and the half pixel is dropped.
    Screen::SetDisplay(2000, 1002, 2000);
    Step();
    EXPECT_EQ(SizeOf(Shown()), Vector2Int(500, 250));
}

TEST_F(UICamerasTest, TheModalBackdropHoldsOneTextureWhileItsCameraLives) {
    AddCamera(R"("Quarlow.G7.Camera.UIModalBackCamera": {"rtHeight": 90})");
    Step(3);
    // 90 * 2340 / 1080 gives 195.
    EXPECT_EQ(SizeOf(Shown("UIModalBackPanel")), Vector2Int(195, 90));
    EXPECT_TRUE(IsGreen(Shown("UIModalBackPanel")));
    // Still one texture after three frames, so the same one is reused. Unlike the scene image, it
    // goes back when its camera is destroyed.
    EXPECT_EQ(TexturePool::Size(), 1);

    Engine::DestroyImmediate(object);
    EXPECT_EQ(TexturePool::OutCount(), 0);
}

} // namespace
} // namespace Quarlow::G7::Camera
