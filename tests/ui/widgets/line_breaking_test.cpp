/*
 * Checks where line feeds are put so that a line does not begin with punctuation. One pair of
 * widget types is handed to the text tool, whose edits are read two frames later; the other pair
 * breaks itself again as frames pass, and has to come to rest. Tables give a text and the result
 * that both the plain and the rich widget must show, and a random run then checks that nothing but
 * line feeds changes.
 */
#include "base/random.h"
#include "base/text.h"
#include "ui/manager/text_tool.h"
#include "ui/widgets/mirv_text.h"
#include "ui/widgets/widget_test.h"

namespace {

using namespace Quarlow;
using UI::TextTool;
using UI::UIWrap::MirvRichText;
using UI::UIWrap::MirvText;

struct Case {
    const char* text;
    const char* expected;
};

class LineBreakingTest : public Testing::WidgetTest {
protected:
    /// A Latin character takes one column, a Chinese one two.
    template <class T>
    Ref<T> MakeText(std::string content, int columns) {
        T& text = SceneObject::Create().AddComponent<T>();
        text.SetFontSize(20);
        // At font size 20 a column is 10 units, so 8 columns make a box 80 wide, which holds four
        // Chinese characters or eight Latin ones.
        text.GetRectTransform().SetSizeDelta({10.0F * static_cast<float>(columns), 100});
        text.SetText(std::move(content));
        return text;
    }

    /// Whether a frame comes that leaves the text alone.
    static bool Settles(Ref<Engine::TextGraphic> text) {
        // The bound turns a text that keeps breaking back and forth into a failed test instead of
        // an endless loop.
        for (int frame = 0; frame < 200; ++frame) {
            const std::uint32_t before = text->LayoutVersion();
            Step();
            if (text->LayoutVersion() == before) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(LineBreakingTest, TheTextToolMovesACharacterDownWithItsMarks) {
    // Four Chinese characters fill a line. In the case with 一二三 the marks begin lines two and
    // three of the untouched layout, so both 丁 and 三 get a feed before them, though 三 would wrap
    // there anyway once 丁 has moved.
    const Case cases[] = {
        {"甲，", "甲，"},
        {"甲乙丙丁，戊", "甲乙丙\n丁，戊"},
        {"甲乙丙《》，戊", "甲乙\n丙《》，戊"},
        {"甲乙丙丁.戊", "甲乙丙丁.戊"},
        {"甲乙丙丁、戊", "甲乙丙丁、戊"},
        {"甲乙\n，丙\n", "甲乙\n，丙\n"},
        {"甲！！！！", "甲\n！！！！"},
        {"甲乙丙丁，一二三。四", "甲乙丙\n丁，一二\n三。四"},
        {"甲乙丙丁！！！！！", "甲乙丙\n丁！！！！！"},
        {"甲\n乙！！！！", "甲\n乙！！！！"},
        {"甲乙丙<color=red>丁</color>，戊", "甲乙丙<color=red>\n丁</color>，戊"},
    };
    for (const auto& [content, expected] : cases) {
        const auto plain = MakeText<Engine::Text>(content, 8);
        const auto rich = MakeText<Engine::RichText>(content, 8);
        TextTool::ClearTextLineBeginningPunctuation(plain);
        TextTool::ClearRichTextLineBeginningPunctuation(rich);
        Step(2);
        EXPECT_EQ(plain->GetText(), expected);
        EXPECT_EQ(rich->GetText(), expected);
    }
}

TEST_F(LineBreakingTest, ANewWindowsTextsGetAPassWhichTheyNeedNotLiveToSee) {
    const std::string text = R"("components": {"Engine.Text": {"text": "甲乙丙丁戊，己", "fontSize": 20}})";
    StartLoader(
        {{"ui",
          {{"note.template.json", R"({"children": [{"name": "Doomed", )" + text +
                                      R"(}, {"name": "Hidden", "active": false, )" + text + "}]}"}}}});
    const auto window = RunLua<Ref<SceneObject>>(R"(return UI.CreateLuaWindow("ui", "note").object)");
    // The window is made but no frame has been stepped, so the pass must cope with the destroyed
    // text and still reach the inactive one.
    Engine::DestroyImmediate(window->FindChild("Doomed"));
    Step();
    EXPECT_EQ(window->FindChild("Hidden")->GetComponent<Engine::Text>()->GetText(), "甲乙丙丁\n戊，己");
}

TEST_F(LineBreakingTest, TheClientsOwnTextsBreakThemselves) {
    // Five Latin characters fill a line. A feed already in the text goes when it parts AB from its
    // mark, but stays after a lone A; likewise AB...... is left as it is, where moving B down
    // would leave A alone.
    const Case cases[] = {
        {"", ""},
        {"ABCDEFG\n", "ABCDEFG\n"},
        {"ABCDE.F", "ABCD\nE.F"},
        {"ABCDE$F", "ABCDE$F"},
        {"ABCD.\"F", "ABC\nD.\"F"},
        {"AB\n.C", "AB.C"},
        {"A\n.C", "A\n.C"},
        {"ABCDE.FGHI.J", "ABCD\nE.FGH\nI.J"},
        {"ABCD......", "ABC\nD......"},
        {"AB......", "AB......"},
        {"ABCD<b>E</b>.F", "ABCD<b>\nE</b>.F"},
    };
    for (const auto& [content, expected] : cases) {
        const auto plain = MakeText<MirvText>(content, 5);
        const auto rich = MakeText<MirvRichText>(content, 5);
        EXPECT_TRUE(Settles(plain)) << content;
        EXPECT_EQ(plain->GetText(), expected);
        EXPECT_EQ(rich->GetText(), expected);
    }
}

TEST_F(LineBreakingTest, RandomTextsSettleWithOnlyLineFeedsChanged) {
    const std::string pieces[] = {"天", "地", "𠀀", "a", "é", "word",   " ",  "\n",
                                  "，", "。", "”",  ".", "-", "......", "<b>"};
    Random random(16);
    for (int round = 0; round < 200; ++round) {
        std::string content;
        for (int count = random.Range(1, 50); count > 0; --count) {
            content += pieces[random.Next(std::ssize(pieces))];
        }
        const auto text = MakeText<MirvText>(content, random.Range(1, 16));
        const std::size_t lineFeeds = std::ranges::count(content, '\n');
        // The layout counts line feeds as characters, so each text's own are taken off before the
        // numbers are compared.
        const std::size_t shown = text->Layout().characters.size() - lineFeeds;
        ASSERT_TRUE(Settles(text)) << content;

        const std::string& result = text->GetText();
        EXPECT_EQ(Replace(result, "\n", ""), Replace(content, "\n", ""));
        EXPECT_EQ(text->Layout().characters.size() - std::ranges::count(result, '\n'), shown) << result;
        Engine::DestroyImmediate(text->OwnerRef());
    }
}

} // namespace
