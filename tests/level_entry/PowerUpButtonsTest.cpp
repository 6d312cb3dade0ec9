// The booster box of the level-play popup: the three pre-level power-up types, the machine of a
// power-up button (lock, unlimited time, count, plus, chosen) driven by its listener's start, its
// taps, inventory changes and the end of unlimited time, the chosen list "MenuPlayPowerUps", the
// tutorial's gift and select buttons, and the count and lock-level texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/data/ConsumableItemExtensions.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "level_entry/power_up_buttons/BoosterBoxButtons.h"
#include "level_entry/power_up_buttons/PowerUpCounters.h"
#include "level_entry/power_up_buttons/PowerUpTypes.h"
#include "level_entry/power_up_buttons/PowerUpUIStateContext.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "tests/support/Inventory.h"
#include "tests/ui/PopupStack.h"

namespace velmora_test {
namespace {

namespace pu = ombrix::powerupuistatemachine;
using ombrix::data::ConsumableItem;
using ombrix::data::PlayerData;

// An amount changed through the list, so its change event runs.
void BoxSet(PlayerData& player, const std::string& name, int64_t amount) {
    // Set changes an amount that is already listed, so a missing item is first added with amount
    // 0. A first call with 4 therefore goes from absent to 0 to 4, and the change event comes from
    // the last step.
    auto& list = *player.consumableData();
    if (!list[name]) AddItems(list, {{name, 0}});
    auto change = Inventory({{name, amount}});
    list.Set(change);
}

// Unlimited time ending `seconds` after now (0: ends this second).
void BoxUnlimited(PlayerData& player, const std::string& name, int64_t seconds) {
    // The second constructor argument is the item's amount, and for unlimited time the amount is
    // the end second on the device clock, not a count. With 3600 the item ends an hour from now.
    auto item =
        std::make_shared<ConsumableItem>(name, ombrix::data::ConsumableItemExtensions::DeviceNowSeconds() + seconds);
    item->SetIsUnlimited(true);
    // The item is put straight into the vector, past the Set call that BoxSet uses to get a change
    // event. The tests therefore call this before they make the button, whose start then finds the
    // item already there.
    player.consumableData()->ConsumableItems.push_back(item);
}

// A carrier without a list and a carrier with an empty list both give an empty result, so a test
// that cares about the difference has to look at Data itself. An entry from unlimited time gets a
// suffix, as in "LinedBomb unlimited".
std::vector<std::string> ChosenKinds(const pu::ChosenPowerUps& carrier) {
    std::vector<std::string> kinds;
    if (!carrier.Data) return kinds;
    for (const auto& entry : *carrier.Data)
        kinds.push_back(entry.ballType.first + (entry.isUnlimited ? " unlimited" : ""));
    return kinds;
}

// One power-up button as the level-play popup holds it: its picture, badges and the two texts,
// its type, machine and listener. It is made inactive, given its services, then shown.
template <class Type>
struct BoxButton {
    BoxButton(PopupStack& stack, std::shared_ptr<PlayerData> ui, std::shared_ptr<ombrix::data::CoreDataModel> core,
              std::shared_ptr<pu::ChosenPowerUps> chosen, std::shared_ptr<ombrix::ui::popups::Popup> buy)
        : root(stack.ui.Rect("PowerUp")) {
        // The object stays inactive until each service, badge and text below is in place. If it
        // were active from here, the listener's start could run while the context still had null
        // references.
        root.setActive(false);
        button = &root.addComponent<platform::Button>();
        type = &root.addComponent<Type>();
        type->Construct(ui, core);
        context = &root.addComponent<pu::PowerUpUIStateContext>();
        context->ConstructPlayerData(ui);
        context->Construct(chosen);
        listener = &root.addComponent<pu::BoosterBoxButtonListener>();
        listener->Construct(stack.manager);
        listener->buyBoosterPopup = std::move(buy);
        // Only the picture begins shown. Every other part begins hidden, so any badge that Look
        // reports later was switched on by the machine and not by this setup.
        context->boosterImageObject = &Part("Picture", true);
        context->selectedBackground = &Part("Selected", false);
        context->plusBadge = &Part("Plus", false);
        context->countBadge = &Part("Count", false);
        context->tickBadge = &Part("Tick", false);
        context->lockBadge = &Part("Lock", false);
        context->unlimitedBadge = &Part("Unlimited", false);
        context->unlimitedTimerText = &Part("Timer", false);
        context->button = button;
        // The number is a child of the count badge and so appears and disappears with it. The
        // counter writes its text when the badge shows, which is why the badge's visibility
        // decides when the count is read.
        auto& number = stack.ui.Rect("Number", context->countBadge.get());
        countText = &number.addComponent<platform::UIText>();
        number.addComponent<pu::PowerUpCounter>();
        auto& level = stack.ui.Rect("Level", context->lockBadge.get());
        lockText = &level.addComponent<platform::UIText>();
        level.addComponent<pu::PowerUpLockLevel>();
        root.setActive(true);
        // One frame is stepped so that the listener's start has run by the time the constructor
        // returns. Tests can check Look right after making a button.
        stack.ui.Step();
    }
    platform::GameObject& Part(const std::string& name, bool shown) {
        auto& part = root.scene()->createGameObject(name, &root);
        part.setActive(shown);
        return part;
    }
    // The badges and the picture shown, in a fixed order.
    std::string Look() const {
        // Joins the names with "+" in the order of the calls below, so expected strings must keep
        // that order: "picture+selected+tick", not "picture+tick+selected". A part's own active
        // flag is read, whatever the state of its parents.
        std::string look;
        const auto add = [&](const platform::Ref<platform::GameObject>& part, const char* name) {
            if (part && part->activeSelf()) look += (look.empty() ? "" : "+") + std::string(name);
        };
        add(context->boosterImageObject, "picture");
        add(context->selectedBackground, "selected");
        add(context->countBadge, "count");
        add(context->plusBadge, "plus");
        add(context->tickBadge, "tick");
        add(context->lockBadge, "lock");
        add(context->unlimitedBadge, "unlimited");
        add(context->unlimitedTimerText, "timer");
        return look;
    }
    // Raises the click event directly and does not look at interactable first. A test can thus tap
    // a locked button and check that the machine itself ignores it.
    void Tap() const { button->onClick.Invoke(); }

    // The object belongs to the scene, and the pointers below refer to components on it or its
    // children. Dropping a BoxButton leaves the object in the scene, so tests that make several in
    // a loop call root.destroy() themselves.
    platform::GameObject& root;
    platform::Button* button = nullptr;
    Type* type = nullptr;
    pu::PowerUpUIStateContext* context = nullptr;
    pu::BoosterBoxButtonListener* listener = nullptr;
    platform::UIText* countText = nullptr;
    platform::UIText* lockText = nullptr;
};

struct BoosterBoxTest : ::testing::Test {
    BoosterBoxTest() {
        stack.Add("Popup_BuyRocket");
        // Level 5 is past the opening level 2, so a button is unlocked unless the test sets a
        // lower level before making it.
        core->SetCurrentLevel(5);
    }
    // Reads ui, core and chosen at the moment of the call. A test that replaces ui must do so
    // first, since a button made earlier keeps the player it was given.
    template <class Type = pu::PowerUpRocket>
    std::unique_ptr<BoxButton<Type>> Button() {
        return std::make_unique<BoxButton<Type>>(stack, ui, core, chosen, stack.catalog->LoadPopup("Popup_BuyRocket"));
    }

    PopupStack stack;
    std::shared_ptr<PlayerData> ui = PlayerWithItems();
    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    // Every button of a test gets this same carrier, which is how the choices of two buttons end
    // up in one list.
    std::shared_ptr<pu::ChosenPowerUps> chosen = std::make_shared<pu::ChosenPowerUps>();
};

TEST_F(BoosterBoxTest, TheThreeTypesOpenAtLevelTwoAndReadTheirOwnItems) {
    pu::PowerUpRocket rocket;
    pu::PowerUpCrossRocket cross;
    pu::PowerUpBomb bomb;
    const std::vector<std::pair<pu::MenuPlayPowerUpTypeBase*, std::string>> types{
        {&rocket, "LinedBomb"}, {&cross, "Bomb"}, {&bomb, "NodeBomb"}};
    // Only the second item is stocked. A type that read a neighbour's item would show up below,
    // because 4 may come from the cross rocket alone while the others must report none.
    BoxSet(*ui, "MPPowerUp2", 4);
    for (const auto& [type, piece] : types) {
        SCOPED_TRACE(piece);
        type->Construct(ui, core);
        // Both sides of the limit are tried on the same object: level 1 is locked and level 2 is
        // already open. The lock follows the level at the time of the question, not the level at
        // Construct.
        core->SetCurrentLevel(1);
        EXPECT_TRUE(type->IsBoosterLocked());
        core->SetCurrentLevel(2);
        EXPECT_FALSE(type->IsBoosterLocked());
        EXPECT_EQ(type->GetPowerUpType(), pu::PowerUpKind(piece, "Normal"));
        EXPECT_FALSE(type->IsTutorialActive());
    }
    EXPECT_EQ(rocket.GetBoosterCount(), 0) << "a missing item counts 0";
    EXPECT_EQ(cross.GetBoosterCount(), 4);
    EXPECT_TRUE(cross.IsHaveConsumableBooster());
    EXPECT_FALSE(bomb.IsHaveConsumableBooster());
}

TEST_F(BoosterBoxTest, UnlimitedTimeRunsOnlyForAFlaggedItemBeforeItsEndSecond) {
    struct Case {
        const char* name;
        int64_t endsIn;
        bool flagged;
        bool unlimited;
    };
    // The middle row sets the end to the current second and expects it to be over, so time runs
    // only while now is strictly before the end. A clock tick during the test cannot change that
    // row's result, and an hour leaves ample room in the others.
    for (const Case& c : {Case{"an hour left", 3600, true, true}, Case{"ends this second", 0, true, false},
                          Case{"not flagged", 3600, false, false}}) {
        SCOPED_TRACE(c.name);
        auto player = PlayerWithItems();
        BoxUnlimited(*player, "MPPowerUpUnlimited1", c.endsIn);
        // BoxUnlimited always sets the flag, so it is overwritten here for the row that needs it
        // off. The item is the last in the list because it was just pushed.
        player->consumableData()->ConsumableItems.back()->SetIsUnlimited(c.flagged);
        pu::PowerUpRocket rocket;
        rocket.Construct(player, core);
        EXPECT_EQ(rocket.IsHaveUnlimitedBooster(), c.unlimited);
        EXPECT_FALSE(rocket.IsHaveConsumableBooster()) << "unlimited time is no count";
    }
}

TEST_F(BoosterBoxTest, TheListenersStartTakesTheFirstLook) {
    struct Case {
        const char* name;
        int level;
        int64_t count;
        bool unlimited;
        const char* look;
    };
    // The rows give the order of precedence. The first has a count and unlimited time yet shows
    // only the lock; the second has both and shows unlimited; a count comes next, and plus is left
    // when there is nothing.
    for (const Case& c : {Case{"locked below level 2", 1, 3, true, "lock"},
                          Case{"unlimited", 2, 3, true, "picture+selected+unlimited+timer"},
                          Case{"owned", 2, 3, false, "picture+count"}, Case{"none", 2, 0, false, "picture+plus"}}) {
        SCOPED_TRACE(c.name);
        ui = PlayerWithItems();
        BoxSet(*ui, "MPPowerUp1", c.count);
        if (c.unlimited) BoxUnlimited(*ui, "MPPowerUpUnlimited1", 3600);
        core->SetCurrentLevel(c.level);
        // The carrier outlives each row, and the unlimited row fills it. Without the reset its
        // entry would still be in the list when the next row expects it empty.
        chosen->ResetData();
        auto box = Button();
        EXPECT_EQ(box->Look(), c.look);
        // The button takes presses only in the count and plus looks. Locked and unlimited both
        // switch it off, as neither has anything to choose by hand.
        EXPECT_EQ(box->button->interactable,
                  std::string(c.look) == "picture+count" || std::string(c.look) == "picture+plus");
        // Unlimited time puts the power-up in the list at start without a tap, but only once the
        // level is open. The first row has unlimited time at level 1 and must choose nothing.
        EXPECT_EQ(ChosenKinds(*chosen), c.unlimited && c.level >= 2 ? std::vector<std::string>{"LinedBomb unlimited"}
                                                                    : std::vector<std::string>{});
        box->root.destroy();
    }
}

TEST_F(BoosterBoxTest, ALockedButtonStaysLockedAndShowsItsOpenLevel) {
    core->SetCurrentLevel(1);
    auto box = Button();
    // Three things that move an open button are tried in turn: a tap, a purchase of 5 and an
    // explicit request for a new state. None may leave the locked state, and the tap may not open
    // the buy popup.
    box->Tap();
    BoxSet(*ui, "MPPowerUp1", 5);
    box->context->GetAndSetAvailableTransition();
    EXPECT_EQ(box->context->CurrentState(), box->context->LockedState());
    EXPECT_EQ(box->Look(), "lock");
    EXPECT_EQ(box->lockText->text, "2");
    EXPECT_TRUE(stack.Names().empty());
}

TEST_F(BoosterBoxTest, TapsChooseAndUnchooseAndTheListHoldsEachPowerUpOnce) {
    BoxSet(*ui, "MPPowerUp1", 2);
    BoxSet(*ui, "MPPowerUp3", 1);
    auto rocket = Button<pu::PowerUpRocket>();
    auto bomb = Button<pu::PowerUpBomb>();
    rocket->Tap();
    EXPECT_EQ(rocket->Look(), "picture+selected+tick");
    EXPECT_TRUE(rocket->type->IsActive());
    EXPECT_EQ(ChosenKinds(*chosen), std::vector<std::string>{"LinedBomb"});
    bomb->Tap();
    EXPECT_EQ(ChosenKinds(*chosen), (std::vector<std::string>{"LinedBomb", "NodeBomb"}));
    // The list goes from LinedBomb, NodeBomb to NodeBomb alone, so un-choosing removes the
    // button's own kind and not simply the last entry.
    rocket->Tap();
    EXPECT_EQ(rocket->Look(), "picture+count");
    EXPECT_EQ(ChosenKinds(*chosen), std::vector<std::string>{"NodeBomb"}) << "un-choosing the first keeps the second";
    rocket->Tap();
    rocket->Tap();
    EXPECT_EQ(ChosenKinds(*chosen), std::vector<std::string>{"NodeBomb"}) << "two taps leave the list as it was";
    EXPECT_TRUE(stack.Names().empty()) << "no buy popup for an owned power-up";
}

TEST_F(BoosterBoxTest, AnInventoryChangeNeitherChoosesNorUnchoosesAPowerUp) {
    BoxSet(*ui, "MPPowerUp1", 2);
    auto rocket = Button();
    // The amount changed belongs to another item, but the change event still runs. It is sent once
    // in the count state and once in the chosen state, since a handler that toggled the choice
    // would fail in one of them.
    BoxSet(*ui, "VirtualCurrency", 100);
    EXPECT_EQ(rocket->Look(), "picture+count");
    rocket->Tap();
    BoxSet(*ui, "VirtualCurrency", 50);
    EXPECT_EQ(rocket->Look(), "picture+selected+tick");
    EXPECT_EQ(ChosenKinds(*chosen), std::vector<std::string>{"LinedBomb"});
}

TEST_F(BoosterBoxTest, AnEmptiedCarrierGetsAFreshList) {
    BoxSet(*ui, "MPPowerUp1", 2);
    auto rocket = Button();
    chosen->SetData(std::make_shared<std::vector<ombrix::gameplay::integration::MPPowerUpData>>());
    // Holding the old list keeps it alive after the reset. Its address then cannot be reused for
    // the new list, so the comparison below really tells the two apart.
    const auto old = chosen->Data;
    chosen->ResetData();
    rocket->Tap();
    ASSERT_TRUE(chosen->Data);
    EXPECT_NE(chosen->Data, old);
    EXPECT_EQ(ChosenKinds(*chosen), std::vector<std::string>{"LinedBomb"});
}

TEST_F(BoosterBoxTest, NoneOwnedOpensTheBuyPopupAndAPurchaseLeavesPlusWithoutATap) {
    auto rocket = Button();
    rocket->Tap();
    // Opening the popup is no change of state: the button keeps its plus until the inventory
    // changes. The frames stepped next let the popup come up.
    EXPECT_EQ(rocket->Look(), "picture+plus");
    stack.ui.Step(3);
    EXPECT_EQ(stack.Names(), "Popup_BuyRocket");
    BoxSet(*ui, "MPPowerUp1", 3);
    EXPECT_EQ(rocket->Look(), "picture+count");
    // Either no list or an empty one is fine here, because nothing has been chosen yet.
    EXPECT_TRUE(chosen->Data == nullptr || chosen->Data->empty()) << "the purchase chooses nothing";
}

TEST_F(BoosterBoxTest, TheEndOfUnlimitedTimeLeavesForCountOrPlusAndTheList) {
    for (const int64_t count : {int64_t{2}, int64_t{0}}) {
        SCOPED_TRACE(count);
        ui = PlayerWithItems();
        chosen->ResetData();
        BoxSet(*ui, "MPPowerUp1", count);
        BoxUnlimited(*ui, "MPPowerUpUnlimited1", 3600);
        auto rocket = Button();
        ASSERT_EQ(rocket->context->CurrentState(), rocket->context->UnlimitedState());
        // The unlimited item was added after the counted one, so it is the last. Its amount is its
        // end second, and 0 puts that end far in the past.
        ui->consumableData()->ConsumableItems.back()->SetAmount(0);
        // Despite its name this is more than a question: the call reports the end to the machine,
        // which leaves the unlimited state. With 2 owned it goes to count, with 0 to plus, and the
        // entry made at start leaves the list.
        rocket->type->IsUnlimitedFinished();
        EXPECT_EQ(rocket->Look(), count > 0 ? "picture+count" : "picture+plus");
        EXPECT_TRUE(rocket->button->interactable);
        EXPECT_TRUE(ChosenKinds(*chosen).empty());
        rocket->root.destroy();
    }
}

TEST_F(BoosterBoxTest, ATimerReportWithoutUnlimitedTimeBeforeLeavesTheChoiceAlone) {
    BoxSet(*ui, "MPPowerUp1", 2);
    auto rocket = Button();
    rocket->Tap();
    // No unlimited time has ever run here, so the report must not count as an end. Otherwise a
    // choice made by tap would be lost.
    rocket->type->IsUnlimitedFinished();
    EXPECT_EQ(rocket->Look(), "picture+selected+tick");
    EXPECT_EQ(ChosenKinds(*chosen), std::vector<std::string>{"LinedBomb"});
}

TEST_F(BoosterBoxTest, UnlimitedControlWhileChosenUnchoosesIt) {
    BoxSet(*ui, "MPPowerUp1", 2);
    auto rocket = Button();
    rocket->Tap();
    // Both argument values un-choose, and the amount owned picks the next look: 2 gives count
    // here, and 0 gives plus in the second half.
    rocket->context->UnlimitedControl(true);
    EXPECT_EQ(rocket->Look(), "picture+count");
    EXPECT_TRUE(ChosenKinds(*chosen).empty());
    rocket->Tap();
    BoxSet(*ui, "MPPowerUp1", 0);
    rocket->context->UnlimitedControl(false);
    EXPECT_EQ(rocket->Look(), "picture+plus");
    EXPECT_TRUE(ChosenKinds(*chosen).empty());
}

TEST_F(BoosterBoxTest, TheCountShownIsReadWhenTheBadgeShows) {
    BoxSet(*ui, "MPPowerUp1", 2);
    auto rocket = Button();
    EXPECT_EQ(rocket->countText->text, "2");
    BoxSet(*ui, "MPPowerUp1", 7);
    EXPECT_EQ(rocket->countText->text, "2") << "a visible badge keeps the count it showed";
    // The first tap hides the count badge and the second brings it back. Only this new showing
    // reads the amount, so the text moves from 2 to 7.
    rocket->Tap();
    rocket->Tap();
    EXPECT_EQ(rocket->countText->text, "7");
}

TEST_F(BoosterBoxTest, TheTutorialsGiftGoesToThePersistentCopyAndItsSelectChooses) {
    // Two separate players are used: the gift is written to this one, while the button on screen
    // reads ui.
    auto persistent = PlayerWithItems();
    BoxSet(*ui, "MPPowerUp1", 1);
    auto rocket = Button();
    auto& gifts = stack.ui.Rect("Gifts");
    gifts.addComponent<platform::Button>();
    auto& gift = gifts.addComponent<pu::BoosterBoxRocketTutorialButtonListener>();
    gift.Construct(persistent);
    // The item is absent at first and each click adds one, so two clicks give 2. The handler is
    // called directly and not through the button.
    gift.OnClickListener();
    gift.OnClickListener();
    EXPECT_EQ((*persistent->consumableData())["MPPowerUp1"]->amount(), 2);
    EXPECT_EQ(rocket->type->GetBoosterCount(), 1) << "the on-screen copy does not see the gift";
    EXPECT_EQ(rocket->countText->text, "1");

    auto& selects = stack.ui.Rect("Select");
    selects.addComponent<platform::Button>();
    auto& select = selects.addComponent<pu::BoosterBoxTutorialSelectRocketButtonListener>();
    // The select button acts on the context of an existing power-up button, so its choice lands in
    // the same list a tap would fill. It also marks the context as chosen by the tutorial.
    select.powerUpUIStateContext = rocket->context;
    select.OnClickListener();
    EXPECT_TRUE(rocket->context->isTutorialSelect);
    EXPECT_EQ(ChosenKinds(*chosen), std::vector<std::string>{"LinedBomb"});
}

}  // namespace
}  // namespace velmora_test
