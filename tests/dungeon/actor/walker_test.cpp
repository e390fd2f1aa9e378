/*
 * Drives a walking actor over a small grid with taps and directions, and reads its route back as
 * text. A Lua delegate appends each reported cell to a global string, which the tests take and
 * empty after letting time pass. Init has to run before the walker accepts input, and it reports
 * the starting cell itself, so expected routes often begin with that cell.
 */
#include "dungeon/actor/walking_test.h"
#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/scene/system/screen.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "scene/maps/grid_space.h"
#include "support/client/client_test.h"
#include "support/dungeon_content.h"

#include <gmock/gmock.h>

namespace {

using namespace Quarlow;
using G7::Scene::MoveEvent;
using G7::Scene::WalkingTest;
using Direction = WalkingTest::moveDirect;

/// The actor starts at (1, 1) of 6 by 4 cells, of which (3, 0) to (3, 2) are blocked.
class WalkerTest : public Testing::ClientTest {
public:
    // The base SetUp comes first because the loader, the scene and Lua build on it. The camera
    // draws into a texture of half the screen's size, so the screen points it gives are half as
    // large as mouse positions. The delegate writes a cell as two digits and a space, which is
    // unambiguous while coordinates stay below 10.
    void SetUp() override {
        ClientTest::SetUp();
        StartLoader(Testing::DungeonContent::Bundles());
        LoadScene(R"({"objects": [
            {"name": "Eye", "tag": "MainCamera", "position": [1, 5, -6], "rotation": [45, 0, 0],
             "components": {"Engine.Camera": {"orthographic": true, "nearClipPlane": 0}}},
            {"name": "Actor", "position": [0.4, 0, -0.56], "components": {"Quarlow.G7.Scene.WalkingTest": {}, )" +
                  Testing::DungeonContent::Animator("Int") + "}}]}");
        Engine::Camera::Main()->SetTargetTexture(Engine::MakeAsset<Engine::RenderTexture>(
            Engine::RenderTextureDescriptor{Engine::Screen::Width() / 2, Engine::Screen::Height() / 2}));
        walker = SceneObject::Find("Actor")->GetComponent<WalkingTest>();
        RunLua(R"(Walker, cells = Quarlow.G7.Scene.WalkingTest, ""
                  Quarlow.Lua.LuaManager.SetLuaOnCharacterMoveDelegate(function(x, y)
                      cells = cells .. string.format("%d%d ", x, y)
                  end))");
    }

    void Init() {
        // Column 3 is open at row 3 alone, so a walk from one side to the other has to pass
        // through (3, 3).
        walker->Init(Grid<bool>::Generate(6, 4, [](Vector2Int cell) { return cell.x != 3 || cell.y == 3; }));
    }

    static void Tap(Vector2Int cell) {
        // Doubling undoes the half-size target texture and gives the position a mouse would have
        // on the full screen.
        const Vector3 point = Engine::Camera::Main()->WorldToScreenPoint(CellToWorld(cell)) * 2;
        WalkingTest::OnMouseButtonDown(point.x, point.y);
    }

    /// The cells reported since the last call, after time enough for any walk.
    std::string Walked() {
        StepFor(6);
        return RunLua<std::string>("local was = cells cells = '' return was");
    }

    Ref<WalkingTest> walker;
};

TEST_F(WalkerTest, ATapWalksAroundWallsAtNineteenStepsACell) {
    Init();
    std::vector<std::int64_t> frames;
    // Moved also fires for events that are not steps of a walk, so frames are noted for walking
    // ones alone. The gap between two neighbouring entries is then the length of one step.
    walker->Moved().Connect([&](WalkingTest&, const MoveEvent& event) {
        if (event.walking) {
            frames.push_back(Time::FrameCount());
        }
    });
    Tap({4, 2});
    Step(5);
    const Engine::Animator& animator = *walker->Owner().GetComponent<Engine::Animator>();
    EXPECT_TRUE(animator.GetBool("running"));
    // The first "11" comes from Init and the second from the start of the walk. The two cells on
    // the way to (2, 3) are left open, since several shortest routes lead there; from then on the
    // gap in the wall fixes the route.
    EXPECT_THAT(Walked(), testing::MatchesRegex("11 11 .. .. 23 33 43 42 "));
    EXPECT_EQ(frames.at(3) - frames.at(2), 19);
    EXPECT_FALSE(animator.GetBool("running"));
    EXPECT_EQ(SceneObject::Find("UI_TX_Prefab_Click")->GetTransform().Position(), CellToWorld({4, 2}));

    // Closing (3, 3) cuts the grid in two, so the tap at (0, 0) must leave the actor on the
    // right-hand side. Once the cell is open again, the same tap succeeds.
    walker->UpdateBlockType(3, 3, false);
    Tap({0, 0});
    Walked();
    EXPECT_GT(walker->GetTransform().Position().x, 1.5F);
    walker->UpdateBlockType(3, 3, true);
    Tap({0, 0});
    EXPECT_THAT(Walked(), testing::EndsWith("00 "));
    Tap({1, 0});
    EXPECT_THAT(Walked(), testing::EndsWith("10 "));
}

// A pressed direction repeats until a cell refuses the actor: down from (1, 1) gives 12 and 13,
// the last row. SetDirect moves one cell, and after "once" a press does so too, although (0, 3)
// lies free beyond (1, 3).
TEST_F(WalkerTest, DirectionsStepOnceOrUntilRefused) {
    Init();
    EXPECT_EQ(Walked(), "11 ");
    RunLua("Walker.OnMouseButtonDownDirect(Walker.moveDirect.down)");
    EXPECT_EQ(Walked(), "12 13 ");
    WalkingTest::SetDirect(Direction::right);
    EXPECT_EQ(Walked(), "23 ");
    WalkingTest::SetDirect(Direction::once);
    WalkingTest::OnMouseButtonDownDirect(Direction::left);
    EXPECT_EQ(Walked(), "13 ");

    // A direction goes before a tap.
    Tap({5, 3});
    WalkingTest::SetDirect(Direction::left);
    EXPECT_EQ(Walked(), "03 ");
    WalkingTest::OnMouseButtonDownDirect(Direction::up);
    EXPECT_EQ(Walked(), "02 01 ") << "no direction leads into (0, 0)";
    // The delegate can refuse a step that the grid would allow: from (0, 1) the actor enters (1,
    // 1) and is stopped before (2, 1).
    walker->CanWalkAcrossDelegate = [](Vector2Int, Vector2Int to) { return to.x < 2; };
    WalkingTest::OnMouseButtonDownDirect(Direction::right);
    EXPECT_EQ(Walked(), "11 ");
}

TEST_F(WalkerTest, InputThatCannotBeServedIsDropped) {
    Tap({2, 2});
    EXPECT_EQ(Walked(), "");
    Init();
    Tap({7, 2});
    EXPECT_EQ(Walked(), "11 ");
    // The tap is made first because Tap itself needs the main camera. The walker then meets a
    // frame without one, and the camera's return must not revive the tap.
    Tap({2, 2});
    const Ref<SceneObject> eye = SceneObject::Find("Eye");
    eye->SetActive(false);
    Step();
    eye->SetActive(true);
    EXPECT_EQ(Walked(), "");
}

TEST_F(WalkerTest, AMoveListenerMayStopResetOrDestroyTheWalker) {
    Init();
    // Destruction stands last because the walker is gone after it. Each action runs inside the
    // walker's own notification, so the walker must cope with its state changing before the call
    // returns.
    const std::function<void()> actions[] = {[&] { walker->StopWalking(); }, [&] { Init(); },
                                             [&] { DestroyImmediate(walker); }};
    int row = 0;
    for (const auto& action : actions) {
        walker->GetTransform().SetPosition(CellToWorld({0, ++row}));
        // Init follows the change of position so that the walk starts from the new row, and Walked
        // discards the cell that Init reports.
        Init();
        Walked();
        // The scoped connection ends with the round; otherwise earlier actions would run again in
        // later rows.
        const ScopedConnection listener = walker->Moved().Connect([&](WalkingTest&, const MoveEvent& event) {
            if (event.walking && event.position.x == 1) {
                action();
            }
        });
        Tap({2, row});
        EXPECT_THAT(Walked(), testing::EndsWith(Format("1{0} ", row)));
    }
    EXPECT_TRUE(AllBundlesReleased());
}

} // namespace
