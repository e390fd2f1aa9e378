/*
 * Supplies the component, asset and record types that the content tests load and copy, and the
 * fixture that registers them. Each type lists its saved fields in Describe, and the names given
 * there are the ones used in JSON. Witness reports waking and destruction through static members,
 * which its instances share and the fixture resets after each test. The fixture also destroys the
 * world, so no objects pass from one test to the next.
 */
#pragma once

#include "base/async/main_thread.h"
#include "base/math/color.h"
#include "base/math/rect.h"
#include "base/ordered_map.h"
#include "engine/scene/content/content_error.h"
#include "engine/scene/content/inline_content.h"
#include "engine/scene/content/text_asset.h"
#include "engine/scene/declaration.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "support/log_recorder.h"

#include <gmock/gmock.h>

namespace Engine::Specimens {

// The nonzero values are single bits, so they can be combined: Angry and Hungry together make 6.
enum class Mood { Calm, Angry = 2, Hungry = 4 };

// The parameter is unnamed because only its type matters: it selects this overload for Mood.
constexpr auto EnumNames(Mood) {
    using enum Mood;
    return Enumerators<Calm, Angry, Hungry>();
}

// A plain record without a type name of its own, saved as part of whatever holds it. Sample keeps
// one by value and others behind shared pointers.
struct Waypoint {
    static Description<Waypoint> Describe() {
        return DeclareRecord<Waypoint>().Field("pause", &Waypoint::pause).Field("place", &Waypoint::place);
    }

    float pause = 1;
    Ref<Transform> place;
};

struct Clip : Asset {
    static Description<Clip> Describe() {
        return Declare<Clip, Asset>("Test.Clip")
            .Field("start", &Clip::start)
            .Field("next", &Clip::next)
            .Field("actor", &Clip::actor);
    }

    double start = 0;
    AssetRef<Clip> next;
    Ref<SceneObject> actor;
};

// Declares Clip as its base, so start and the other Clip fields load here too without being listed
// again.
struct SpeechClip : Clip {
    static Description<SpeechClip> Describe() {
        return Declare<SpeechClip, Clip>("Test.SpeechClip").Field("line", &SpeechClip::line);
    }

    AssetRef<TextAsset> line;
};

/// Has a field of every kind.
struct Sample : Component {
    // Alias belongs to the field just before it, so "velocity" is a second name for speed. The
    // level goes through its getter and setter, which lets a bad value raise an error. The member
    // unsaved is left out on purpose of the copy tests.
    static Description<Sample> Describe() {
        return Declare<Sample, Component>("Test.Sample")
            .Field("flag", &Sample::flag)
            .Field("count", &Sample::count)
            .Field("id", &Sample::id)
            .Field("speed", &Sample::speed)
            .Alias("velocity")
            .Field("type", &Sample::type)
            .Field("note", &Sample::note)
            .Field("mood", &Sample::mood)
            .Field("color", &Sample::color)
            .Field("area", &Sample::area)
            .Field("mask", &Sample::mask)
            .Field("flags", &Sample::flags)
            .Field("weights", &Sample::weights)
            .Field("home", &Sample::home)
            .Field("route", &Sample::route)
            .Field("target", &Sample::target)
            .Field("peer", &Sample::peer)
            .Field("clips", &Sample::clips)
            .Field("level", &Sample::Level, &Sample::SetLevel);
    }

    int Level() const { return level; }
    // The throw happens before the assignment, so a negative value leaves the old level in place.
    // Zero is accepted.
    void SetLevel(int value) { level = value >= 0 ? value : throw ArgumentError("negative level"); }

    bool flag = false;
    // Starts at a nonzero value so that a field left out of the JSON can be told from one that was
    // zeroed.
    int count = 7;
    std::int64_t id = 0;
    float speed = 0;
    std::string type;
    std::optional<std::string> note;
    Mood mood = Mood::Calm;
    Color color;
    Rect area;
    LayerMask mask;
    std::vector<bool> flags;
    OrderedMap<std::string, float> weights;
    Waypoint home;
    std::vector<std::shared_ptr<Waypoint>> route;
    Ref<SceneObject> target;
    Ref<Sample> peer;
    std::vector<AssetRef<Clip>> clips;
    int level = 0;
    int unsaved = 0;
};

// Derives from Transform and takes the place of an object's plain transform instead of joining it.
struct Frame : Transform {
    static Description<Frame> Describe() {
        return Declare<Frame, Transform>("Test.Frame").Field("size", &Frame::size);
    }

    Vector2 size;
};

struct Label : Component {
    static Description<Label> Describe() {
        return Declare<Label, Component>("Test.Label").Requires<Frame, Sample>();
    }
};

/// Runs whatever the test wants when it wakes, and notes its end.
struct Witness : Component {
    static Description<Witness> Describe() { return Declare<Witness, Component>("Test.Witness"); }

    void OnWake() override {
        // Noted before the callback runs, because the callback may destroy this component.
        events.push_back("wake " + Name());
        if (onWake) {
            onWake(*this);
        }
    }
    void OnDestroy() override { events.push_back("destroy " + Name()); }

    // Shared by all witnesses, since a test must set it before the objects it concerns exist.
    static inline std::function<void(Witness&)> onWake;
    static inline std::vector<std::string> events;
};

class ContentTest : public testing::Test {
protected:
    // The engine's own types are registered ahead of the specimens, which name them as bases.
    ContentTest() {
        MainThread::Claim();
        RegisterObjectTypes();
        RegisterType<Clip, SpeechClip, Sample, Frame, Label, Witness>();
    }
    ~ContentTest() override {
        // Comes first because dying witnesses still add events; clearing the list earlier would
        // hand those to the next test.
        DestroyWorld();
        Witness::onWake = nullptr;
        Witness::events.clear();
    }

    /// The message of the `ContentError` that the action raises.
    static std::string ErrorOf(const std::function<void()>& action) {
        // Only a ContentError is turned into text. Any other exception passes through and fails
        // the test, and an action that succeeds yields a text that matches none of the expected
        // problems.
        try {
            action();
        } catch (const ContentError& error) {
            return error.Message();
        }
        return "no error";
    }

    Testing::LogRecorder log;
};

} // namespace Engine::Specimens
