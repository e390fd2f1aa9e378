/*
 * Loads objects and scenes from JSON text and checks the fields that the specimen types describe,
 * first as loaded and then as copied by Instantiate. The failing inputs run through ErrorOf, which
 * turns a ContentError into its message, and afterwards the live object count must be back at
 * zero. Registry adds hooks that convert between a live table and a saved list, which shows when
 * hooks run relative to the fields of other objects. The last test reads and writes single numbers
 * by field path, without any JSON for the change itself.
 */
#include "engine/scene/content/instantiate.h"
#include "specimens.h"

namespace Engine::Specimens {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using SavedFields = ContentTest;

// The template and its copy go through the same checks, so a field that loads well but gets lost
// in copying fails in the second pass of the loop.
TEST_F(SavedFields, EveryKindLoadsAndSurvivesACopy) {
    SceneObject& source = ReadTemplate(R"({
        "name": "Hero", "tag": "Player", "layer": "UI", "hideFlags": 1,
        "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
        "components": {"Test.Sample": {
            "enabled": false, "flag": true, "id": 9007199254740993, "velocity": 2.5, "type": "tall", "note": "",
            "mood": ["Angry", 4], "color": "#FF000080", "area": [1, 2, 3, 4], "mask": ["Water", 9],
            "flags": [false, true], "weights": {"z": 1, "a": 2}, "home": {"place": "."},
            "route": [null, {"pause": 3}], "level": 4,
            "clips": [{"start": 1}, {"$type": "Test.SpeechClip", "line": {"text": "Hello"}}]
        }}
    })");
    source.GetComponent<Sample>()->unsaved = 1;
    const Ref<SceneObject> copy = Instantiate(source);

    for (SceneObject* object : {&source, copy.Get()}) {
        EXPECT_EQ(object->Name(), "Hero");
        EXPECT_EQ(object->Tag(), "Player");
        EXPECT_EQ(object->Layer(), 5);
        EXPECT_EQ(object->HideFlags(), HideFlags::HideInHierarchy);
        // Scale, rotation and position apply in that order: (0, 0, 1) grows to (0, 0, 2), the 90
        // degree turn about y makes it (2, 0, 0), and adding (1, 2, 3) gives (3, 2, 3). The
        // tolerance absorbs rounding in the rotation.
        EXPECT_LT(Distance(object->GetTransform().TransformPoint({0, 0, 1}), Vector3{3, 2, 3}), 1e-5);

        const Sample& sample = *object->GetComponent<Sample>();
        EXPECT_FALSE(sample.Enabled());
        EXPECT_TRUE(sample.flag);
        // The JSON leaves count out, so the member keeps its initial 7 instead of becoming zero.
        EXPECT_EQ(sample.count, 7);
        // The number is 2^53 + 1, which a double cannot hold, so it must not pass through floating
        // point on its way into the field.
        EXPECT_EQ(sample.id, 9007199254740993);
        EXPECT_EQ(sample.speed, 2.5F);
        EXPECT_EQ(sample.type, "tall");
        EXPECT_EQ(sample.note, "");
        // A list combines its entries as bits: Angry is 2, and 2 | 4 gives 6, a value that has no
        // enumerator of its own.
        EXPECT_EQ(static_cast<int>(sample.mood), 6);
        // The last two hex digits are alpha: 0x80 is 128, and 128 / 255 is about 0.502.
        EXPECT_NEAR(sample.color.a, 0.5, 0.01);
        EXPECT_EQ(sample.area.height, 4);
        EXPECT_EQ(sample.mask, LayerMask::Of(4) | LayerMask::Of(9));
        EXPECT_THAT(sample.flags, ElementsAre(false, true));
        EXPECT_THAT(sample.weights.Keys(), ElementsAre("z", "a"));
        EXPECT_EQ(sample.home.pause, 1);
        // The path starts at the object that owns the component, so in the copy it must lead to
        // the copy's transform and not back to the template's.
        EXPECT_EQ(sample.home.place.Get(), &object->GetTransform());
        EXPECT_FALSE(sample.route.at(0));
        EXPECT_EQ(sample.route.at(1)->pause, 3);
        EXPECT_EQ(sample.level, 4);
        EXPECT_EQ(sample.clips.at(0)->start, 1);
        EXPECT_EQ(sample.clips.at(1).As<SpeechClip>()->line->Text(), "Hello");
    }
    const Sample& original = *source.GetComponent<Sample>();
    const Sample& copied = *copy->GetComponent<Sample>();
    // Sample::Describe does not list this member, so the 1 set on the template is not carried
    // over.
    EXPECT_EQ(copied.unsaved, 0);
    // Route entries are records behind shared pointers, and the copy needs its own, or a change to
    // one object would show in the other. Clips are assets, which both objects go on sharing.
    EXPECT_NE(copied.route[1], original.route[1]);
    EXPECT_EQ(copied.clips, original.clips);
}

TEST_F(SavedFields, AWrongValueIsReportedWithFileObjectAndField) {
    // Each problem starts in the middle of the quoted field path, because the check below supplies
    // the part up to "Test.Sample.". Several inputs sit just past a limit: 1e39 exceeds the
    // largest float, about 3.4e38, 2147483648 is 2^31, and 9223372036854775808 is 2^63. Hero lies
    // two levels deep, so "../../.." climbs past the roots.
    const std::pair<std::string, std::string> cases[] = {
        {R"("sped": 1)", R"(sped": unknown field)"},
        {R"("speed": "fast")", R"(speed": expected a number, found "fast")"},
        {R"("speed": 1e39)", R"(speed": expected a number that fits)"},
        {R"("speed": 1, "velocity": 2)", R"(velocity": already set as "speed")"},
        {R"("count": 1.5)", R"(count": expected an integer)"},
        {R"("count": 2147483648)", R"(count": expected an integer from -2147483648 to 2147483647)"},
        {R"("id": 9223372036854775808)", R"(id": expected an integer from)"},
        {R"("mood": "Sad")", R"(mood": expected one of Calm, Angry, Hungry)"},
        {R"("area": [1, 2])", R"(area": expected a list of 4 numbers, found a list of 2)"},
        {R"("mask": ["Lava"])", R"(mask[0]": unknown layer "Lava")"},
        {R"("route": [{}, {"pause": null}])", R"(route[1].pause": expected a number)"},
        {R"("target": "../Nobody")", R"(target": no object at "../Nobody")"},
        {R"("target": "../../..")", R"(target": no object at)"},
        {R"("target": "@Missing")", R"(target": no Engine.SceneObject named "Missing")"},
        {R"("peer": "..")", R"(peer": no Test.Sample at "..")"},
        {R"("peer": ".:Engine.Transform")", R"(peer": Engine.Transform is no Test.Sample)"},
        {R"("clips": [{"$type": "Engine.Font"}])", R"(clips[0].$type": Engine.Font is no Test.Clip)"},
        {R"("level": -1)", R"(level": ArgumentError: negative level)"},
    };
    for (const auto& [fields, problem] : cases) {
        const std::string scene = R"({"objects": [{"name": "Town", "children": [
            {"name": "Hero", "components": {"Test.Sample": {)" +
                                  fields + "}}}]}]}";
        EXPECT_THAT(ErrorOf([&] { ReadScene("town", scene); }),
                    HasSubstr(R"(town, object "Town/Hero", field "Test.Sample.)" + problem));
        // By the time an error comes out, the objects built before the bad field must be gone
        // again, here Town as well as Hero.
        EXPECT_EQ(ObjectTable::LiveCount(), 0U) << fields;
    }
}

TEST_F(SavedFields, ABrokenStructureIsReported) {
    // Text read without a file reports "<text>" as its source. Once an object has been entered,
    // its name and the field path tell the place. The last case names a registered type that is an
    // asset and thus cannot be attached to an object.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"name": )", "<text>: "},
        {R"([])", "<text>: expected a record"},
        {R"({"name": "A", "colour": 1})", R"(object "A", field "colour": unknown field)"},
        {R"({"name": "A", "children": [{"name": 1}]})",
         R"(object "A", field "children[0].name": expected a text)"},
        {R"({"name": "A", "components": []})", R"(object "A": expected "components" to be a record)"},
        {R"({"name": "A", "components": {"Nope": {}}})", R"(object "A", field "Nope": unknown type)"},
        {R"({"name": "A", "components": {"Test.Clip": {}}})", "Test.Clip is no Engine.Component"},
    };
    for (const auto& [json, problem] : cases) {
        EXPECT_THAT(ErrorOf([&] { ReadTemplate(json); }), HasSubstr(problem));
        EXPECT_EQ(ObjectTable::LiveCount(), 0U) << json;
    }
}

TEST_F(SavedFields, PathsReachObjectsAndComponentsAnywhereInAScene) {
    // A leading slash starts at the roots of the scene, and ".." from a root also leads to that
    // level. The suffix "#1" picks the second component of the type, counting from zero, which is
    // the one with count 2. Two roots are called B, and C is inactive; neither may keep a path
    // from resolving to the first match.
    ReadScene("town", R"({"objects": [
        {"name": "A", "components": {"Test.Sample": [
            {"target": "/B/C", "peer": "../B/C:Test.Sample#1"},
            {"target": "../B", "peer": "."}]}},
        {"name": "B", "children": [
            {"name": "C", "active": false, "components": {"Test.Sample": [{"target": ".."}, {"count": 2}]}}]},
        {"name": "B", "children": [{"name": "C"}]}
    ]})");
    const auto samples = SceneObject::Find("A")->GetComponents<Sample>();
    ASSERT_EQ(samples.size(), 2U);
    EXPECT_EQ(samples[0]->target->Path(), "B/C");
    EXPECT_EQ(samples[0]->peer->count, 2);
    EXPECT_EQ(samples[1]->target->Path(), "B");
    // Without an index, "." means the first Sample on the object, even when a later one does the
    // asking.
    EXPECT_EQ(samples[1]->peer, samples[0]);
    // Compares references, not paths, since both roots named B would give the same path.
    EXPECT_EQ(samples[0]->target->GetComponent<Sample>()->target, samples[1]->target);
}

/// Keeps a table that is saved as a list.
struct Registry : Component {
    // The list is saved under the name "samples", while byCount is not declared as a field and
    // reaches a copy only by way of the two hooks.
    static Description<Registry> Describe() {
        return Declare<Registry, Component>("Test.Registry")
            .Field("samples", &Registry::saved)
            .BeforeSave(&Registry::Store)
            .AfterLoad(&Registry::Restore);
    }

    // Overwrites the list with the table's current values, so that entries removed since loading
    // are not saved.
    void Store() { saved = byCount.Values(); }
    // Reads count from other components, which works only after their fields have been loaded too.
    // Running it straight after this component's own fields could file every sample under the
    // initial 7.
    void Restore() {
        for (Ref<Sample> sample : saved) {
            byCount.Set(sample->count, sample);
        }
    }

    std::vector<Ref<Sample>> saved;
    OrderedMap<int, Ref<Sample>> byCount;
};

TEST_F(SavedFields, HooksRunAroundTheFieldsOfTheWholeTree) {
    // The fixture does not register this type, so it has to happen before the JSON names it.
    RegisterType<Registry>();
    SceneObject& source = ReadTemplate(R"({
        "components": {"Test.Registry": {"samples": ["/A", "B"]}},
        "children": [{"name": "A", "components": {"Test.Sample": {"count": 8}}},
                     {"name": "B", "components": {"Test.Sample": {"count": 3}}}]})");
    Registry& registry = *source.GetComponent<Registry>();
    // The registry sits on the root and the samples on its children, so the keys 8 and 3 show that
    // Restore waited for the whole tree.
    EXPECT_THAT(registry.byCount.Keys(), ElementsAre(8, 3));

    // Changes the table alone; the saved list still holds both samples until Store runs, so a copy
    // with the single key 3 proves that it did.
    registry.byCount.Remove(8);
    const Ref<Registry> copy = Instantiate(registry);
    EXPECT_THAT(copy->byCount.Keys(), ElementsAre(3));
    // The copied table must hold the sample from the copied tree, whose parent is the new
    // registry's object.
    EXPECT_EQ(copy->byCount.At(3)->Owner().Parent(), copy->OwnerRef());
}

TEST_F(SavedFields, NumbersAreDrivenByPath) {
    const Ref<SceneObject> object = ReadObject(R"({"components": {"Test.Sample": {}}})");
    Sample& sample = *object->GetComponent<Sample>();
    // An alias, members of nested records and a field with a setter are reached the same way as a
    // plain number.
    for (const char* path : {"speed", "velocity", "color.g", "home.pause", "level"}) {
        EXPECT_TRUE(SetSavedNumber(sample, path, 3)) << path;
        EXPECT_EQ(SavedNumber(sample, path), 3) << path;
    }
    // Nothing may be written for an empty path, a text, a whole record, an unknown name or a step
    // into a plain value. Had "enabled.x" been cut to "enabled", the zero would have switched the
    // component off and failed the check after the loop.
    for (const char* path : {"", "type", "color", "color.q", "speed.x", "enabled.x", "nothing"}) {
        EXPECT_FALSE(SetSavedNumber(sample, path, 0)) << path;
        EXPECT_FALSE(SavedNumber(sample, path)) << path;
    }
    EXPECT_TRUE(sample.IsActiveAndEnabled());
    SetSavedNumber(sample, "enabled", 0);
    EXPECT_FALSE(sample.IsActiveAndEnabled());

    SetSavedNumber(object->GetTransform(), "position.y", 5);
    EXPECT_EQ(object->GetTransform().Position().y, 5);
}

} // namespace
} // namespace Engine::Specimens
