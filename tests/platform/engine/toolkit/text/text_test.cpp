/*
 * Checks line breaking, links, character colours and rebuilding of text against hand-counted
 * numbers. The layout cases call TextLayout directly, without a scene; the others add a text
 * component below the canvas of ToolkitTest and step frames. Sizes rest on a narrow character
 * being half the font size wide and a wide one the full size.
 */
#include "base/errors.h"
#include "engine/graphics/camera.h"
#include "engine/scene/declaration.h"
#include "engine/toolkit/text/text.h"
#include "platform/engine/toolkit/toolkit_test.h"

namespace Testing {
namespace {

TEST(TextLayoutTest, LinesStartWhereTheyWereCountedByHand) {
    // Starts are indices into the source, with tags counted: "fox" starts at 32 in the coloured
    // case. The preferred width is that of the unwrapped text, but the height counts wrapped
    // lines, so 25 narrow characters on three lines give 250 by 60.
    const struct {
        std::string text;
        std::vector<int> starts;
        Vector2 preferred;
    } cases[] = {
        // Ten narrow characters, or five wide ones, fill a line.
        {"", {0}, {0, 20}},
        {"exactly 10", {0}, {100, 20}},
        {"the quick brown fox jumps", {0, 10, 20}, {250, 60}},
        {"0123456789   hang", {0, 13}, {170, 40}},
        {"a unbreakableword", {0, 2, 12}, {170, 60}},
        {"so well-known", {0, 8}, {130, 40}},
        {"go to\u00A0market", {0, 3}, {120, 40}},
        {"one\n\ntwo\n", {0, 4, 5, 9}, {30, 80}},
        {"春眠不觉晓，处处闻啼鸟。", {0, 5, 10}, {240, 60}},
        {"获得了gold三个金币", {0, 7}, {180, 40}},
        {"获得四个gold", {0, 4}, {120, 40}},
        {"123456789e\u0301x", {0, 11}, {110, 40}},
        {"<color=red>the quick</color> <b>fox</b>", {11, 32}, {130, 40}},
        {"<size=40>big</size> small", {9, 20}, {120, 60}},
        {"a<b <x> <link=a>", {0, 8}, {160, 40}},
    };
    for (const auto& [text, starts, preferred] : cases) {
        SCOPED_TRACE(text);
        const TextLayout layout =
            TextLayout::Of(text, {.area = {0, 0, 100, 0}, .fontSize = 20, .markup = Markup::Styles});
        std::vector<int> found;
        for (const TextLine& line : layout.lines) {
            // An empty line has no character to ask, and after a final line break its first index
            // lies past the end of the characters.
            found.push_back(line.characterCount > 0 ? layout.characters[line.firstCharacter].sourceIndex
                                                    : line.firstCharacter);
        }
        EXPECT_EQ(found, starts);
        ExpectNear(layout.preferredSize, preferred);
    }
    // With no width at all, each line still takes one character.
    EXPECT_EQ(TextLayout::Of("宽ab", {.area = {}}).lines.size(), 3U);
    EXPECT_EQ(TextLayout::Of("宽ab", {.area = {}, .wrap = false}).lines.size(), 1U);
}

using TextTest = ToolkitTest;

TEST_F(TextTest, LinksAreFoundAcrossLinesAndRecolouredByCharacter) {
    RichText& text = Add<RichText>(root, "text", {100, 100, 100, 100});
    text.SetFontSize(20);
    text.SetAlignment(TextAlignment::MiddleCenter);
    text.SetText(R"(see <link="map">the <color=#00ff00>old</color></link> <link=7>图</link>)");
    // "see the" spans x 115 to 185 above y 150, and "old 图" x 120 to 180 below it.
    const std::pair<Vector2, int> cases[] = {{{150, 160}, -1}, {{156, 160}, 0}, {{121, 140}, 0},
                                             {{155, 140}, -1}, {{179, 131}, 1}, {{170, 129}, -1}};
    for (const auto& [point, link] : cases) {
        // The result is an index into the layout's links, not the id: "map" is 0 and "7" is 1. The
        // space before "the" covers x 145 to 155, so 150 misses and 156 hits.
        EXPECT_EQ(text.LinkAt(point, nullptr), link) << point.ToString();
    }
    const TextLink link = text.Layout().links.at(0);
    EXPECT_EQ(std::tuple(link.id, link.firstCharacter, link.characterCount), std::tuple("map", 4, 7));
    // The space between "the" and "old" is one of the link's seven characters, though it is not
    // visible.
    EXPECT_FALSE(text.Layout().characters.at(7).visible);

    text.SetCharacterColor(4, {1, 2, 3});
    Step();
    EXPECT_EQ(text.CharacterColor(4), (Color32{1, 2, 3}));
    EXPECT_EQ(text.CharacterColor(8), (Color32{0, 255, 0}));
    // New text drops the colours set by character, and its five characters leave index 8 out of
    // range.
    text.SetText("short");
    EXPECT_EQ(text.CharacterColor(4), (Color32{255, 255, 255}));
    EXPECT_THROW(text.SetCharacterColor(8, {}), IndexOutOfRange);
}

struct CountingText : Text {
    static Description<CountingText> Describe() { return Declare<CountingText, Text>("Test.CountingText"); }
    // Counts in place of the base class's work, which it does not call.
    void OnRebuild() override { ++rebuilds; }
    int rebuilds = 0;
};

TEST_F(TextTest, ItRebuildsOncePerFrameAndOnlyAfterARealChange) {
    CountingText& text = Add<CountingText>(root, "text", {0, 0, 100, 100});
    const auto rebuildsInAFrame = [&] {
        Step();
        // Reading also resets the count, so each call reports one frame alone.
        return std::exchange(text.rebuilds, 0);
    };
    text.SetText("abc def");
    text.SetFont(ReadAsset<Font>(R"({"columnWidth": 1, "lineHeight": 2})"));
    EXPECT_EQ(rebuildsInAFrame(), 1);
    // Seven characters at size 14 with one column each are 98 wide, and a line is 14 * 2 high.
    EXPECT_EQ(text.PreferredSize(), (Vector2{98, 28}));
    text.SetText("abc def");
    text.GetTransform().Translate({5, 0});
    EXPECT_EQ(rebuildsInAFrame(), 0);

    text.GetRectTransform().SetSizeDelta({50, 100});
    // The size is current before any frame has run: 98 no longer fits in 50, so there are two
    // lines of 28.
    EXPECT_EQ(text.PreferredSize(), (Vector2{98, 56}));
    Camera& camera = SceneObject::Create().AddComponent<Camera>();
    // The resize left a rebuild pending. With the signal's listeners taken away, rendering does
    // not run it; once they are back, it does. The signal is shared, so it must be put back for
    // later users.
    Signal<> saved = std::move(Canvas::BeforeCanvases());
    camera.Render();
    EXPECT_EQ(text.rebuilds, 0);
    Canvas::BeforeCanvases() = std::move(saved);
    camera.Render();
    EXPECT_EQ(text.rebuilds, 1);
}

} // namespace
} // namespace Testing
