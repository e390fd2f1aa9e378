/*
 * Tests listener registries at three levels: plain C++ events, events held by scene components,
 * and front ends that let Lua scripts subscribe. Listeners append letters to a shared text, so one
 * string shows who was called and in which order. Many cases change the registry, the scene or a
 * Lua environment while an event is firing, and check that the remaining listeners still run and
 * that nothing is freed too early.
 */
#include "core/events/base_event_component.h"
#include "core/events/listener_front_end.h"
#include "core/helpers/scene_object_helper.h"
#include "core/log/log.h"
#include "engine/scene/declaration.h"
#include "lua/environment.h"
#include "lua/registry.h"
#include "support/allocation_counter.h"
#include "support/client/client_test.h"

#include <gmock/gmock.h>
#include <lua.hpp>

namespace Quarlow::Common {
namespace {

using testing::ElementsAre;

struct RingEvent : ListenerRegistry<RingEvent, int> {
    static constexpr FailureLog kFailureLog{"Bell", "RingEvent {0}"};
};

// Listeners of this kind receive their own handle ahead of the event's arguments, and
// BeforeListener runs once for each listener called, not once for each firing.
struct ChattyEvent : HandlePassingRegistry<ChattyEvent, std::string> {
    static constexpr FailureLog kFailureLog{"Chat", "Exception {0}"};
    static void BeforeListener(const std::string& text) { Log::LogInfo("Chat", text); }
};

struct Bell : BaseEventComponent {
    static Description<Bell> Describe() { return Engine::Declare<Bell, BaseEventComponent>("Test.Bell"); }
    void ClearAllEvents() override { ring.Clear(); }

    RingEvent ring;
};

ChattyEvent& Chat() {
    return Immortal<ChattyEvent>();
}

using RingListeners = ListenerFrontEnd<&Bell::ring>;

// Binds three front ends to one script class. Ring creates the Bell component on an object that
// lacks it, PresentRing, with GetOwner, accepts just an object that already has one, and Chat
// reaches the global event and so takes no object.
class ListenerTest : public Testing::ClientTest {
protected:
    ListenerTest() {
        auto helper = Scripting::Registry::Default().Class("Test.Helper");
        BindListeners<RingListeners>(helper, "Ring");
        BindListeners<ListenerFrontEnd<&Bell::ring, &GetOwner<Bell>>>(helper, "PresentRing");
        BindListeners<GlobalListenerFrontEnd<&Chat>>(helper, "Chat");
    }

    // The listener holds the fixture by pointer and appends to the shared text, whichever registry
    // calls it.
    RingEvent::EventDelegate Note(char name) {
        return [this, name](int) { heard += name; };
    }

    // Returns what was heard and empties the text, so each firing is judged by itself.
    std::string Fire(const RingEvent& fired) {
        fired.FireEvent(0);
        return std::exchange(heard, "");
    }

    RingEvent event;
    std::string heard;
};

TEST_F(ListenerTest, HandlesCountByClassAndFreedPlacesAreTakenAgain) {
    RingEvent other;
    EXPECT_EQ(event.Subscribe(Note('A')), 1);
    // Handles are counted for the event class, not for the instance: A gets 1 here and X gets 2 in
    // another registry, while the chat class starts again at 1.
    EXPECT_EQ(other.Subscribe(Note('X')), 2);
    EXPECT_EQ(Chat().Subscribe(nullptr), 1);
    const int b = event.Subscribe(Note('B'));
    event.Subscribe(Note('C'));
    event.Unsubscribe(b);
    event.Subscribe(Note('D'));
    // D was subscribed last but sits in the place B gave up, so it is called before C.
    EXPECT_EQ(Fire(event), "ADC");

    event.Clear();
    EXPECT_TRUE(event.IsEmpty());
    EXPECT_EQ(Fire(other), "X");
}

TEST_F(ListenerTest, AFailingOrStolenListenerIsLoggedAndTheRestRun) {
    event.Subscribe([](int) { throw InvalidOperation("cracked"); });
    event.Subscribe(nullptr, Lua().Run<LuaFunction>("return function() error('mute') end", "test"));
    // Handles are looked up by class, so an unrelated temporary registry can remove A. The event
    // still keeps A's place, and on firing it finds no listener there, logs KeyNotFound and goes
    // on to B.
    EXPECT_TRUE(RingEvent().Unsubscribe(event.Subscribe(Note('A'))));
    event.Subscribe(Note('B'));

    EXPECT_EQ(Fire(event), "B");
    EXPECT_TRUE(appLog.TakeError("Bell: RingEvent InvalidOperation: cracked"));
    EXPECT_TRUE(appLog.TakeError("mute"));
    EXPECT_TRUE(appLog.TakeError("Bell: RingEvent KeyNotFound"));
}

TEST_F(ListenerTest, AListenerMayChangeOrDestroyTheEventThatCallsIt) {
    // The captured text is too long for the small-string buffer of the usual libraries and so
    // lives on the heap. Reading it after the listener has removed itself shows whether the
    // closure was kept alive for the rest of its call.
    event.Subscribe([this, captured = std::string(100, 'A')](int) {
        event.Unsubscribe(1);
        event.Unsubscribe(2);
        event.Subscribe(Note('N'));
        heard += captured.back();
    });
    event.Subscribe(Note('B'));
    event.Subscribe(Note('C'));
    // B is removed before its turn and N, added during the firing, has to wait for the next one.
    // In the second firing N comes before C, having taken a freed place.
    EXPECT_EQ(Fire(event), "AC");
    EXPECT_EQ(Fire(event), "NC");

    auto doomed = std::make_unique<RingEvent>();
    doomed->Subscribe([&](int) {
        // The registry is destroyed inside its own firing. The closure must still be usable on the
        // next statement, and X must not be called afterwards.
        doomed.reset();
        event.FireEvent(0);
    });
    doomed->Subscribe(Note('X'));
    EXPECT_EQ(Fire(*doomed), "NC");
}

TEST_F(ListenerTest, AListenerRemovedInANestedFiringLivesUntilTheOuterOneEnds) {
    const auto captured = std::make_shared<int>();
    event.Subscribe([this, captured](int depth) {
        // The outer call, with depth 0, fires again with depth 1, and the inner call clears the
        // event. Two owners, the local pointer and the closure's copy, must remain in both calls;
        // the closure goes when the outer firing ends.
        depth == 0 ? event.FireEvent(1) : event.Clear();
        EXPECT_EQ(captured.use_count(), 2);
    });
    event.FireEvent(0);
    EXPECT_EQ(captured.use_count(), 1);
}

TEST_F(ListenerTest, ScriptsListenThroughTheFrontEnds) {
    // Both zero handles mean that nothing was subscribed: one call has no object, and the other
    // finds no Bell on the door. Adding and removing an error listener then creates the Bell, so
    // the second PresentRing call succeeds. The last ring listener would raise an error, but the
    // one before it destroys the door and it is never reached.
    RunLua(R"(
        Helper, door, self = Test.Helper, Engine.SceneObject("Door"), {heard = ""}
        function self:Hear(...) self.heard = self.heard .. table.concat({...}, ",") .. ";" end
        assert(Helper.AddRingListener(nil, self.Hear, self) == 0)
        assert(Helper.AddPresentRingListener(door, self.Hear, self) == 0)
        Helper.RemoveRingListener(nil, 1)
        Helper.RemoveRingListener(door, Helper.AddRingListener(door, error, self))
        Helper.AddPresentRingListener(door, self.Hear, self)
        Helper.AddRingListener(door, function() Engine.Object.DestroyImmediate(door) end)
        Helper.AddRingListener(door, error, self)
        Helper.AddChatListener(self.Hear, self)
        Helper.AddChatListener(self.Hear, self))");

    SceneObject::Find("Door")->GetComponent<Bell>()->ring.FireEvent(7);
    Chat().FireEvent("hi");

    EXPECT_EQ(RunLua<std::string>("return self.heard"), "7;1,hi;2,hi;");
    EXPECT_THAT(appLog.Lines(), ElementsAre("[Info] Chat: hi", "[Info] Chat: hi"));
}

TEST_F(ListenerTest, LuaListenersOfSeveralEnvironmentsRunInTurnAndLeaveNoTrace) {
    auto other = std::make_unique<Scripting::Environment>();
    const LuaTable self = Lua().NewTable();
    // The function writes a global of the environment it was compiled in, so each environment
    // collects its own text.
    const auto hear = [&](Scripting::Environment& lua, const char* name) {
        return lua.Run<LuaFunction>(Format("return function(self) heard = (heard or '') .. '{0}' end", name),
                                    "test");
    };
    event.Subscribe(other->NewTable(), hear(*other, "X"));
    event.Subscribe(self, hear(Lua(), "A"));
    event.Subscribe(nullptr, Lua().Run<LuaFunction>("return function() error('mute') end", "test"));
    event.Subscribe(self, hear(Lua(), "B"));
    event.Subscribe([&](int n) {
        if (n == 1) {
            // In the second firing the other environment dies between B and Y. Y must then be
            // passed over without touching the closed state, and C must still run.
            other.reset();
        }
    });
    event.Subscribe(nullptr, hear(*other, "Y"));
    event.Subscribe(self, hear(Lua(), "C"));
    const int top = lua_gettop(Lua().State());

    event.FireEvent(0);
    EXPECT_EQ(other->Run<std::string>("return heard"), "XY");
    event.FireEvent(1);
    EXPECT_EQ(RunLua<std::string>("return heard"), "ABCABC");
    // A value left behind by the failing listener or by a call into the other environment would
    // show as a higher stack top.
    EXPECT_EQ(lua_gettop(Lua().State()), top);
    EXPECT_TRUE(appLog.TakeError("mute\nstack traceback:"));
    EXPECT_TRUE(appLog.TakeError("mute\nstack traceback:"));
}

TEST_F(ListenerTest, FiringAllocatesNothing) {
    event.Subscribe(Lua().NewTable(), Lua().Run<LuaFunction>("return function() end", "test"));
    event.Subscribe([](int) {});
    // One firing goes ahead of the count, so that anything set up on first use is left out of it.
    event.FireEvent(0);
    const Testing::AllocationCounter allocations;
    for (int i = 0; i < 1000; ++i) {
        event.FireEvent(i);
    }
    EXPECT_EQ(allocations.Count(), 0);
}

TEST_F(ListenerTest, DestroyObjectSilencesTheWholeTreeAtOnce) {
    const Ref<SceneObject> root = SceneObject::Create("Canvas");
    SceneObject& hidden = SceneObject::CreateChild(*root, "Panel");
    hidden.SetActive(false);
    // The plain base component does not override ClearAllEvents, and the base version logs an
    // error with the object's path. That error shows that the walk also visits inactive objects.
    hidden.AddComponent<BaseEventComponent>();
    SceneObject& button = SceneObject::CreateChild(hidden, "Button");
    RingListeners::Add(button, Note('A'));

    SceneObjectHelper::DestroyObject(nullptr);
    SceneObjectHelper::DestroyObject(root);
    // The objects still exist until Step, so the button can be read here, but its listeners are
    // already gone.
    EXPECT_EQ(Fire(button.GetComponent<Bell>()->ring), "");
    EXPECT_TRUE(appLog.TakeError("BaseEventComponent: Canvas/Panel ClearAllEvents "));
    Step();
    EXPECT_FALSE(root);
}

} // namespace
} // namespace Quarlow::Common
