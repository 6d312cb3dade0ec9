// A popover with a reward bundle, a fill bar and a slider on the game scene's canvas as the window
// draws them, off-screen: the arrow, the icons and their amounts, the fill's width, the slider's
// fill gone at zero; a click anywhere closes the popover through the scene's own provider.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "app/headless/HeadlessGame.h"
#include "apps/window/GameRunner.h"
#include "apps/window/WindowGame.h"
#include "economy/flights/InOutAssets.h"
#include "economy/flights/PopoverItemVisuals.h"
#include "platform/base/Log.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/GridLayoutGroup.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/UICanvas.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/SdlSession.h"
#include "platform/sdl/TtfTextMeasurer.h"
#include "platform/sdl/View.h"
#include "tests/apps/window/OffScreenGame.h"
#include "tests/support/Inventory.h"
#include "ui/bars/FillBarController.h"
#include "ui/bars/SliderController.h"
#include "ui/popovers/PopoverProvider.h"
#include "ui/popovers/PopoverUI.h"

namespace velmora_test {
namespace {

using platform::sdl::Rgba;
using velmora::window::WindowGame;

// The four colours lie much further apart than the tolerance of PopoverNear, so a pixel can match
// only one of them. Fill and bar back, for example, differ by 170 in green.
constexpr Rgba kPopoverPanel{235, 235, 220, 255};
constexpr Rgba kPopoverArrow{220, 40, 160, 255};
constexpr Rgba kPopoverFill{40, 200, 60, 255};
constexpr Rgba kPopoverBarBack{30, 30, 30, 255};

// Scales 0 to 255 down to 0 to 1, so 220 becomes about 0.86. The alpha given is ignored and the
// result is opaque, which keeps whatever lies behind from tinting the pixels read back.
platform::Color PopoverColourOf(Rgba c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f}; }
// Allows each channel to be off by 12, and leaves alpha out: a red of 223 still matches 235, while
// 222 does not.
bool PopoverNear(Rgba a, Rgba b) {
    return std::abs(a.r - b.r) <= 12 && std::abs(a.g - b.g) <= 12 && std::abs(a.b - b.b) <= 12;
}

// Builds its elements by hand in the running game's scene, lets frames draw them, then compares
// the pixels read back from the display with the colours above. PixelsOf turns an element into the
// rectangle to look at, and Count or a single sampled pixel judges what is there.
struct PopoverDrawing : OffScreenGameTest {
    void SetUp() override {
        OffScreenGameTest::SetUp();
        // A skip or fatal failure in the base SetUp ends only that function, so it has to be
        // checked here before the game is used.
        if (IsSkipped() || HasFatalFailure()) return;
        WaitFor([&] { return !CoverOn(); });
    }
    platform::GameObject& Rect(platform::GameObject& parent, const std::string& name, platform::Vector2 at,
                               platform::Vector2 size) {
        platform::GameObject& object = parent.createChild(name);
        auto& rect = object.addComponent<platform::RectTransform>();
        rect.anchoredPosition = at;
        rect.sizeDelta = size;
        return object;
    }
    platform::Image& Quad(platform::GameObject& parent, const std::string& name, platform::Vector2 at,
                          platform::Vector2 size, Rgba colour) {
        auto& image = Rect(parent, name, at, size).addComponent<platform::Image>();
        image.setColor(PopoverColourOf(colour));
        return image;
    }
    // A canvas above the board's on the game scene, its units screen pixels.
    platform::GameObject& Canvas() {
        platform::GameObject& canvas = game->game().composition().scene->createGameObject("TestCanvas");
        canvas.addComponent<platform::RectTransform>();
        canvas.addComponent<platform::UICanvas>().sortingOrder = 500;
        return canvas;
    }
    // The template: a panel, an arrow below it, two reward slots of an icon and an amount.
    std::unique_ptr<platform::GameObject> Template(
        const std::shared_ptr<ombrix::ui::popovers::IConsumableItemUIHelper>& visuals) {
        // The root is detached and owned by the returned pointer, so the template is not part of
        // the scene. The raw pointers stored below lead into this same tree, and the caller has to
        // keep it alive while a popover is made from it.
        auto root = platform::GameObject::createDetached("RewardPopover");
        root->addComponent<platform::RectTransform>().sizeDelta = {300, 160};
        root->addComponent<platform::Image>().setColor(PopoverColourOf(kPopoverPanel));
        auto& popover = root->addComponent<ombrix::ui::popovers::PopoverUI>();
        popover._uiHelper = visuals;
        auto& group = root->addComponent<platform::CanvasGroup>();
        // Starts fully transparent; the popover's fade has to bring it up before its pixels can be
        // checked.
        group.setAlpha(0.0f);
        popover._canvasGroup = &group;
        // The panel is 160 high, so its lower edge lies 80 below its centre. The arrow, 30 high
        // and centred at -95, spans -110 to -80 and touches that edge without covering the panel.
        platform::Image& arrow = Quad(*root, "BottomArrow", {0, -95}, {30, 30}, kPopoverArrow);
        // The arrow and the slots below start inactive, so finding them drawn shows that the
        // popover itself switched them on.
        arrow.gameObject().setActive(false);
        popover._bottomArrow = &arrow.gameObject();
        platform::GameObject& rewards = Rect(*root, "Rewards", {0, 0}, {280, 140});
        popover._rewardGroup = &rewards;
        auto& grid = rewards.addComponent<platform::GridLayoutGroup>();
        // Two cells of 120 and a gap of 20 take 260 of the group's 280 units, so both slots fit
        // side by side.
        grid.cellSize = {120, 120};
        grid.spacing = {20, 0};
        grid.constraint = platform::GridLayoutGroup::Constraint::FixedRowCount;
        grid.childAlignment = {0.5f, 0.5f};
        popover._gridLayoutGroup = &grid;
        // The three lists are filled in step: index i names the slot, its icon and its amount, and
        // the test relies on that. Within a slot the icon spans -15 to 55 and the amount -57 to
        // -23, so counting pixels in one never picks up the other.
        for (int i = 0; i < 2; ++i) {
            platform::GameObject& slot = Rect(rewards, "Slot" + std::to_string(i), {}, {120, 120});
            slot.setActive(false);
            popover._rewardObjects.emplace_back(&slot);
            auto& icon = Rect(slot, "Icon", {0, 20}, {70, 70}).addComponent<platform::Image>();
            popover._rewardImages.emplace_back(&icon);
            auto& amount = Rect(slot, "Amount", {0, -40}, {120, 34}).addComponent<platform::UIText>();
            amount.fontSize = 28;
            amount.setColor({0, 0, 0, 1});
            popover._rewardTexts.emplace_back(&amount);
        }
        return root;
    }
    // The element's rectangle in renderer pixels (top-left origin).
    platform::sdl::PixelRect PixelsOf(platform::GameObject& object) {
        // Placement is refreshed first, so the corners reflect the current layout and not that of
        // an earlier frame.
        platform::CanvasSystem::RefreshPlacement(object);
        const auto corners = object.getComponent<platform::RectTransform>()->GetWorldCorners();
        const int height = game->display().height();
        const int left = static_cast<int>(std::lround(corners[0].x));
        // World y grows upwards and renderer y downwards, so the upper corner gives the top. On a
        // display 1000 high, corners at y 100 and 130 give a top of 870 and a height of 1000 - 100
        // - 870 = 30.
        const int top = height - static_cast<int>(std::lround(corners[1].y));
        return {left, top, static_cast<int>(std::lround(corners[2].x)) - left,
                height - static_cast<int>(std::lround(corners[0].y)) - top};
    }
    // The rectangle is clipped to the frame, so parts off the display are not counted and one
    // wholly outside gives 0. The picker is a plain function pointer, which means the lambdas
    // passed in cannot capture anything.
    int Count(const platform::sdl::Frame& frame, const platform::sdl::PixelRect& r, bool (*pick)(Rgba)) {
        int found = 0;
        for (int y = std::max(r.y, 0); y < std::min(r.y + r.height, frame.height); ++y)
            for (int x = std::max(r.x, 0); x < std::min(r.x + r.width, frame.width); ++x) found += pick(frame.at(x, y));
        return found;
    }
    void Click(float x, float y) {
        // Press and release are each polled and followed by a frame of their own, so the game sees
        // the button held before it is let go. The coordinates count from the top left.
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = static_cast<Sint32>(x);
            event.button.y = static_cast<Sint32>(y);
            SDL_PushEvent(&event);
            game->PollEvents();
            Frame();
        }
    }

    // As a member it exists before SetUp runs and lasts until the fixture is destroyed, so it
    // spans the whole test.
    platform::LogCapture quiet;
};

TEST_F(PopoverDrawing, ARewardPopoverAFillBarAndASliderAreDrawnAndAClickAnywhereClosesThePopover) {
    platform::GameObject& canvas = Canvas();
    platform::GameObject& anchor = Rect(canvas, "Anchor", {0, 120}, {10, 10});
    ombrix::economy::flights::InOutAssets assets;
    const auto visuals = std::make_shared<ombrix::economy::flights::PopoverItemVisuals>(assets.Visuals());
    const auto popoverTemplate = Template(visuals);
    auto bundle = SharedInventory({{"VirtualCurrency", 250}, {"UnlimitedEnergy", 3600}});

    // The bar: a dark back with a filled image over it, half full.
    platform::GameObject& barBack = Quad(canvas, "BarBack", {0, -150}, {200, 30}, kPopoverBarBack).gameObject();
    platform::Image& barFill = Quad(barBack, "BarFill", {0, 0}, {200, 30}, kPopoverFill);
    barFill.type = platform::Image::Type::Filled;
    auto& bar = barBack.addComponent<ombrix::ui::bars::FillBarController>();
    bar.fillBar = &barFill;
    // The fill has the same size as its back, so half of it should cover the left 100 of 200
    // units.
    bar.SetFillBarAmount(0.5f);
    // The slider: a dark back whose fill covers 0.3 of it.
    platform::GameObject& sliderBack = Quad(canvas, "SliderBack", {0, -220}, {200, 30}, kPopoverBarBack).gameObject();
    // Switched off while the slider is put together and on again at the end, so activation finds
    // the fill rectangle and the value already set.
    sliderBack.setActive(false);
    // The fill starts with no size of its own; its width has to come from the slider, 0.3 of 200
    // being 60 units.
    platform::GameObject& sliderFill = Quad(sliderBack, "SliderFill", {}, {0, 0}, kPopoverFill).gameObject();
    auto& slider = sliderBack.addComponent<platform::Slider>();
    slider.fillRect = sliderFill.getComponent<platform::RectTransform>();
    slider.setValue(0.3f);
    sliderBack.addComponent<ombrix::ui::bars::SliderController>();
    sliderBack.setActive(true);

    const auto provider = game->game().composition().instantiator->resolve<ombrix::ui::popovers::PopoverProvider>();
    platform::CanvasSystem::RefreshPlacement(anchor);
    // The element's x is set 60 to the right of the anchor, so an arrow merely left at the
    // anchor's x would miss the check below by far more than its tolerance of 2.
    const float elementX = anchor.transform().position().x + 60.0f;
    auto* popover = provider->CreatePopover(*popoverTemplate->getComponent<ombrix::ui::popovers::PopoverUI>(), false,
                                            bundle, anchor.transform(), elementX);
    ASSERT_NE(popover, nullptr);
    for (int i = 0; i < 20; ++i) Frame();  // past the 0.2 s fade
    ASSERT_EQ(provider->current(), popover);
    EXPECT_EQ(popover->_rewardTexts[0]->text, "250");
    // The 3600 seconds of unlimited energy are shown as a duration, while the currency above keeps
    // its plain number.
    EXPECT_EQ(popover->_rewardTexts[1]->text, "1h");
    // One picture serves all the pixel checks up to the click.
    auto frame = game->display().ReadBack();

    const auto arrow = PixelsOf(*popover->_bottomArrow);
    EXPECT_GT(Count(frame, arrow, [](Rgba c) { return PopoverNear(c, kPopoverArrow); }), arrow.width * arrow.height / 2)
        << "no arrow under the popover";
    EXPECT_NEAR(arrow.x + arrow.width / 2.0f, elementX, 2.0f) << "the arrow is not at the element's x";
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto icon = PixelsOf(popover->_rewardImages[i]->gameObject());
        // An icon's colours are not known here, so pixels that differ from the panel are counted.
        // A quarter is enough, which leaves room for an icon that does not fill its square: 1225
        // of 4900 at 70 by 70.
        EXPECT_GT(Count(frame, icon, [](Rgba c) { return !PopoverNear(c, kPopoverPanel); }),
                  icon.width * icon.height / 4)
            << "the icon is not drawn";
        const auto amount = PixelsOf(popover->_rewardTexts[i]->gameObject());
        // The text is black on a light panel, so only dark pixels count; the paler ones at the
        // letters' smoothed edges are left out.
        EXPECT_GT(Count(frame, amount, [](Rgba c) { return c.r < 90 && c.g < 90 && c.b < 90; }), 40)
            << "no amount text";
    }
    const auto barRect = PixelsOf(barBack);
    const int barY = barRect.y + barRect.height / 2;
    // The samples at one and three quarters lie 50 units either side of the fill's edge at 100, so
    // rounding at the edge cannot decide the result.
    EXPECT_TRUE(PopoverNear(frame.at(barRect.x + barRect.width / 4, barY), kPopoverFill));
    EXPECT_TRUE(PopoverNear(frame.at(barRect.x + barRect.width * 3 / 4, barY), kPopoverBarBack))
        << "the fill passes its half";
    const auto sliderRect = PixelsOf(sliderBack);
    const int sliderY = sliderRect.y + sliderRect.height / 2;
    // With the fill ending at 60, the sample at 20 lies inside it and the one at 100 beyond it.
    EXPECT_TRUE(PopoverNear(frame.at(sliderRect.x + sliderRect.width / 10, sliderY), kPopoverFill));
    EXPECT_TRUE(PopoverNear(frame.at(sliderRect.x + sliderRect.width / 2, sliderY), kPopoverBarBack));

    // A click far from the popover closes it, and an empty slider shows no fill.
    slider.setValue(0.0f);
    Click(5, 5);
    Frame();
    EXPECT_EQ(provider->current(), nullptr);
    // A new picture is needed, as the earlier one still holds the popover. The arrow's rectangle
    // was measured before the click and is a plain value, so it can be used after the popover has
    // closed.
    frame = game->display().ReadBack();
    EXPECT_EQ(Count(frame, arrow, [](Rgba c) { return PopoverNear(c, kPopoverArrow); }), 0)
        << "the popover is still drawn";
    // The same spot showed the fill at 0.3, so seeing the back here means that the fill has gone.
    EXPECT_TRUE(PopoverNear(frame.at(sliderRect.x + sliderRect.width / 10, sliderY), kPopoverBarBack));
}

}  // namespace
}  // namespace velmora_test

namespace velmora_test {
namespace {

// The window's measures come from its font: proportional widths that scale with the size.
TEST(TtfTextMeasurerTest, MeasuresProportionallyAndScalesWithTheSize) {
    // Declared before the measurer, so the session is up when the font is loaded and is destroyed
    // after it.
    platform::sdl::SdlSession session(false);
    if (!session.ok()) GTEST_SKIP() << session.error();
    const platform::sdl::TtfTextMeasurer measurer;
    ASSERT_TRUE(measurer.ok());
    const auto wide = measurer.Measure("WWWW", 40);
    const auto narrow = measurer.Measure("iiii", 40);
    // A font with equal widths would give the same measure for both strings of four letters and
    // fail here.
    EXPECT_GT(wide.x, narrow.x * 2.0f);
    // The narrow tolerance means widths must scale in proportion, without being rounded to whole
    // pixels at each size.
    EXPECT_NEAR(measurer.Measure("WWWW", 80).x, wide.x * 2.0f, 0.01f);
    EXPECT_GT(wide.y, 40.0f);
    // Empty text must have no width; its height is left open.
    EXPECT_FLOAT_EQ(measurer.Measure("", 40).x, 0.0f);
}

}  // namespace
}  // namespace velmora_test
