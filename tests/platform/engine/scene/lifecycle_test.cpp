/*
 * Checks when components wake, start, run, stop and die, mostly by comparing a text trace that
 * Probe components write during a frame. Actions hung on a trace entry change the world from
 * inside a callback, which tests the order under interference. Later tests cover components that
 * require each other and the lifetime of assets. The last one lets Vandal components make random
 * changes from their callbacks, while each checks that its own callbacks arrive in a legal order.
 */
#include "base/errors.h"
#include "engine/scene/asset.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "probe.h"

#include <random>

namespace Engine {
namespace {

using Lifecycle = SceneTest;

TEST_F(Lifecycle, CallbacksFollowTheFrameOrder) {
    FrameLoop::AddStep(FramePhase::Physics, [] { Probe::Trace("physics"); });
    FrameLoop::AddStep(FramePhase::Cameras, [] { Probe::Trace("cameras"); });
    FrameLoop::AddStep(FramePhase::Animators, [] { Probe::Trace("animators"); });
    SceneObject& object = SceneObject::Create("a");
    object.AddComponent<Probe>();
    EXPECT_EQ(Probe::TakeTrace(), "a.wake a.enable");

    // Only marks the object: it still goes through the whole frame below and dies at the end of
    // it.
    Destroy(object);
    // A frame of 0.04 seconds holds two fixed steps, each followed by physics. Start comes before
    // the first of them.
    EXPECT_EQ(Frame(0.04), "a.start a.fixed physics a.fixed physics a.frame animators a.late cameras "
                           "a.disable a.destroy");
}

TEST_F(Lifecycle, TimeScaleSlowsFixedStepsButNotUnscaledTime) {
    Spawn("a");
    Time::SetTimeScale(0.5F);
    // Half of 0.02 is 0.01 seconds of scaled time, too little for a fixed step. The next frame
    // brings the sum to 0.02, and one step runs.
    EXPECT_EQ(Frame(0.02), "a.start a.frame a.late");
    EXPECT_EQ(Frame(0.02), "a.fixed a.frame a.late");
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.01F);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.02F);
}

TEST_F(Lifecycle, NothingWakesInATemplateOrUnderAnInactiveParent) {
    SceneObject& root = SceneObject::CreateTemplate("root");
    root.AddComponent<Probe>().SetEnabled(false);
    SceneObject::CreateChild(root, "child").AddComponent<Probe>();
    SceneObject& hidden = SceneObject::CreateChild(root, "hidden");
    hidden.SetActive(false);
    hidden.AddComponent<Probe>();
    EXPECT_EQ(Frame(), "");

    root.MoveToScene(Scenes::Active());
    // The root's probe is disabled, so it wakes without being enabled. The probe under the
    // inactive object does neither.
    EXPECT_EQ(Probe::TakeTrace(), "root.wake child.wake child.enable");
    DestroyImmediate(root);
    // The hidden probe never woke, so it gets no destroy callback either.
    EXPECT_EQ(Probe::TakeTrace(), "child.disable root.destroy child.destroy");
}

TEST_F(Lifecycle, AComponentEnabledInMidFrameStartsBeforeItsFirstFrameAndOnlyOnce) {
    const Ref<SceneObject> late = Spawn("b");
    late->SetActive(false);
    Spawn("a");
    Probe::actions["a.frame"] = [late] { late->SetActive(true); };
    // Enabled after the starts of this frame are over, b has to wait: it gets no late callback
    // before it has started.
    EXPECT_EQ(Frame(), "a.start a.frame b.enable a.late");
    // Although b was spawned first, it now runs after a, because being enabled again put it at the
    // end.
    EXPECT_EQ(Frame(), "b.start a.frame b.frame a.late b.late");

    late->SetActive(false);
    late->SetActive(true);
    // Turning it off and on repeats disable and enable, but not start.
    EXPECT_EQ(Frame(), "b.disable b.enable a.frame b.frame a.late b.late");
}

TEST_F(Lifecycle, ADyingTreeCanBeSearchedUntilItsLastCallback) {
    const Ref<SceneObject> root = Spawn("root");
    const Ref<SceneObject> child = Spawn("child", root);
    Probe::actions["child.destroy"] = [=] {
        EXPECT_EQ(SceneObject::Find("root/child"), child);
        EXPECT_EQ(root->GetComponentsInChildren<Probe>().size(), 2U);
        // Adds a child to a tree that is already dying. Its probe must leave no entry in the
        // trace, and the new objects must go down with the rest.
        SceneObject::CreateChild(*root, "stillborn").AddComponent<Probe>();
    };
    const std::size_t before = ObjectTable::LiveCount();

    DestroyImmediate(root);
    EXPECT_EQ(Probe::TakeTrace(), "root.disable child.disable root.destroy child.destroy");
    // Root and child each account for three: the object, its transform and its probe. The count
    // was taken before the extra child existed, so a leftover from that would show here.
    EXPECT_EQ(ObjectTable::LiveCount(), before - 6);
    EXPECT_FALSE(child);
    // A reference to a destroyed object reads as empty, and using it throws instead of touching
    // freed memory.
    EXPECT_THROW(child->Name(), NullReference);
}

TEST_F(Lifecycle, AnErrorEndsOnlyItsCallback) {
    Spawn("a");
    Spawn("b");
    Probe::actions["a.frame"] = [] { throw ArgumentError("broken"); };
    // The error cuts short a single callback: b still gets its frame, and a itself still gets its
    // late callback.
    EXPECT_EQ(Frame(), "a.start b.start a.frame b.frame a.late b.late");
    EXPECT_TRUE(engineLog.TakeError("broken"));
}

TEST_F(Lifecycle, DelayedDestructionWaitsInScaledTime) {
    const Ref<SceneObject> object = SceneObject::Create("a");
    Destroy(object, 0.5F);
    // After 0.3 seconds the delay of 0.5 has not run out; after 0.6 it has.
    Frame(0.3);
    EXPECT_TRUE(object);
    Frame(0.3);
    EXPECT_FALSE(object);
}

TEST_F(Lifecycle, SurvivorsOutliveTheirSceneAndGoLastAtShutdown) {
    Spawn("kept")->KeepAcrossScenes();
    Spawn("dropped");
    Scenes::Remove(Scenes::Active());
    EXPECT_EQ(Probe::TakeTrace(), "dropped.disable dropped.destroy");

    Spawn("later");
    DestroyWorld();
    // The survivor goes last, although it was spawned before the other object.
    EXPECT_EQ(Probe::TakeTrace(), "later.disable later.destroy kept.disable kept.destroy");
    EXPECT_EQ(ObjectTable::LiveCount(), 0U);
}

TEST_F(Lifecycle, MessagesAndNoticesReachTheirTakers) {
    const Ref<SceneObject> parent = Spawn("a");
    Spawn("b", parent);
    EXPECT_TRUE(parent->SendMessage("Hear", "news"));
    // The result tells whether a component took the message, so an unknown name gives false and
    // raises no error.
    EXPECT_FALSE(parent->SendMessage("Unknown"));
    FrameLoop::AnnouncePause(true);
    parent->SetParent(SceneObject::Create("home"));
    // The message reaches only the object it was sent to, while the pause and the change of parent
    // also reach the child.
    EXPECT_EQ(Probe::TakeTrace(), "a.news a.pause b.pause a.moved b.moved");
}

// Declared ahead because the two types require each other.
struct Wheel;

struct Axle : Component {
    static Description<Axle> Describe();
    void OnWake() override;
    bool sawWheel = false;
};

struct Wheel : Component {
    static Description<Wheel> Describe() {
        return Declare<Wheel, Component>("Test.Wheel").Requires<Axle>().OnePerObject();
    }
};

// Defined down here because it needs the complete Wheel type.
Description<Axle> Axle::Describe() {
    return Declare<Axle, Component>("Test.Axle").Requires<Wheel>();
}

// Records whether the partner was there at the time of waking; a look from the test afterwards
// could not tell.
void Axle::OnWake() {
    sawWheel = static_cast<bool>(Owner().GetComponent<Wheel>());
}

TEST_F(Lifecycle, RequiredComponentsAllExistBeforeAnyWakes) {
    SceneObject& object = SceneObject::Create("cart");
    // Adding the wheel brings in the axle, whose own requirement is already met by the wheel, so
    // the circle ends there.
    object.AddComponent<Wheel>();
    EXPECT_TRUE(object.GetComponent<Axle>()->sawWheel);
    EXPECT_THROW(object.AddComponent<Wheel>(), InvalidOperation);
    // Transform, wheel and axle; the refused second wheel has left nothing behind.
    EXPECT_EQ(object.Components().size(), 3U);
    // Axle overrides nothing but OnWake, and that alone sets no entry in callbacks.
    EXPECT_EQ(TypeOf<Axle>().callbacks, 0U);
}

struct Picture : Asset {
    static Description<Picture> Describe() { return Declare<Picture, Asset>("Test.Picture"); }
};

TEST_F(Lifecycle, AnAssetGoesWithItsLastHolderOrWhenDestroyed) {
    AssetRef<Picture> first = MakeAsset<Picture>();
    AssetRef<Asset> second = first;
    // Watches without holding, so it turns empty when the last AssetRef lets go.
    const Ref<Picture> watcher = first;
    first = nullptr;
    EXPECT_TRUE(watcher);
    second = nullptr;
    EXPECT_FALSE(watcher);

    first = MakeAsset<Picture>();
    DestroyImmediate(first);
    // The first reference still points at the destroyed asset. Should the new asset reuse its
    // slot, the old reference must neither see it as its own nor release it when cleared.
    const AssetRef<Picture> sameSlot = MakeAsset<Picture>();
    EXPECT_FALSE(first);
    first = nullptr;
    EXPECT_TRUE(sameSlot);
}

/// Does something drastic to a random object from every callback, and checks its own callbacks' order.
class Vandal : public Component {
public:
    static Description<Vandal> Describe() { return Declare<Vandal, Component>("Test.Vandal"); }
    // A component may end only while disabled, and must have had its destroy callback exactly if
    // it ever woke.
    ~Vandal() override { EXPECT_TRUE(!on_ && destroyed_ == HasWoken()); }

    static inline std::mt19937 dice;
    // Entries stay in the list after their objects die and then read as empty, which makes Strike
    // create a new root.
    static inline std::vector<Ref<SceneObject>> victims;
    static inline int budget = 0;

    // Changes made here trigger callbacks that strike again before the first change is complete.
    // The budget bounds this recursion. Of the twelve choices, 0 and 1 create, 2 to 4 switch
    // active, 5 and 6 move, 7 to 9 destroy, and the rest switch a component on or off.
    static void Strike() {
        if (--budget < 0) {
            return;
        }
        // Copied out of the list, since nested strikes may append to it and move its elements.
        const Ref<SceneObject> victim = victims[dice() % victims.size()];
        const Ref<SceneObject> other = victims[dice() % victims.size()];
        const Ref<Vandal> vandal = victim ? victim->GetComponent<Vandal>() : nullptr;
        const auto choice = dice() % 12;
        if (!victim || choice < 2) {
            victims.emplace_back(victim ? SceneObject::CreateChild(*victim, "v") : SceneObject::Create("v"));
            victims.back()->AddComponent<Vandal>();
        } else if (choice < 5) {
            victim->SetActive(!victim->ActiveSelf());
        } else if (choice < 7 && !(other && other->IsChildOf(*victim))) {
            // An empty other turns the victim into a root. The condition keeps an object from
            // being moved below one of its own descendants.
            victim->SetParent(other);
        } else if (choice == 7) {
            DestroyImmediate(victim);
        } else if (choice == 8) {
            Destroy(victim);
        } else if (choice == 9) {
            DestroyImmediate(vandal);
        } else if (vandal) {
            // Also reached by choices 5 and 6 when the move was ruled out.
            vandal->SetEnabled(!vandal->Enabled());
        }
    }

private:
    // The condition is worked out before the strike, so the callbacks that the strike sets off
    // cannot affect it.
    void Check(bool expected) {
        EXPECT_TRUE(expected);
        Strike();
    }
    void OnWake() override { Check(!on_ && !destroyed_); }
    // The exchange stores the new state before any strike and returns the old one, so a nested
    // disable already finds the component on, and a second enable in a row fails.
    void OnEnable() override { Check(!std::exchange(on_, true) && !destroyed_); }
    void OnFrame() override { Check(on_); }
    void OnDisable() override { Check(std::exchange(on_, false)); }
    void OnDestroy() override { Check(!on_ && !std::exchange(destroyed_, true)); }
    void OnParentChanged() override { Strike(); }

    bool on_ = false;
    bool destroyed_ = false;
};

TEST_F(Lifecycle, CallbacksMayDoAnythingToAnyObject) {
    for (unsigned seed = 0; seed < 200; ++seed) {
        Vandal::dice.seed(seed);
        // One empty entry keeps the modulo in Strike from dividing by zero and makes the first
        // strike create an object.
        Vandal::victims = {nullptr};
        Vandal::budget = 400;
        // Stops with at most 50 strikes left, which leaves some for callbacks that interfere while
        // the world is torn down.
        while (Vandal::budget > 50) {
            Vandal::Strike();
            Frame();
        }
        DestroyWorld();
        // Naming the seed lets a failing sequence be run again.
        ASSERT_EQ(ObjectTable::LiveCount(), 0U) << "seed " << seed;
    }
}

} // namespace
} // namespace Engine
