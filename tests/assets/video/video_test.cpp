/*
 * Drives the video components mostly through their Lua functions and checks which events scripts
 * hear, and in which frame. SetUp writes two videos, one as plain content and one in a layer with
 * an index, then builds a screen object whose listeners append words to the Lua global heard. A
 * test starts something, lets frames pass with After and compares the words that came back. The
 * last tests cover the automatic url and a movie's cue points.
 */
#include "assets/video/video_behaviour.h"
#include "engine/media/video_player.h"
#include "engine/scene/content/inline_content.h"
#include "engine/toolkit/canvas/raw_image.h"
#include "mirvfs/layer_index.h"
#include "support/client/client_test.h"
#include "ui/events/video_loader_behaviour.h"

#include <filesystem>
#include <fstream>

namespace Quarlow {
namespace {

using Engine::ReadObject;
using Engine::TexturePool;
using Engine::VideoPlayer;

/// Scripts find the player's object in `screen`, and its listeners note what they hear in `heard`.
class VideoTest : public Testing::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        introPath = WriteContent("video/intro.mp4", R"({"length": 100, "cuePoints": [20, 60, 61]})");
        // As a merge leaves a file: in the layer "res", listed in its index at its size.
        const std::string trailer = R"({"length": 100, "cuePoints": []})";
        trailerPath = data.Write("gamedata/main/res/video/trailer.mp4", trailer);
        Mirvfs::LayerIndex index;
        // The listed size is the bound that the replaced trailer is held to in the layer test.
        index.files.emplace("video/trailer.mp4", trailer.size());
        data.Write("gamedata/main/res/.mirvfs-index", index.ToText());
        MountContent();
        RegisterWindowTypes();
        screen = ReadObject(
            R"({"name": "Screen", "components": {"Engine.RawImage": {}, "Engine.VideoPlayer": {}}})");
        // The table given with a listener comes back as its self, so word tells the events apart.
        // The names are globals because later RunLua calls use them.
        RunLua(R"(
            Video, Events = Quarlow.Lua.UI.VideoStaticFunctions, Quarlow.UI.EventTriggerHelper
            screen, heard = Engine.SceneObject.Find("Screen"), ""
            function Note(self) heard = heard .. self.word .. ";" end
            local function OnVideo(self, window)
                assert(window.object == screen and window.type == "Video")
                Note(self)
            end
            Events.AddVideoPreparedListener(screen, OnVideo, {word = "prepared"})
            endHandle = Events.AddVideoPlayEndListener(screen, OnVideo, {word = "end"}))");
    }

    std::string After(int frames) {
        Step(frames);
        // Empties heard while reading it, so an answer covers only the words since the last call.
        return RunLua<std::string>(R"(local h = heard; heard = ""; return h)");
    }

    std::string introPath;
    std::string trailerPath;
    Ref<SceneObject> screen;
};

TEST_F(VideoTest, AVideoReportsPreparedAtOnceAndEachEndAFrameLater) {
    RunLua(R"(Video.SetFile(screen, "intro.mp4", 64, 32); Video.Prepare(screen))");
    EXPECT_EQ(screen->GetComponent<VideoPlayer>()->Url(), introPath);
    EXPECT_EQ(After(1), "prepared;");
    RunLua("Video.PlayVideo(screen)");
    EXPECT_EQ(After(5), "");
    EXPECT_EQ(After(1), "end;");

    RunLua("Video.SetLoop(screen, true); Video.SetSpeed(screen, 2.5); Video.PlayVideo(screen)");
    // At speed 1 the length of 100 lasts five frames, so at 2.5 it lasts two. The ends fall in
    // frames 2 and 4 and are heard in frames 3 and 5.
    EXPECT_EQ(After(5), "end;end;");
    RunLua("Video.PauseVideo(screen)");
    EXPECT_EQ(After(9), "");
    // Stopping discards the preparation, so playing again reports "prepared;" anew. The end goes
    // unheard because its listener is gone.
    RunLua(R"(
        Events.RemoveVideoPlayEndListener(screen, endHandle)
        assert(Events.RemoveVideoPreparedListener == nil)
        Video.StopVideo(screen)
        Video.PlayVideo(screen))");
    EXPECT_EQ(After(9), "prepared;");
}

TEST_F(VideoTest, AVideoIsReadFromTheFileThatPassedTheLayersCheck) {
    // Far over what the index allows, and within the bound of any movie file.
    const std::string longer = R"({"length": 700, "cuePoints": [)" + std::string(3 << 20, ' ') + "]}";
    for (const bool inPlace : {false, true}) {
        RunLua(R"(Video.SetFile(screen, "trailer.mp4", 8, 8))");
        if (inPlace) {
            std::ofstream(trailerPath, std::ios::trunc) << longer;
        } else {
            // Renaming puts another file under the name and leaves the checked one intact, so that
            // one still plays. Truncating changes the checked file itself, and its first bytes
            // alone make no playable video.
            std::filesystem::rename(data.Write("gamedata/main/res/video/trailer.new", longer), trailerPath);
        }
        RunLua("Video.PlayVideo(screen)");
        // The file that was checked plays, or, rewritten in place, only as much of it as was checked.
        EXPECT_EQ(After(7), inPlace ? "end;" : "prepared;end;");
        RunLua("Video.StopVideo(screen)");
        data.Write("gamedata/main/res/video/trailer.mp4", R"({"length": 100, "cuePoints": []})");
    }
    EXPECT_TRUE(appLog.TakeError("trailer.mp4\" cannot be played"));
}

TEST_F(VideoTest, AMissingVideoEndsAtOnce) {
    RunLua(R"(Video.ChangeMoviePath(screen, "absent.mp4"); Video.PlayVideo(screen))");
    EXPECT_TRUE(appLog.TakeError("GetVideoPath Fail result = , filename = absent.mp4"));
    // The url stays empty, yet playing still raises the end event, so a script waiting for it is
    // not left hanging.
    EXPECT_EQ(screen->GetComponent<VideoPlayer>()->Url(), "");
    EXPECT_EQ(After(1), "end;");
    EXPECT_TRUE(appLog.TakeError("VideoLoaderBehaviour: "));
}

TEST_F(VideoTest, TexturesGoBackToThePoolAndADestroyedLoaderHearsNothing) {
    // Three calls leave one texture out: the second gives back the 8 by 8 one, and the third fails
    // on its size of 0 without touching the 64 by 32 one.
    RunLua(R"(
        Video.SetFile(screen, "intro.mp4", 8, 8)
        Video.SetFile(screen, "intro.mp4", 64, 32)
        assert(not pcall(Video.SetFile, screen, "intro.mp4", 0, 0))
        registry = screen:GetComponent("VideoLoaderBehaviour").VideoPlayEndEvent
        assert(registry)
        Video.PlayVideo(screen))");
    EXPECT_EQ(TexturePool::OutCount(), 1);
    EXPECT_EQ(screen->GetComponent<Engine::RawImage>()->texture->Width(), 64);

    DestroyImmediate(screen->GetComponent<VideoLoaderBehaviour>());
    EXPECT_EQ(TexturePool::OutCount(), 0);
    // Nine frames are more than the six in which the end would have been heard, and the script
    // still holds the event in registry.
    EXPECT_EQ(After(9), "");

    RunLua(R"(Video.SetFile(screen, "intro.mp4", 8, 8))");
    Destroy(screen);
    Step();
    EXPECT_EQ(TexturePool::OutCount(), 0);
    RunLua(R"(
        for _, object in ipairs{screen, Engine.SceneObject("no player")} do
            Video.SetFile(object, "absent.mp4", 8, 8)
            Video.ChangeMoviePath(object, "absent.mp4")
            Video.PlayVideo(object)
        end)");
}

TEST_F(VideoTest, AnAutomaticUrlIsSetBeforeThePlayerStarts) {
    const Ref<SceneObject> object = ReadObject(R"({"components": {
        "Engine.VideoPlayer": {"playOnStart": true},
        "Quarlow.VideoAutoUrlBehaviour": [{"videoName": "intro.mp4"}, {}]}})");
    // The error is there before any Step, so the urls are handled while the object is read. The
    // player starts in the Step that follows.
    EXPECT_TRUE(appLog.TakeError("VideoAutoUrlBehaviour: videoName is Null Or Empty"));
    Step();
    EXPECT_TRUE(object->GetComponent<VideoPlayer>()->IsPlaying());
}

TEST_F(VideoTest, AMoviesCuePointsReachTheLatestCallbackWhileItsComponentLives) {
    ReadObject(R"({"name": "Movie", "components": {
        "Engine.MoviePlayer": {"url": "intro.mp4", "loop": true, "speed": 5, "playOnStart": true}}})");
    RunLua(R"(
        Quarlow.VideoBehaviour.GetAndAdd(screen):SetCuePointCallback({word = "no movie"}, Note)
        local movie = Engine.SceneObject.Find("Movie")
        assert(Quarlow.VideoBehaviour.Get(movie) == nil)
        cues = Quarlow.VideoBehaviour.GetAndAdd(movie)
        cues:SetCuePointCallback({word = "old"}, Note)
        cues:SetCuePointCallback({word = "cue"}, Note))");
    // Three words for the cue points 20, 60 and 61 of one pass. The callback "old" was replaced,
    // and "no movie" belongs to an object without a movie player.
    EXPECT_EQ(After(2), "cue;cue;cue;");

    // Clearing from inside the callback must take effect at once, or the other two points of the
    // pass would be heard too.
    RunLua(
        R"(cues:SetCuePointCallback({word = "once"}, function(self) cues:ClearCuePointCallback(); Note(self) end))");
    EXPECT_EQ(After(2), "once;");
    RunLua(
        R"(cues:SetCuePointCallback({word = "last"}, function(self) Engine.Object.DestroyImmediate(cues); Note(self) end))");
    EXPECT_EQ(After(2), "last;");
}

} // namespace
} // namespace Quarlow
