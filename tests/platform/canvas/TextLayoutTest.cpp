// A label's text as the draw list lays it out: wrapped between words inside its rectangle,
// auto-sized to fit its wrapped lines, cut or ended with an ellipsis when it must keep one line,
// and never placed outside its rectangle. Measured with the fixed advance (0.5 x size a
// character, 1.2 x size a line) unless a case installs its own measurer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas/CanvasRegistry.h"
#include "platform/canvas/TextLayout.h"
#include "platform/canvas/TextMeasure.h"
#include "platform/canvas/UICanvas.h"
#include "platform/canvas/UIText.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"

namespace velmora_test {
namespace {

using namespace platform;

// 60 characters in eleven words.
const std::string kSixty = "Welcome home! This living room has waited for you for years.";

class TextLayoutFixture : public ::testing::Test {
protected:
    TextLayoutFixture() : screen(ScreenInfo{800, 600}) {
        canvasObject.addComponent<RectTransform>();
        canvasObject.addComponent<UICanvas>();
    }
    UIText& Label(const std::string& text, Vector2 box, float size) {
        GameObject& object = scene.createGameObject("Label", &canvasObject);
        object.addComponent<RectTransform>().sizeDelta = box;
        auto& label = object.addComponent<UIText>();
        label.text = text;
        label.fontSize = size;
        return label;
    }
    const CanvasDrawItem& Drawn(const UIText& label) {
        list = CanvasSystem::BuildDrawList(scene);
        for (const CanvasDrawItem& item : list)
            if (item.graphic == &label) return item;
        ADD_FAILURE() << "the label is not drawn";
        static const CanvasDrawItem none;
        return none;
    }
    static std::string Joined(const CanvasDrawItem& item) {
        std::string all;
        for (const CanvasTextLine& line : item.lines) all += (all.empty() ? "" : "|") + line.text;
        return all;
    }
    // Every line inside the item's rectangle, every run of a line together its text.
    static void ExpectInside(const CanvasDrawItem& item) {
        const Rect& box = item.textClip;
        for (const CanvasTextLine& line : item.lines) {
            SCOPED_TRACE(line.text);
            EXPECT_GE(line.rect.xMin(), box.xMin() - 0.01f);
            EXPECT_LE(line.rect.xMax(), box.xMax() + 0.01f);
            EXPECT_GE(line.rect.yMin(), box.yMin() - 0.01f);
            EXPECT_LE(line.rect.yMax(), box.yMax() + 0.01f);
            EXPECT_NEAR(line.rect.width, TextMeasure::Measure(line.text, item.fontSize).x, 0.01f);
            std::string runs;
            for (const RichTextRun& run : line.runs) runs += run.text;
            EXPECT_EQ(runs, line.text);
        }
    }

    ScopedScreen screen;
    Scene scene{"Texts"};
    GameObject& canvasObject = scene.createGameObject("Canvas");
    CanvasDrawList list;
};

TEST_F(TextLayoutFixture, ASixtyCharacterLineWrapsBetweenWordsToLinesThatEachFitItsBox) {
    // At 20 a character is 10 wide: 30 characters to a line of 300, 24 high; three lines of 72.
    UIText& label = Label(kSixty, {300, 100}, 20.0f);
    label.enableWordWrapping = true;
    const CanvasDrawItem& item = Drawn(label);
    EXPECT_EQ(Joined(item), "Welcome home! This living room|has waited for you for years.");
    ExpectInside(item);
    EXPECT_EQ(item.text, kSixty);

    // Without wrapping the same text keeps its one line, drawn past the box but clipped by it.
    label.enableWordWrapping = false;
    const CanvasDrawItem& one = Drawn(label);
    ASSERT_EQ(one.lines.size(), 1u);
    EXPECT_FLOAT_EQ(one.lines[0].rect.width, 600.0f);
    EXPECT_FLOAT_EQ(one.textClip.width, 300.0f);
}

TEST_F(TextLayoutFixture, BreaksFollowNewlinesLongWordsAndColourTags) {
    struct Case {
        std::string text;
        float width;
        std::string lines;
    };
    const Case cases[] = {
        {"one\ntwo three", 300, "one|two three"},
        {"abcdefghij", 50, "abcde|fghij"},  // a word wider than the box, broken between characters
        {"ab   cd", 30, "ab|cd"},           // the blanks at a break are dropped
        {"\xC3\xA9\xC3\xA9\xC3\xA9 abc", 30, "\xC3\xA9\xC3\xA9\xC3\xA9|abc"},  // characters, not bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TextLayoutResult laid = TextLayout::Lay(c.text, 20.0f, {c.width, 500}, true, TextOverflowModes::Overflow);
        std::string all;
        for (const TextLine& line : laid.lines) all += (all.empty() ? "" : "|") + line.text;
        EXPECT_EQ(all, c.lines);
        EXPECT_LE(laid.width, c.width);
    }
    // A colour opened on one line goes on colouring the next.
    const TextLayoutResult tagged =
        TextLayout::Lay("aa <color=red>bb cc</color> dd", 20.0f, {50, 500}, true, TextOverflowModes::Overflow);
    ASSERT_EQ(tagged.lines.size(), 2u);
    ASSERT_EQ(tagged.lines[0].runs.size(), 2u);
    EXPECT_EQ(tagged.lines[0].runs[1].text, "bb");
    EXPECT_TRUE(tagged.lines[0].runs[1].color.has_value());
    ASSERT_FALSE(tagged.lines[1].runs.empty());
    EXPECT_EQ(tagged.lines[1].runs[0].text, "cc");
    EXPECT_TRUE(tagged.lines[1].runs[0].color.has_value());
    EXPECT_FALSE(tagged.lines[1].runs.back().color.has_value());
}

TEST_F(TextLayoutFixture, AnAutoSizedLabelShrinksUntilItsWrappedLinesFit) {
    // 60 characters in 300 x 100: one line would need size 10; wrapped, a larger size fits.
    UIText& label = Label(kSixty, {300, 100}, 72.0f);
    label.enableWordWrapping = true;
    label.enableAutoSizing = true;
    label.fontSizeMin = 8.0f;
    label.fontSizeMax = 72.0f;
    const CanvasDrawItem& item = Drawn(label);
    EXPECT_LT(label.fontSize, 72.0f);
    EXPECT_GT(label.fontSize, 10.0f);
    EXPECT_GE(item.lines.size(), 2u);
    ExpectInside(item);
    // No word is broken to make it fit, and a larger size would not fit.
    const TextLayoutResult larger =
        TextLayout::Lay(kSixty, label.fontSize + 0.5f, {300, 100}, true, TextOverflowModes::Overflow);
    EXPECT_TRUE(larger.brokeWord || !larger.FitsIn({300, 100}));

    // A new text is fitted again by the draw list, without anyone asking.
    label.text = "Hi";
    Drawn(label);
    EXPECT_FLOAT_EQ(label.fontSize, 72.0f);
}

TEST_F(TextLayoutFixture, AWrappedAutoSizedLabelShrinksBeforeItBreaksAWord) {
    // A booster's name in its box, drawn under scales that make the label's units and the
    // screen's differ: the size shrinks until the one word fits its line, and a word is broken
    // only when even the smallest size cannot hold it.
    struct Case {
        std::string text;
        Vector2 box;
        float scale;
        float smallest;
        std::string lines;
    };
    const Case cases[] = {
        {"Hammer", {60, 60}, 1.0f, 8.0f, "Hammer"},
        {"Hammer", {60, 60}, 1.37f, 8.0f, "Hammer"},
        {"Hammer", {61, 61}, 0.73f, 8.0f, "Hammer"},
        {"Hammer", {47, 80}, 2.5f, 8.0f, "Hammer"},
        {"Super Hammer", {60, 60}, 1.37f, 8.0f, "Super|Hammer"},
        // Even at 15 a character is 7.5 wide: six do not fit 40, so the word is broken.
        {"Hammer", {40, 60}, 1.0f, 15.0f, "Hamme|r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " at scale " + std::to_string(c.scale));
        GameObject& holder = scene.createGameObject("Holder", &canvasObject);
        holder.addComponent<RectTransform>();
        holder.transform().setLocalScale({c.scale, c.scale, 1.0f});
        GameObject& object = scene.createGameObject("Name", &holder);
        object.addComponent<RectTransform>().sizeDelta = c.box;
        auto& label = object.addComponent<UIText>();
        label.text = c.text;
        label.enableWordWrapping = true;
        label.enableAutoSizing = true;
        label.fontSizeMin = c.smallest;
        label.fontSizeMax = 40.0f;
        const CanvasDrawItem& item = Drawn(label);
        EXPECT_EQ(Joined(item), c.lines);
        ExpectInside(item);
        holder.setActive(false);
    }
}

TEST_F(TextLayoutFixture, OneLineLabelsAreCutOrEndWithAnEllipsisInsideTheirBox) {
    struct Case {
        TextOverflowModes mode;
        bool wrap;
        std::string lines;
    };
    // 10 wide a character: 10 characters across 100; a line of 24 in a box 30 high: one line.
    const Case cases[] = {
        {TextOverflowModes::Truncate, false, "Notificat"},
        {TextOverflowModes::Ellipsis, false, "Notifica\xE2\x80\xA6"},
        {TextOverflowModes::Ellipsis, true, "Notifica\xE2\x80\xA6"},
    };
    for (const Case& c : cases) {
        UIText& label = Label("Notification settings", {95, 30}, 20.0f);
        label.overflowMode = c.mode;
        label.enableWordWrapping = c.wrap;
        const CanvasDrawItem& item = Drawn(label);
        EXPECT_EQ(Joined(item), c.lines);
        ExpectInside(item);
        label.gameObject().setActive(false);
    }
    // A text that fits is left whole.
    UIText& fits = Label("Rooms", {95, 30}, 20.0f);
    fits.overflowMode = TextOverflowModes::Ellipsis;
    EXPECT_EQ(Joined(Drawn(fits)), "Rooms");
}

TEST_F(TextLayoutFixture, LinesArePlacedByAlignmentAndCentredAsABlock) {
    UIText& label = Label("ab cd", {100, 100}, 20.0f);
    label.enableWordWrapping = true;
    label.alignment = TextAlignment::Right;
    // The box spans 350..450 across and 250..350 up; "ab cd" (50) fits one line.
    const CanvasDrawItem& right = Drawn(label);
    ASSERT_EQ(right.lines.size(), 1u);
    EXPECT_FLOAT_EQ(right.lines[0].rect.xMax(), 450.0f);
    EXPECT_FLOAT_EQ(right.lines[0].rect.center().y, 300.0f);
    label.text = "abcdef ghijk";
    label.alignment = TextAlignment::Left;
    const CanvasDrawItem& left = Drawn(label);
    ASSERT_EQ(left.lines.size(), 2u);
    EXPECT_FLOAT_EQ(left.lines[0].rect.xMin(), 350.0f);
    EXPECT_FLOAT_EQ(left.lines[0].rect.yMin(), 300.0f);
    EXPECT_FLOAT_EQ(left.lines[1].rect.yMax(), 300.0f);

    // Measured as the installed measurer does: twice as wide a character, and the line breaks.
    struct WideMeasurer final : ITextMeasurer {
        Vector2 Measure(std::string_view t, float size) const override {
            return {static_cast<float>(t.size()) * size, size};
        }
    } wide;
    ScopedTextMeasurer scoped(wide);
    label.text = "ab cd ef";
    EXPECT_EQ(Joined(Drawn(label)), "ab cd|ef");
}

}  // namespace
}  // namespace velmora_test
