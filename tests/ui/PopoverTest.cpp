// Popovers: one at a time, a text or a bundle's rewards laid out in the template's slots, the
// arrow at the element's x, a 0.2 s fade, and a close at the first touch after the opening one.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/data/ConsumableData.h"
#include "platform/base/Log.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/GridLayoutGroup.h"
#include "platform/canvas/UICanvas.h"
#include "platform/canvas/UIText.h"
#include "platform/di/DiContainer.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "tests/support/Inventory.h"
#include "tests/ui/EnglishTexts.h"
#include "tests/ui/UiScene.h"
#include "ui/popovers/ConsumableItemVisuals.h"
#include "ui/popovers/PopoverProvider.h"
#include "ui/popovers/PopoverUI.h"
#include "ui/popovers/RectTransformBoundsFinder.h"

namespace velmora_test {
namespace {

using ombrix::ui::popovers::ConsumableItemVisual;
using ombrix::ui::popovers::PopoverProvider;
using ombrix::ui::popovers::PopoverUI;

// A small table of visuals: each name its sprite; the unlimited lives count seconds.
class PopoverTestVisuals final : public ombrix::ui::popovers::IConsumableItemUIHelper {
public:
    // Returns one visual per item in the bundle's order. An "Unknown" item throws before anything
    // is returned, so visuals already built for earlier items are lost with it. The last field is
    // true just for UnlimitedEnergy, which makes its amount read as a duration.
    std::vector<ConsumableItemVisual> GetConsumableItemByData(const ombrix::data::ConsumableData& data,
                                                              bool) const override {
        std::vector<ConsumableItemVisual> visuals;
        for (const auto& item : data.ConsumableItems) {
            if (item->name() == "Unknown") throw std::out_of_range("no visual for Unknown");
            visuals.push_back(
                {platform::Sprite{item->name() + "Icon"}, item->amount(), item->name() == "UnlimitedEnergy"});
        }
        return visuals;
    }
};

// A bundle of that many items, each its own name and amount.
std::shared_ptr<ombrix::data::ConsumableData> Coins(int count) {
    // Coins(2) holds Item0 with 10 and Item1 with 11. None of these names is one the visuals table
    // treats specially, so the lookup neither throws nor yields a duration.
    auto bundle = SharedInventory({});
    for (int i = 0; i < count; ++i) AddItems(*bundle, {{"Item" + std::to_string(i), 10 + i}});
    return bundle;
}

class PopoverTest : public ::testing::Test {
protected:
    // The log line expected in the bundle size test spells out 6 slots and 2 left over, so a
    // change here needs a change there.
    static constexpr int kSlots = 6;

    // The provider as the scene's installer binds it, ticked by its container every frame.
    PopoverTest() {
        input.attach(ui.loop);
        ombrix::ui::popovers::PopoverProviderInstaller(container);
        container.start();
        container.attach(ui.loop);
        parent = &ui.Rect("Anchor", nullptr, {100, 40}, false);
        BuildTemplate();
    }

    platform::GameObject& Child(platform::GameObject& parentObject, const std::string& name) {
        platform::GameObject& child = parentObject.createChild(name);
        child.addComponent<platform::RectTransform>();
        return child;
    }
    // Builds the template detached from the scene and wires the popover's fields by hand. Arrows
    // and slots start inactive, so one found active in a copy was turned on by the opening.
    void BuildTemplate() {
        popoverTemplate = platform::GameObject::createDetached("Popover");
        popoverTemplate->addComponent<platform::RectTransform>().sizeDelta = {300, 200};
        auto& group = popoverTemplate->addComponent<platform::CanvasGroup>();
        // The copy starts from this alpha, so the fade test can expect a value near zero after the
        // first frame.
        group.setAlpha(0.0f);
        auto& popover = popoverTemplate->addComponent<PopoverUI>();
        popover._canvasGroup = &group;
        popover._uiHelper = std::make_shared<PopoverTestVisuals>();
        // Walks over the addresses of the two arrow fields, so that one body can make an object,
        // name it by the field it is for and store it there.
        for (auto* arrow : {&popover._topArrow, &popover._bottomArrow}) {
            platform::GameObject& made = Child(*popoverTemplate, arrow == &popover._topArrow ? "Top" : "Bottom");
            made.setActive(false);
            *arrow = &made;
        }
        platform::GameObject& textGroup = Child(*popoverTemplate, "TextGroup");
        popover._textGroup = &textGroup;
        popover._popoverText = &Child(textGroup, "Text").addComponent<platform::UIText>();
        platform::GameObject& rewards = Child(*popoverTemplate, "Rewards");
        popover._rewardGroup = &rewards;
        popover._gridLayoutGroup = &rewards.addComponent<platform::GridLayoutGroup>();
        for (int i = 0; i < kSlots; ++i) {
            platform::GameObject& slot = Child(rewards, "Slot" + std::to_string(i));
            slot.setActive(false);
            // The three lists run in parallel: index i in each belongs to the same slot, so they
            // must be filled together and in the same order.
            popover._rewardObjects.emplace_back(&slot);
            popover._rewardImages.emplace_back(&Child(slot, "Icon").addComponent<platform::Image>());
            popover._rewardTexts.emplace_back(&Child(slot, "Amount").addComponent<platform::UIText>());
        }
        templateUI = &popover;
    }
    // Looks beneath the anchor, where the popovers are created. The template is detached and does
    // not add to the count.
    size_t PopoversInScene() const { return parent->getComponentsInChildren<PopoverUI>(true).size(); }

    // Opens a bundle popover with the bottom arrow. The x defaults to 0 because the reward tests
    // do not look at where the arrow stands.
    PopoverUI* Rewards(std::shared_ptr<ombrix::data::ConsumableData> data, float x = 0) {
        return provider().CreatePopover(*templateUI, false, std::move(data), parent->transform(), x);
    }

    EnglishTexts texts;
    UiScene ui;
    platform::ScriptedInput input;
    // Declared after the input it refers to, so it is built later and destroyed earlier. Swapping
    // the two lines would hand it an object not yet constructed.
    platform::ScopedInput scopedInput{input};
    platform::DiContainer container;
    // Resolves anew at each call. The tests count on getting the same provider back, since
    // current() is asked about popovers opened through earlier calls.
    PopoverProvider& provider() { return *container.resolve<PopoverProvider>(); }
    platform::GameObject* parent = nullptr;
    std::unique_ptr<platform::GameObject> popoverTemplate;
    PopoverUI* templateUI = nullptr;
};

TEST_F(PopoverTest, AHiddenTemplatesCopyIsShown) {
    // Windows keep their popover template hidden inside them.
    popoverTemplate->setActive(false);
    PopoverUI* shown = provider().CreatePopover(*templateUI, true, "hidden", parent->transform(), 10);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->gameObject().activeInHierarchy());
    EXPECT_FALSE(popoverTemplate->activeSelf()) << "the template stays hidden";
}

TEST_F(PopoverTest, ASecondPopoverReplacesTheFirst) {
    PopoverUI* first = provider().CreatePopover(*templateUI, true, "first", parent->transform(), 10);
    ui.Step();
    PopoverUI* second = provider().CreatePopover(*templateUI, true, "second", parent->transform(), 20);
    ui.Step();
    EXPECT_EQ(PopoversInScene(), 1u);
    EXPECT_EQ(provider().current(), second);
    // The first popover has been replaced by now, so its pointer is compared as an address and
    // must not be dereferenced.
    EXPECT_NE(first, second);
    EXPECT_EQ(second->_popoverText->text, "second");
}

TEST_F(PopoverTest, TheArrowStandsOnItsSideAtTheElementsXAndATextPopoverHidesTheRewards) {
    // The second pass opens over the popover of the first without closing it, relying on the
    // provider to replace it.
    for (const bool top : {true, false}) {
        SCOPED_TRACE(top ? "top" : "bottom");
        PopoverUI* popover = provider().CreatePopover(*templateUI, top, "Tap to open", parent->transform(), 123.0f);
        ASSERT_NE(popover, nullptr);
        // These refer to fields of this pass's popover, so they have to be taken again after each
        // opening.
        const auto& shown = top ? popover->_topArrow : popover->_bottomArrow;
        const auto& other = top ? popover->_bottomArrow : popover->_topArrow;
        EXPECT_TRUE(shown->activeSelf());
        EXPECT_FALSE(other->activeSelf());
        EXPECT_FLOAT_EQ(shown->transform().position().x, 123.0f);
        // The canvas's layout keeps it there.
        platform::CanvasSystem::Layout(ui.scene);
        EXPECT_FLOAT_EQ(shown->transform().position().x, 123.0f);
        EXPECT_TRUE(popover->_textGroup->activeSelf());
        EXPECT_FALSE(popover->_rewardGroup->activeSelf());
        EXPECT_EQ(popover->_popoverText->text, "Tap to open");
    }
}

TEST_F(PopoverTest, RewardsFillTheirSlotsInOrderWithAmountsOrDurations) {
    // One item of each kind: 3600 is read as seconds and becomes "1h", while 250 is written as a
    // plain amount.
    PopoverUI* popover = Rewards(SharedInventory({{"UnlimitedEnergy", 3600}, {"VirtualCurrency", 250}}));
    ASSERT_NE(popover, nullptr);
    EXPECT_TRUE(popover->_rewardGroup->activeSelf());
    EXPECT_FALSE(popover->_textGroup->activeSelf());
    EXPECT_EQ(popover->_rewardTexts[0]->text, "1h");
    EXPECT_EQ(popover->_rewardImages[0]->sprite.name, "UnlimitedEnergyIcon");
    EXPECT_EQ(popover->_rewardTexts[1]->text, "250");
    EXPECT_EQ(popover->_rewardImages[1]->sprite.name, "VirtualCurrencyIcon");
    // Slots past the bundle keep the template's state.
    EXPECT_TRUE(popover->_rewardObjects[1]->activeSelf());
    EXPECT_FALSE(popover->_rewardObjects[2]->activeSelf());
}

TEST_F(PopoverTest, TheBundleSizeSetsTheRowsAndABundleLargerThanTheSlotsShowsWhatFits) {
    platform::LogCapture log;
    struct Case {
        int items;
        int constraintCount;
        int shown;
    };
    // Five and six items pin the point where the grid goes from one row to two. Eight items keep
    // two rows, fill the six slots and leave 8 - 6 = 2 over.
    for (const Case& c : {Case{5, 1, 5}, Case{6, 2, 6}, Case{8, 2, kSlots}}) {
        SCOPED_TRACE(c.items);
        log.clear();
        PopoverUI* popover = Rewards(Coins(c.items));
        ASSERT_NE(popover, nullptr);
        EXPECT_EQ(popover->_gridLayoutGroup->constraintCount, c.constraintCount);
        int shown = 0;
        for (const auto& slot : popover->_rewardObjects) shown += slot->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, c.shown);
        // The text is the one for eight items, so the two smaller bundles must count zero and the
        // largest exactly one.
        EXPECT_EQ(log.count(platform::LogLevel::Error, "8 rewards for 6 slots: the last 2 are not shown."),
                  c.items > kSlots ? 1u : 0u);
    }
}

TEST_F(PopoverTest, AnItemWithoutAVisualIsLoggedAndShowsNoSlot) {
    platform::LogCapture log;
    // The item with a visual comes first on purpose: its slot stays hidden too, because the lookup
    // fails for the bundle as a whole. The popover itself is still created.
    PopoverUI* popover = Rewards(SharedInventory({{"VirtualCurrency", 5}, {"Unknown", 1}}));
    ASSERT_NE(popover, nullptr);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "PopoverUI | the bundle cannot be shown: no visual for Unknown"),
              1u);
    EXPECT_FALSE(popover->_rewardObjects[0]->activeSelf());
}

TEST_F(PopoverTest, ItFadesInOverAFifthOfASecondFromItsFirstFrame) {
    PopoverUI* popover = Rewards(Coins(1));
    auto* group = popover->_canvasGroup.get();
    ui.Step();
    EXPECT_LT(group->alpha(), 0.2f);
    // Halfway through the 0.2 s fade. The bounds are wide, so the test does not fix the exact
    // curve.
    ui.Seconds(0.1f);
    EXPECT_GT(group->alpha(), 0.3f);
    EXPECT_LT(group->alpha(), 1.0f);
    // Together with the step above this makes 0.22 s after the first frame, just past the end of
    // the fade.
    ui.Seconds(0.12f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

TEST_F(PopoverTest, TheOpeningTouchLeavesItOpenAndTheNextTouchAnywhereClosesIt) {
    // The tap on the element: its press is down when the popover opens.
    input.touchBegin(0, {400, 300});
    ui.Step();
    Rewards(Coins(2));
    ui.Step();
    input.touchEnd(0, {400, 300});
    // Several frames after the release show that the end of the opening touch does not close the
    // popover either.
    ui.Step(3);
    ASSERT_NE(provider().current(), nullptr);
    EXPECT_EQ(PopoversInScene(), 1u);

    // A later touch, even on the popover itself.
    input.touchBegin(1, {400, 300});
    ui.Step(2);
    // Both are checked because they are separate: the provider has to forget the popover, and its
    // object has to leave the scene.
    EXPECT_EQ(provider().current(), nullptr);
    EXPECT_EQ(PopoversInScene(), 0u);
}

TEST_F(PopoverTest, APopoverOpenedWithoutATouchClosesAtTheFirstOneEvenOneTheUITookForItself) {
    for (const bool byTheUI : {false, true}) {
        SCOPED_TRACE(byTheUI ? "a press on a button" : "a touch of the game's");
        Rewards(Coins(1));
        ui.Step(5);
        ASSERT_NE(provider().current(), nullptr);
        if (byTheUI)
            input.noteUITouchBegan();
        else
            input.touchBegin(0, {10, 10});
        ui.Step(2);
        EXPECT_EQ(PopoversInScene(), 0u);
        // Lifts the finger before the next pass, so that the popover there opens with no touch
        // held down.
        input.touchEnd(0, {10, 10});
        ui.Step(2);
    }
}

TEST(RectTransformBoundsFinderTest, TheBoxEnclosesTheRectanglesWorldCorners) {
    UiScene ui;
    platform::GameObject& object = ui.Rect("Element", nullptr, {100, 40}, false);
    object.getComponent<platform::RectTransform>()->anchoredPosition = {50, -20};
    auto& finder = object.addComponent<ombrix::ui::popovers::RectTransformBoundsFinder>();
    finder._rect = object.getComponent<platform::RectTransform>();
    platform::CanvasSystem::Layout(ui.scene);
    // The corners are world positions, so the layout has to run first. The element sits at (50,
    // -20) from a centre of (400, 300), which gives (450, 280), and the extents are half of its
    // 100 x 40 size.
    const auto bounds = finder.GetRectTransformBounds();
    EXPECT_FLOAT_EQ(bounds.center.x, 450.0f);
    EXPECT_FLOAT_EQ(bounds.center.y, 280.0f);
    EXPECT_FLOAT_EQ(bounds.extents.x, 50.0f);
    EXPECT_FLOAT_EQ(bounds.extents.y, 20.0f);
}

}  // namespace
}  // namespace velmora_test
