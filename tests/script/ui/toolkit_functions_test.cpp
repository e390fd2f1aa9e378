/*
 * Fills in images, texts, input fields, canvases and scroll bars from Lua and reads the results
 * back. SetUp starts the UI and registers the window types before a test loads its scene. Text
 * sizes can be worked out by hand: at font size 10 a line is 10 high and a Latin letter 5 wide.
 * Where the outcome needs a frame or typed input, the test returns to C++ and reads the text in a
 * second chunk.
 */
#include "engine/toolkit/canvas/canvas.h"
#include "engine/toolkit/widgets/input_field.h"
#include "script/family_test.h"

namespace {

class ToolkitFunctionsTest : public Testing::FamilyTest {
protected:
    void SetUp() override {
        FamilyTest::SetUp();
        StartUI();
        RegisterWindowTypes();
    }
};

TEST_F(ToolkitFunctionsTest, BothKindsOfImageTakeColoursAsNumbers) {
    LoadScene(R"({"objects": [{"name": "Icon", "components": {"Engine.UIImage": {}}},
                              {"name": "View", "components": {"Engine.RawImage": {}}}]})");
    // One target is an object and the other a component, and both must work. SetAlpha changes the
    // fourth number only. "White" is not recognised with a capital, so the icon stays gray. The
    // render texture has no other holder in the script, so the view must keep it through the
    // collection.
    RunLua(R"(
        local Image, Raw = UI.ImageStaticFunctions, UI.RawImageStaticFunctions
        local icon, view = find("Icon"), Raw.Get(find("View"))
        for family, target in pairs{[Image] = icon, [Raw] = view} do
            family.SetColor(target, 0.1, 0.2, 0.3, 0.4)
            family.SetAlpha(target, 0.9)
            gives({0.1, 0.2, 0.3, 0.9}, family.GetColor(target))
            assert(family.GetRaycastTarget(target))
            family.SetRaycastTarget(target, false)
            family.SetEnable(target, false)
            assert(not family.GetRaycastTarget(target) and not target:GetComponent("Graphic").enabled)
        end

        Image.SetColor(icon, "gray")
        Image.SetColor(icon, "White")
        gives({0.5, 0.5, 0.5, 1}, Image.GetColor(icon))
        Image.SetFillAmount(icon, 0.25)
        gives({0.25}, Image.GetFillAmount(icon))

        Raw.SetImage(view, Engine.RenderTexture(4, 2))
        Raw.SetUVRect(view, 0, 0.5, 1, 0.25)
        collectgarbage()
        assert(view.texture.width == 4 and view.uvRect == Engine.Rect(0, 0.5, 1, 0.25)))");
}

TEST_F(ToolkitFunctionsTest, TextsBreakTheirLinesAndLinksBecomeClickable) {
    LoadScene(R"({"objects": [
        {"name": "Plain", "components": {"Engine.RectTransform": {"sizeDelta": [40, 99]}, "Engine.Text": {"fontSize": 10}}},
        {"name": "Rich", "components": {"Engine.RichText": {"fontSize": 10}}}]})");
    // "$B$" stands for a line break. The longest line, "to be", is 5 * 5 = 25 wide, and three
    // lines are 30 high. Text does not know "gray" and stays red, although images accept that
    // name. In rich text the tags take no room, so "link" is 20 wide. Setting a link twice must
    // not add a second click handler.
    RunLua(R"(
        Text, plain = UI.TextStaticFunctions, find("Plain")
        Text.SetText(plain, "to be$B$or$B$not")
        assert(Text.GetText(plain) == "to be\nor\nnot" and Text.GetFontSize(plain) == 10)
        gives({25, 30}, Text.GetPreferredSize(plain))
        Text.SetColor(plain, "red")
        Text.SetColor(plain, "gray")
        gives({1, 0, 0, 1}, Text.GetColor(plain))

        local Rich, rich = UI.RichTextStaticFunctions, find("Rich")
        local function clickers() return #rich:GetComponentsInChildren("LinkClickBehaviour") end
        Rich.SetText(rich, "a$B$<b>link</b>")
        assert(Rich.GetText(rich) == "a\n<b>link</b>" and clickers() == 0)
        assert(Rich.GetPreferredValues(rich) == Engine.Vector2(20, 20))
        for _ = 1, 2 do
            Rich.SetText(rich, '<link="shop">Buy</link>')
            assert(clickers() == 1)
        end

        Text.SetText(plain, "一二三四。五"))");
    // Four full-width characters fill the 40 units, but a line may not begin with the full stop,
    // so the character before it moves down too.
    Step();
    EXPECT_EQ(RunLua<std::string>("return Text.GetText(plain)"), "一二三\n四。五");
}

TEST_F(ToolkitFunctionsTest, AnInputFieldIsFilledFocusedAndTypedInto) {
    LoadScene(R"({"objects": [{"name": "Name", "components": {
        "Engine.Text": {"fontSize": 10}, "Engine.InputField": {"textComponent": ".:Engine.Text"}}}]})");
    // An inactive field must refuse the focus, hence false before true. The size is that of two
    // lines, the longer with two letters. The caret is put at the end before the typing starts.
    RunLua(R"(
        Field, name = UI.InputFieldStaticFunctions, find("Name")
        Field.SetCharacterLimit(name, 5)
        Field.SetLineType(name, 2)
        Field.SetText(name, "ab\nc")
        gives({10, 20}, Field.GetPreferredSize(name))
        assert(Field.GetFontSize(name) == 10 and Field.GetCharacterLimit(name) == 5)
        for _, flag in ipairs{false, true} do
            Field.SetInteractable(name, flag)
            Field.ActivateInputField(name)
            assert(Field.IsFocused(name) == flag)
        end
        Field.MoveTextEnd(name, false)
        Field.ActivateInputField(name))");
    // The text has four characters with its line break, so the limit of 5 lets in "d" and drops
    // "e".
    ComponentAt<Engine::InputField>("Name").TypeText("de");
    EXPECT_EQ(RunLua<std::string>("return Field.GetText(name)"), "ab\ncd");
}

TEST_F(ToolkitFunctionsTest, CanvasesButtonsAndScrollBarsTakeTheirSettings) {
    LoadScene(R"({"objects": [{"name": "Page", "children": [
        {"name": "Bar", "components": {"Engine.Button": {}, "Engine.ScrollBar": {"handle": "Handle"}},
         "children": [{"name": "Handle", "components": {"Engine.RectTransform": {}}}]}]}]})");
    // Adding a canvas again returns the one already there. With direction 3 the handle runs from
    // the top down: value 0.2 of the free half is 0.1, so it reaches from 0.9 down to 0.4.
    RunLua(R"(
        local Canvas, page = UI.CanvasStaticFunctions, find("Page")
        local canvas = Canvas.AddCanvasWithGraphicRaycaster(page)
        assert(canvas == Canvas.GetCanvas(page) and canvas == Canvas.AddCanvas(page))
        Canvas.SetCanvasSortingOrder(page, 30)
        Canvas.SetCanvasPixelPerfect(page, true)
        assert(Canvas.GetCanvasSortingOrder(page) == 30 and canvas.pixelPerfect)

        local Button, Bar, bar = UI.ButtonStaticFunctions, UI.ScrollBarStaticFunctions, find("Bar")
        Bar.SetDirection(bar, 3)
        Bar.SetSize(bar, 0.5)
        Bar.SetValue(bar, 0.2)
        gives({0.2}, Bar.GetValue(bar))
        gives({0, 0.4, 1, 0.9}, Lua.RectTransformStaticFunctions.GetAnchor(find("Handle")))
        assert(Button.IsInteractable(bar))
        Button.SetInteractable(bar, false)
        assert(not Button.IsInteractable(bar)))");
    // Setting pixel perfect has to switch on the override as well.
    EXPECT_TRUE(ComponentAt<Engine::Canvas>("Page").overridePixelPerfect);
}

} // namespace
