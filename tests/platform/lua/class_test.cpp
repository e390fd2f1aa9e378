/*
 * Checks how C++ classes appear to Lua scripts: members and operators, inheritance, identity,
 * lifetime, and how fast the collector frees what scripts drop. The small types at the top each
 * stand for one binding problem, and the Classes fixture binds the common ones before each test.
 * Tests run Lua chunks that assert for themselves, then look at the C++ side. Census counts live
 * objects in static members, so tests that use it reset the peak and depend on earlier objects
 * being gone.
 */
#include "base/format.h"
#include "engine/scene/asset.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "platform/lua/script_fixture.h"
#include "support/allocation_counter.h"

#include <algorithm>
#include <array>
#include <memory>
#include <tuple>
#include <vector>

namespace Scripting {
namespace {

using namespace Engine;

struct Size {
    float width = 0;
    float height = 0;

    // Changes the width alone, and the bound equality compares the width alone too.
    void Grow(float amount) { width += amount; }
};

// Comes first among Buffer's bases, so a Buffer and its Stream part have different addresses. A
// binding that passed the pointer on without converting it would read the filler as a stream.
struct Padding {
    virtual ~Padding() = default;
    std::string filler = "puts the next base at an offset";
};

class Stream {
public:
    virtual ~Stream() = default;
    int Position() const noexcept { return position_; }
    void Seek(int position) { position_ = position; }
    // This overload makes the name ambiguous, so the binding has to pick the other with Select.
    void Seek() { position_ = 0; }

    static inline int opened = 0;

private:
    int position_ = 0;
};

class Buffer : public Padding, public Stream {
public:
    explicit Buffer(std::string name) : name(std::move(name)) {}

    // Being const, it can be read by scripts but not assigned.
    const std::string name;
};

struct Counter {
    int Advance(int steps) { return count += steps; }

    int count = 0;
};

// Counter is never bound itself, and it follows Size, so calling Advance on a Tape has to adjust
// the object pointer.
struct Tape : Size, Counter {};

/// Counts the objects that hold one, and the most there were at once.
struct Census {
    Census() { peak = std::max(peak, ++live); }
    // A copy is one more live object, so it goes through the counting constructor. Declaring it
    // also rules out an implicit move constructor, so moves are counted as copies and each
    // destructor call has its match.
    Census(const Census&) : Census() {}
    // Assignment neither creates nor ends an object, so the counts stay as they are.
    Census& operator=(const Census&) = default;
    ~Census() { --live; }

    static inline int live = 0;
    static inline int peak = 0;
};

/// Records that scripts get by value, and so a copy of their own.
struct Token {
    Census census;
};

// Large in itself, as its 16 KiB are part of the object, where Parcel keeps its bytes in a
// separate allocation.
struct Report {
    Census census;
    std::array<std::byte, 16 * 1024> page{};
};

/// An object that holds far more than its own size.
class Parcel {
public:
    explicit Parcel(std::size_t size) : contents_(size) {}
    virtual ~Parcel() = default;

    std::size_t Size() const { return contents_.size(); }

private:
    Census census_;
    std::vector<std::byte> contents_;
};

// Bound with Parcel as its base and without a size function of its own, to see that it is still
// charged for its 64 KiB.
class Crate : public Parcel {
public:
    Crate() : Parcel(64 * 1024) {}
};

class Door : public Component {
public:
    static Description<Door> Describe() { return Declare<Door, Component>("T.Door"); }

    /// Goes on using `this` after calling out.
    int Knock(const LuaFunction& listener) {
        listener(*this);
        // The listener may have destroyed this door, so its memory has to last until the call
        // returns.
        return ++knocks;
    }

    int knocks = 0;
};

// Not bound under any name. Scripts receive it as a Component and still have to reach the methods
// bound for Door.
class TrapDoor : public Door {
public:
    static Description<TrapDoor> Describe() { return Declare<TrapDoor, Door>("T.TrapDoor"); }
};

class Picture : public Asset {
public:
    static Description<Picture> Describe() { return Declare<Picture, Asset>("T.Picture"); }
};

/// An asset that holds far more than its own size.
class Drawing : public Asset {
public:
    static Description<Drawing> Describe() { return Declare<Drawing, Asset>("T.Drawing"); }

    explicit Drawing(std::size_t size = 0) : pixels_(size) {}
    // Assets report their extra memory through this override, whereas Parcel names a function when
    // it is bound.
    std::size_t HeldBytes() const override { return pixels_.size(); }

    /// One that C++ holds too.
    static inline AssetRef<Drawing> shelved;

private:
    Census census_;
    std::vector<std::byte> pixels_;
};

class Classes : public ScriptFixture {
protected:
    Classes() {
        // "Grow" is both a method, found through a value, and a static, found through the class.
        // The static's reference parameter becomes its result: a width of 4 gives a new Size of
        // width 8 and leaves the argument alone. Multiplication is bound once for each order of
        // operands.
        registry.Class<Size>("T.Size")
            .Constructor<>()
            .Constructor<float, float>()
            .Field<&Size::width>("width")
            .Method<&Size::Grow>("Grow")
            .Static("Grow", [](Size size, Size& grown) { grown.width = size.width * 2; })
            .Operator("__mul", [](Size size, float factor) { return Size{size.width * factor}; })
            .Operator("__mul", [](float factor, Size size) { return Size{size.width * factor}; })
            .Operator("__eq", [](Size left, Size right) { return left.width == right.width; });
        // Skip takes a reference and so refuses nil, while Same takes a shared pointer, for which
        // nil is a null pointer that comes back as nil.
        registry.Class<Stream>("T.Io.Stream")
            .Property<&Stream::Position, Select<void(int)>(&Stream::Seek)>("position")
            .StaticField<&Stream::opened>("opened")
            .Static("Skip", [](Stream& stream) { stream.Seek(stream.Position() + 1); })
            .Static("Same", [](std::shared_ptr<Stream> stream) { return stream; });
        registry.Class<Buffer, Stream>("T.Io.Buffer").Constructor<std::string>().Field<&Buffer::name>("name");
        registry.Class<Tape>("T.Io.Tape").Constructor<>().Method<&Tape::Advance>("Advance");

        registry.Class<Object>("T.Object")
            .Property<&Object::Name>("name")
            .Static<&DestroyImmediate>("Destroy")
            .Static("Same", [](Ref<Object> object) { return object; });
        // The constructor returns a reference to an object that the scene owns, so a script's
        // value for it does not keep it alive.
        registry.Class<SceneObject>("T.SceneObject")
            .Constructor(
                [](std::string name) -> SceneObject& { return SceneObject::Create(std::move(name)); })
            .Method("AddDoor",
                    [](SceneObject& object) -> Component& { return object.AddComponent<TrapDoor>(); })
            .Static("Move", [](Ref<SceneObject> object, float x, float y, float z) {
                object->GetTransform().SetLocalPosition({x, y, z});
            });
        registry.Class<Door>("T.Door").Method<&Door::Knock>("Knock");
    }
};

TEST_F(Classes, AMethodOfAnUnboundBaseCanBeBound) {
    Lua().Run("local tape = T.Io.Tape() tape:Advance(2) assert(tape:Advance(3) == 5)");
}

TEST_F(Classes, ValuesHaveFieldsMethodsAndOperators) {
    // The variable is global so that the failing chunks below can use it. Lua calls the equality
    // operator for two different userdata, so comparing with io.stdout must not read a file as a
    // Size. Reading an unknown member gives nil, though writing one fails.
    Lua().Run(R"(
        size = T.Size(1, 2)
        size.width = 3
        size:Grow(1)
        assert(size.width == 4 and T.Size.Grow(size).width == 8 and size.width == 4)
        assert(size * 2 == 2 * size and size ~= T.Size() and size ~= io.stdout and size.other == nil)
    )");
    // Self is not counted among the arguments: size:Grow() lacks its amount, which is argument 1.
    ExpectFailures({
        {"size.width = 'x'", "T.Size.width: ArgumentError: bad value (number expected, got string)"},
        {"size.other = 1", "T.Size has no writable member \"other\""},
        {"size:Grow()", "T.Size.Grow: ArgumentError: bad argument #1"},
        {"size.Grow(io.stdout, 1)", "bad self (T.Size expected, got userdata)"},
        {"size.Grow(T.Io.Buffer(), 1)", "bad self (T.Size expected, got T.Io.Buffer)"},
        {"T.Size(1, {})", "T.Size: ArgumentError: bad argument #2"},
        {"setmetatable(T.Size, {})", "protected metatable"},
    });
}

TEST_F(Classes, SharedObjectsInheritKeepIdentityAndAreReleased) {
    std::shared_ptr<Stream> stream = std::make_shared<Buffer>("made in C++");
    const std::weak_ptr<Stream> watch = stream;
    // Lua now holds the only owner; the weak pointer tells when it lets go. The pointer's static
    // type is Stream, yet the script reads the name, which only Buffer has.
    Lua().SetGlobal("stream", std::move(stream));
    stream.reset();
    // The static field is written through Buffer and read through Stream, and both must mean the
    // same variable.
    Lua().Run(R"(
        assert(stream.name == 'made in C++' and T.Io.Buffer('own').name == 'own')
        stream.position = 4
        T.Io.Buffer.Skip(stream)
        assert(stream.position == 5 and rawequal(T.Io.Stream.Same(stream), stream) and T.Io.Stream.Same() == nil)
        T.Io.Buffer.opened = T.Io.Stream.opened + 2
        assert(T.Io.Stream.opened == 2 and T.Io.Missing == nil)
    )");
    ExpectFailures({
        {"stream.name = 'x'", "no writable member \"name\""},
        {"T.Io.Stream.Skip()", "NullReference: bad argument #1 (T.Io.Stream expected, got nil)"},
    });

    // The older finaliser runs last, when the buffer is gone.
    Lua().Run(R"(
        local holder = setmetatable({}, {__gc = function(self) reached = {pcall(T.Io.Stream.Skip, self[1])} end})
        holder[1], holder, stream = T.Io.Buffer(), nil, nil
        collectgarbage()
        assert(reached[1] == false)
    )");
    // The script above cleared its global and ran a full collection, so the last owner must be
    // gone.
    EXPECT_TRUE(watch.expired());
}

TEST_F(Classes, EngineObjectsAreOneValueAndTurnNullWhenDestroyed) {
    // Using the door as a table key shows that an object that crosses again is the very same Lua
    // value. Destroying the scene object takes its door along, and an object created afterwards
    // must not be mistaken for the old one.
    Lua().Run(R"(
        object = T.SceneObject('hall')
        door = object:AddDoor()
        assert(door.name == 'hall' and door:Knock(function() end) == 1)
        assert(({[door] = true})[T.Object.Same(door)])

        T.Object.Destroy(object)
        local successor = T.SceneObject('in the same slot')
        assert(T.Object.Same(door) == nil and T.Object.Same(object) == nil and successor ~= object)
    )");
    // A destroyed object passes into a Ref parameter as null, so Move fails inside its body. A
    // destroyed door is still refused as the wrong type.
    ExpectFailures({
        {"return object.name", "NullReference: bad self (Engine.Object expected, got a destroyed"},
        {"T.SceneObject.Move(object, 1, 2, 3)", "T.SceneObject.Move: NullReference"},
        {"T.SceneObject.Move(door, 1, 2, 3)", "ArgumentError: bad argument #1"},
        {"T.Object.Same(T.Size())", "got T.Size"},
    });
}

TEST_F(Classes, AnObjectMayBeDestroyedInsideItsOwnMethod) {
    // The listener destroys the door's owner and forces a collection while Knock is running; Knock
    // then still has to raise its count from 0 to 1.
    Lua().Run(R"(
        local object = T.SceneObject()
        assert(object:AddDoor():Knock(function() T.Object.Destroy(object); collectgarbage() end) == 1)
    )");
}

TEST_F(Classes, ScriptsKeepAssetsAlive) {
    Lua().SetGlobal("picture", MakeAsset<Picture>());
    Lua().FullGc();
    // A Ref watches without owning, so Lua's global alone keeps the picture alive until it is
    // cleared.
    const auto picture = Lua().Global<Ref<Picture>>("picture");
    EXPECT_TRUE(picture);

    Lua().SetGlobal("picture", nullptr);
    Lua().FullGc();
    EXPECT_FALSE(picture);
}

TEST_F(Classes, CallsAllocateNothingInEitherDirection) {
    const Ref<SceneObject> object = SceneObject::Create();
    const auto move = Lua().Run<LuaFunction>(R"(
        return function(object, x) kept = object; T.SceneObject.Move(object, x, 2, 3) end
    )");
    // The first call does the one-time work, such as creating the global and the object's Lua
    // value. Keeping that value in a global lets the counted call find it again.
    move(object, 0.0F);

    const Testing::AllocationCounter allocations;
    move(object, 1.0F);
    EXPECT_EQ(allocations.Count(), 0U);
    EXPECT_EQ(object->GetTransform().LocalPosition().x, 1);
}

TEST_F(Classes, ObjectsThatScriptsTakeOverAreCollectedAtTheirPace) {
    registry.Class<Report>("T.Report");
    registry.Class<Parcel>("T.Parcel").HeldBytes<&Parcel::Size>();
    registry.Class<Crate, Parcel>("T.Crate");
    registry.Class("T.Make")
        .Static("Token", [] { return Token(); })
        .Static("Report", [] { return Report(); })
        .Static("Parcel", [] { return std::make_shared<Parcel>(64 * 1024); })
        .Static("Crate", []() -> std::shared_ptr<Parcel> { return std::make_shared<Crate>(); })
        .Static("Reports", [] { return std::make_shared<std::vector<Report>>(4); });
    // The whole loop runs in one chunk, and each turn drops what the one before made.
    const auto poll = [this](const std::string& made, int frames) {
        Lua().Run(Base::Format("for frame = 1, {0} do local made = T.Make.{1} end", frames, made));
    };

    // Hundreds of big ones would pile up while the collector waited for Lua's own small heap to double.
    for (const std::string made : {"Report()", "Parcel()", "Crate()", "Reports()"}) {
        // Cleared for each kind, so that one kind's peak cannot hide in another's.
        Census::peak = 0;
        poll(made, 2000);
        // 2000 parcels of 64 KiB would come to 125 MiB. Reports() makes four at a time, so there
        // the limit allows six lists.
        EXPECT_LE(Census::peak, 24) << made;
    }

    // Since a value with a finaliser is freed a cycle late, even small ones would pile up without limit.
    Census::peak = 0;
    poll("Token()", 20'000);
    const int settled = Census::peak;
    poll("Token()", 200'000);
    // The peak is not reset after the first run, so ten times as many tokens may raise it by a
    // quarter at most.
    EXPECT_LE(Census::peak, settled + settled / 4);

    // The full collection brings the count to zero first, so exactly 100 means that nothing was
    // freed after the stop.
    Lua().Run("collectgarbage() collectgarbage('stop')");
    poll("Parcel()", 100);
    EXPECT_EQ(Census::live, 100) << "a collector that a script stopped stays stopped";
}

TEST_F(Classes, AssetsThatScriptsAloneHoldAreCollectedAtTheirPace) {
    // Owned from C++ for the whole test, so it adds one to the live count, which the limit below
    // subtracts.
    Drawing::shelved = MakeAsset<Drawing>(1024 * 1024);
    registry.Class("T.Make")
        .Static("Picture", [] { return MakeAsset<Picture>(); })
        .Static("Drawing", [] { return MakeAsset<Drawing>(64 * 1024); })
        .Static("Drawings", [] { return std::vector{MakeAsset<Drawing>(64 * 1024)}; })
        .Static("Shelved", []() -> const AssetRef<Drawing>& { return Drawing::shelved; });
    // Each collection cycle runs the finaliser of the last sentinel, which leaves another.
    Lua().Run(R"(
        cycles, peak = 0, 0
        local function Sentinel() setmetatable({}, {__gc = function() cycles = cycles + 1 Sentinel() end}) end
        Sentinel()
    )");
    // One call a frame, since a destroyed asset keeps its memory until the call from C++ has returned. Gives
    // the collector's cycles and the most memory that Lua had.
    const auto poll = [this](const std::string& made, int frames) {
        // Running the chunk resets both globals, so the results cover this run alone.
        const auto frame = Lua().Run<LuaFunction>(Base::Format(R"(
            cycles, peak = 0, 0
            return function()
                local made = T.Make.{0}()
                peak = math.max(peak, collectgarbage("count"))
            end)",
                                                               made));
        for (int i = 0; i < frames; ++i) {
            frame();
        }
        // The sentinel's finaliser raises the cycle count once per collection; the peak is in KiB,
        // as Lua counts it.
        return std::tuple(Lua().Global<int>("cycles"), Lua().Global<double>("peak"));
    };

    // However it comes, a new one is charged with what it holds, as it dies only with its value.
    for (const std::string made : {"Drawing", "Drawings"}) {
        // Starts from what is alive now, since the shelved drawing and leftovers of the last round
        // may still be there.
        Census::peak = Census::live;
        poll(made, 2000);
        EXPECT_LE(Census::peak - 1, 24) << made;
    }

    // One that C++ holds too is charged for its value alone, which makes the collector run hardly at all.
    EXPECT_LE(std::get<0>(poll("Shelved", 2000)), 2);

    // A new value keeps a place in the table of values until its finaliser has run, a cycle later; were the
    // asset charged as its box alone, the collector's pause would grow with each cycle's garbage.
    const double settled = std::get<1>(poll("Picture", 20'000));
    EXPECT_LE(std::get<1>(poll("Picture", 200'000)), settled * 1.25);
    // The static outlives the test, so without this the drawing would stay in the live count that
    // another test expects to match exactly.
    Drawing::shelved = nullptr;
}

TEST_F(Classes, ATypeHasOneName) {
    // The fixture has already bound Door under this name; repeating the same pair is allowed. A
    // second name for a type is not, nor is a second type for a name.
    EXPECT_NO_THROW(registry.Class<Door>("T.Door"));
    EXPECT_THROW(registry.Class<Door>("T.Gate"), InvalidOperation);
    EXPECT_THROW(registry.Class<Padding>("T.Door"), InvalidOperation);
}

} // namespace
} // namespace Scripting
