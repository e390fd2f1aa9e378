/*
 * Checks the pixels that cameras, blits and screen captures produce, where captures may be
 * written, and what steady frames cost. Most tests build a small scene, render it directly or
 * through Step(), and compare the picture letter by letter. The capture tests ask for files from
 * Lua and look at the folder after a frame has run. The last tests let the engine run warm first
 * and then count allocations, so the order of those steps matters.
 */
#include "engine/graphics/graphics.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/screen_capture.h"
#include "engine/graphics/texture_pool.h"
#include "engine/scene/system/screen.h"
#include "graphics_test.h"
#include "support/allocation_counter.h"

#include <filesystem>

#include <unistd.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using PictureTest = GraphicsTest;

TEST_F(PictureTest, ACameraRendersRotatedAndTintedSpritesIntoAPng) {
    Camera& camera = MakeCamera(MakeTarget(8, 4));
    MakeSprite({"RG", "BW"}, {-3, 1, 0});
    // A quarter turn clockwise, so RG over BW becomes BR over WG.
    MakeSprite({"RG", "BW"}, {-1, 1, 0}).GetTransform().SetEulerAngles({0, 0, -90});
    MakeSprite({"RG", "BW"}, {1, 1, 0}).flipX = true;
    // The yellow tint turns white to yellow and blue to black, while red and green stay as they
    // are.
    MakeSprite({"RG", "BW"}, {3, 1, 0}).color = {1, 1, 0};
    // Half transparent, so that a pixel which both triangles drew would show.
    SpriteRenderer& veil = MakeSprite({"W"}, {-3, -1, 0});
    // Over black this gives 255 * 0.502 = 128, the letter "r". Drawn twice, a pixel would reach
    // about 192, which has no letter.
    veil.color = {1, 0, 0, 0.502F};
    veil.GetTransform().SetLocalScale({2, 2, 1});
    SpriteRenderer& part = MakeSprite({"RGBW"}, {2, -2, 0});
    // Cuts out the middle pixels G and B. The pivot is the lower right corner, so the sprite ends
    // at x = 2 and fills columns 4 and 5 of the bottom row.
    part.sprite = MakeAsset<Sprite>(part.sprite->GetTexture(), Rect{1, 0, 2, 1}, Vector2{1, 0});
    part.sprite->pixelsPerUnit = 1;
    // Lies on a layer outside the culling mask below. If it were drawn, the last two dots of the
    // third row would be white.
    MakeSprite({"WW"}, {3, -0.5F, 0}).Owner().SetLayer(3);
    camera.cullingMask = LayerMask::Of(0);

    camera.Render();
    EXPECT_THAT(Letters(Image::Decode(camera.TargetTexture()->EncodePng()).value()),
                ElementsAre("RGBRGRRG", //
                            "BWWGWB.Y", //
                            "rr......", //
                            "rr..GB.."));
}

TEST_F(PictureTest, SortsByLayerThenOrderThenDistance) {
    Camera& camera = MakeCamera(MakeTarget(4, 1));
    // The farthest sprite has the highest layer and must still end up on top. Each sprite is one
    // pixel longer than the one that should cover it, so every step of the order leaves one column
    // to see. Green is made before blue, so the order of creation would give the wrong result.
    MakeSprite({"W   "}, {0, 0, 9}).sortingLayerId = 1;
    MakeSprite({"RR  "}, {0, 0, 8}).sortingOrder = 5;
    MakeSprite({"GGG "}, {0, 0, 1});
    MakeSprite({"BBBB"}, {0, 0, 2});
    camera.Render();
    EXPECT_THAT(Letters(camera.TargetTexture()->ReadPixels()), ElementsAre("WRGB"));
}

TEST_F(PictureTest, ATextureKeepsWhatWasDrawnWhateverBecomesOfTheScene) {
    const AssetRef<RenderTexture> kept = MakeTarget(4, 2);
    const AssetRef<Texture2D> texture = MakeTexture({"RG", "B "});
    texture->SetPixel(1, 0, {0, 0, 1, 0.25F});
    {
        // The pooled texture goes back at the end of this block, so later frames may use it again
        // while "kept" has to hold its picture.
        const PooledTexture scratch({4, 2});
        Camera& camera = MakeCamera(scratch.Get());
        camera.backgroundColor = Color::Clear();
        MeshRenderer& quad = MeshRenderer::CreatePrimitive(MeshShape::Quad);
        quad.SetSharedMaterial(MakeAsset<Material>());
        quad.SharedMaterial()->SetMainTexture(texture);
        quad.GetTransform().SetLocalScale({2, 2, 1});
        camera.Render();
        Graphics::Blit(scratch.Get(), kept, *quad.SharedMaterial());
        DestroyImmediate(quad.Owner());
        DestroyImmediate(camera.Owner());
    }
    // Would turn the red corner white if the kept picture still read from the texture.
    texture->SetPixel(0, 1, Color::White());
    DestroyImmediate(texture);
    MakeCamera();
    Step(3);

    EXPECT_THAT(Letters(kept->ReadPixels()), ElementsAre(" RG ", " B? "));
    // An alpha of 0.25 is stored as 64, and the blue beside it stays 255, not scaled down by the
    // alpha.
    EXPECT_EQ(kept->ReadPixels().At(2, 0), (Color32{0, 0, 255, 64}));
}

TEST_F(PictureTest, AFloorThatReachesBehindTheCameraIsClippedAndForeshortened) {
    Camera& camera = MakeCamera(MakeTarget(1, 8));
    camera.orthographic = false;
    camera.fieldOfView = 90;
    camera.GetTransform().SetPosition({0, 1, 0});
    // The lower rows see the floor at z = 8, 2.7, 1.6 and 1.1; its stripes are 2 deep, from z = -2 to 10.
    SpriteRenderer& floor = MakeSprite({"W", "W", "B", "G", "R", "Y"}, {0, 0, 4.1F});
    // Without point filtering, neighbouring stripes would blend into colours that have no letter.
    floor.sprite->GetTexture()->filterMode = FilterMode::Point;
    floor.GetTransform().SetEulerAngles({90, 0, 0});
    floor.GetTransform().SetLocalScale({100, 2, 1});
    // A sprite at a position that is no number must leave the picture untouched.
    MakeSprite({"R"}, {0, std::numeric_limits<float>::quiet_NaN(), 5});
    camera.Render();
    // The turned sprite has its top row farthest away, so yellow lies beneath the camera. The
    // stripes seen are white at 8, green at 2.7 and red at both 1.6 and 1.1, which holds only if
    // depth is interpolated in perspective.
    EXPECT_THAT(Letters(camera.TargetTexture()->ReadPixels()),
                ElementsAre(".", ".", ".", ".", "W", "G", "R", "R"));
}

TEST_F(PictureTest, ACaptureShowsTheCamerasUnderTheScreensQuads) {
    Screen::SetDisplay(4, 1, 4);
    MakeCamera().backgroundColor = {0, 0, 1, 0};
    Camera& overlay = MakeCamera();
    // Clears no colour, so the blue of the first camera stays visible under this one.
    overlay.clearFlags = CameraClearFlags::Depth;
    overlay.Owner().AddComponent<FilterProbe>().filter = [](auto from, auto to) { Graphics::Blit(from, to); };
    MakeSprite({"R   "});
    const ScopedConnection inWorld =
        Rendering::OnCollectCameraQuads().Connect([&](Camera& camera, QuadList& quads) {
            if (&camera == &overlay) {
                // Given in world units: x from 0 to 2 covers the last two of the four columns. The
                // screen quad further down is given in pixels and covers the last column again.
                quads.Add(Quad::FromRect({}, {0, -1, 2, 2}, Color::Green()));
            }
        });
    const ScopedConnection onScreen = Rendering::OnCollectScreenQuads().Connect([](QuadList& quads) {
        quads.Add(Quad::FromRect(Matrix4x4::Translate({3, 0, 500}), {0, 0, 1, 1}));
    });

    // A file now stands where the first capture needs a folder, so that one fails with an error
    // and the second must still be written.
    data.Write("taken", "");
    RunLua(
        "Engine.ScreenCapture.CaptureToFile('taken/shot.png') Engine.ScreenCapture.CaptureToFile('shot.png')");
    // The request alone writes nothing; the file appears with the next frame.
    EXPECT_FALSE(data.Exists("shot.png"));
    Step();
    // Blue reads as opaque although the background has an alpha of 0.
    EXPECT_THAT(Letters(Image::Decode(data.Read("shot.png")).value()), ElementsAre("RBGW"));
    EXPECT_TRUE(engineLog.TakeError("taken"));
}

TEST_F(PictureTest, ACaptureIsWrittenOnlyInsideTheDataFolder) {
    Screen::SetDisplay(2, 1, 2);
    MakeCamera();
    const Testing::ScratchFolder outside;
    // Reaches the outside folder by a relative path, which works as both folders lie in the same
    // parent.
    const std::string beside = "../" + std::filesystem::path(outside.Path()).filename().string();
    // Lua literals. The null character would end the name that the system sees after "x.png".
    const std::vector<std::string> refused = {"'" + outside.Path("x.png") + "'",
                                              "'" + beside + "/x.png'",
                                              "'a/../" + beside + "/x.png'",
                                              "'.'",
                                              "'a/..'",
                                              "'" + beside + "/x.png\\0.txt'",
                                              "'x.png\\0.txt'"};
    for (const std::string& name : refused) {
        RunLua("Engine.ScreenCapture.CaptureToFile(" + name + ")");
        // The refusal is logged at the call, before any frame runs.
        EXPECT_TRUE(engineLog.TakeError("does not name a file inside")) << name;
    }
    // Steps up but ends inside the data folder, so it is accepted, even though there is no folder
    // "a".
    RunLua("Engine.ScreenCapture.CaptureToFile('a/../shot.png')");
    Step();

    EXPECT_TRUE(std::filesystem::is_empty(outside.Path()));
    EXPECT_FALSE(data.Exists("x.png"));
    EXPECT_TRUE(Image::Decode(data.Read("shot.png")));
}

TEST_F(PictureTest, ACaptureFollowsNoLinkOutOfTheDataFolder) {
    Screen::SetDisplay(2, 1, 2);
    MakeCamera();
    const Testing::ScratchFolder outside;
    outside.Write("target", "kept");
    std::filesystem::create_symlink(outside.Path(), data.Path("linkdir"));
    std::filesystem::create_directories(data.Path("inside/deeper"));
    std::filesystem::create_symlink(outside.Path(), data.Path("inside/deeper/linkdir"));
    std::filesystem::create_symlink(outside.Path("target"), data.Path("shot.png"));
    // The names that the next temporary files would take.
    for (int counter = 0; counter < 50; ++counter) {
        // Each link leads to the outside file, so a temporary file written through one of them
        // would replace the text "kept".
        std::filesystem::create_symlink(outside.Path("target"), data.Path(".") + std::to_string(getpid()) +
                                                                    '-' + std::to_string(counter) + ".tmp");
    }
    RunLua("Engine.ScreenCapture.CaptureToFile('linkdir/x.png') "
           "Engine.ScreenCapture.CaptureToFile('inside/deeper/linkdir/new/x.png') "
           "Engine.ScreenCapture.CaptureToFile('shot.png')");
    Step();

    EXPECT_TRUE(engineLog.TakeError("the link \"linkdir\" leads out of"));
    EXPECT_TRUE(engineLog.TakeError("the link \"inside/deeper/linkdir\" leads out of"));
    EXPECT_EQ(outside.Read("target"), "kept");
    // The one entry is "target". The folder "new" must not have been created behind the nested
    // link either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside.Path()), {}), 1);
    // The capture takes the place of the link and does not write through it.
    EXPECT_FALSE(std::filesystem::is_symlink(data.Path("shot.png")));
    EXPECT_TRUE(Image::Decode(data.Read("shot.png")));
}

TEST_F(PictureTest, ATextureThatShowsItselfDoesNotKeepItsWholePast) {
    const AssetRef<RenderTexture> target = MakeTarget(2, 2);
    MakeCamera(target);
    MeshRenderer& monitor = MeshRenderer::CreatePrimitive(MeshShape::Quad);
    // The camera draws into the texture that the quad shows, so each frame's picture contains the
    // one before it.
    monitor.propertyBlock.SetMainTexture(target);
    // Goes well past the nesting limit before counting starts, so that the first frames, which
    // still build up, do not count.
    Step(3 * Picture::kMaxNesting + 5);

    const Testing::AllocationCounter allocations;
    Step(3 * Picture::kMaxNesting);
    // An average of at most one allocation in three frames. Keeping the whole past would add to
    // the chain with every frame.
    EXPECT_LE(allocations.Count(), Picture::kMaxNesting);
    EXPECT_THAT(Letters(target->ReadPixels()), ElementsAre("..", ".."));
}

TEST_F(PictureTest, SteadyFramesAllocateNothingEvenOnTheLargestScreen) {
    Screen::SetDisplay(Screen::kMaxSize, Screen::kMaxSize, Screen::kMaxSize);
    const AssetRef<Material> material = MakeAsset<Material>();
    MakeSprite({"R"}).Owner().AddComponent<RenderProbe>();
    MakeCamera().Owner().AddComponent<FilterProbe>().filter = [&](Ref<RenderTexture> from,
                                                                  Ref<RenderTexture> to) {
        const PooledTexture half({from->Width() / 2, from->Height() / 2});
        // The long names are chosen because a string of this length does not fit the short buffer
        // of common std::string implementations, so a copy made in a frame would show as an
        // allocation. The keyword flips each frame, so the material never settles.
        material->SetTexture("_AnUncommonlyLongPropertyName", half.Get());
        material->SetKeyword("AN_UNCOMMONLY_LONG_KEYWORD",
                             !material->IsKeywordEnabled("AN_UNCOMMONLY_LONG_KEYWORD"));
        Graphics::Blit(from, half.Get(), *material, 0);
        Graphics::Blit(half.Get(), to, *material, 1);
    };
    // Lets the pool and other buffers fill before the count starts.
    Step(10);

    const Testing::AllocationCounter allocations;
    Step(100);
    EXPECT_EQ(allocations.Count(), 0);
    // The pool must not grow with the number of frames, and each texture taken from it has to be
    // back.
    EXPECT_EQ(TexturePool::Size(), 3);
    EXPECT_EQ(TexturePool::OutCount(), 0);
}

} // namespace
} // namespace Engine
