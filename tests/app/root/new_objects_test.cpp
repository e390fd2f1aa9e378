#include "base/files.h"
#include "base/format.h"
#include "engine/graphics/image.h"
#include "engine/scene/system/screen.h"
#include "support/client/client_test.h"
#include "support/heap_bytes.h"

#include <algorithm>
#include <array>

namespace Quarlow {
namespace {

using NewObjects = Testing::ClientTest;
using Testing::HeapBytes;

/// A call that gives the script a new object or asset of its own, and what it needs set first. Scene objects
/// and physics bodies are not among them: they stay in their scene or world until they are destroyed.
struct Maker {
    std::string_view call;
    std::string_view setUp;
};

const std::array kMakers = {
    Maker{"Engine.ScreenCapture.CaptureToTexture()", ""},
    Maker{"Engine.Shader.Find('Sprites/Default')", ""},
    Maker{"Engine.RenderTexture(256, 256, 24)", ""},
    Maker{"Engine.Material(shader)", "shader = Engine.Shader.Find('Sprites/Default')"},
    Maker{"Engine.Material(material)",
          "material = Engine.Material(shader) for i = 1, 64 do material:SetFloat('_Value' .. i, i) end"},
    Maker{"Quarlow.Tools.ExternalImageLoaderHelper.GetTexture(photo)", ""},
    Maker{"Quarlow.Net.ProtocolBuffer.Create(4096, 10)", ""},
    Maker{"Quarlow.Net.TCP.Def.Protocol.Common.CExchange()", ""},
    Maker{"Quarlow.Net.TCP.Def.Protocol.Common.CLogin()", ""},
    Maker{"Quarlow.Net.TCP.Def.Protocol.Common.COffline()", ""},
    Maker{"Quarlow.Net.TCP.Def.Protocol.Common.Heart()", ""},
    Maker{"Quarlow.Net.TCP.Def.Protocol.Common.SExchange()", ""},
    Maker{"Quarlow.Net.TCP.Def.Protocol.Common.SLogin()", ""},
    Maker{"Quarlow.Net.TCP.Def.Protocol.Common.SOffline()", ""},
    Maker{"Quarlow.Net.TCP.Def.Protocol.Common.SSalt()", ""},
    Maker{"Quarlow.Net.TCP.OfflineInfo()", ""},
    Maker{"Quarlow.Assets.AssetBundleDebugInfo()", ""},
    Maker{"Quarlow.Assets.AssetBundleDebugInfoList()", ""},
    Maker{"Quarlow.BattleSceneHelper.GetEffectCount()", ""},
    Maker{"Quarlow.G7.Scene.MapLoader.TileInfo()", ""},
    Maker{"Quarlow.G7.Feedback.Progress()", ""},
    Maker{"Quarlow.Log.SendMailVarStruct()", ""},
    Maker{"Quarlow.UI.MirvEventSystem.TouchEventData()", ""},
    Maker{"Quarlow.Lua.PhysicsStaticFunctions()", ""},
    Maker{"Quarlow.Lua.PhysicsStaticFunctions.CreateRaycastHits(64)", ""},
    Maker{"box2d.new_world(0, -10)", "box2d = require('box2d')"},
    Maker{"pcg.new(7)", "pcg = require('pcg')"},
    Maker{"lsqlite3.open(':memory:')", "lsqlite3 = require('lsqlite3')"},
    Maker{"database:prepare('SELECT 1')", "database = lsqlite3.open(':memory:')"},
    Maker{"database:rows('SELECT 1')", ""},
    Maker{"database:nrows('SELECT 1')", ""},
    Maker{"statement:rows()", "statement = database:prepare('SELECT 1')"},
    Maker{"statement:nrows()", ""},
};

/// Frames in each of the two halves of a run, and how much more the heap may hold in the second: about what
/// the collector lets pile up between two of its cycles.
constexpr int kFrames = 250;
constexpr std::size_t kSlack = 8 << 20;

TEST_F(NewObjects, EachOneTakenEveryFrameLeavesMemoryLevel) {
    Engine::Screen::SetResolution(320, 180, true);
    const std::string photo = data.Path("photo.png");
    Base::WriteFileAtomically(photo, Engine::Image(256, 256).EncodePng());
    Lua().SetGlobal("photo", photo);

    for (const Maker& maker : kMakers) {
        RunLua(maker.setUp);
        const auto frame = RunLua<Scripting::LuaFunction>(
            Base::Format("return function() local made = {0} end", maker.call));
        RunLua("collectgarbage() collectgarbage()");
        std::array<std::size_t, 2> peaks{};
        for (int i = 0; i < 2 * kFrames; ++i) {
            frame();
            Step();
            std::size_t& peak = peaks[i / kFrames];
            peak = std::max(peak, HeapBytes());
        }
        EXPECT_LE(peaks[1], peaks[0] + kSlack)
            << maker.call << " grew by " << (peaks[1] - peaks[0]) / 1024 << " KB";
    }
}

} // namespace
} // namespace Quarlow
