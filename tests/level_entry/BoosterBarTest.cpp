// The game scene's booster bar: four booster buttons over stand-in boosters that announce their
// use on the signal bus as the board's do. Their looks (lock, free, count, plus, selected,
// darkened), the taps while boosters may or may not be used, the buy popup and the press after a
// purchase, the usage screen, the tutorial forms, the shuffle's confirm and cancel buttons and the
// booster count text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/signals/GameSignals.h"
#include "level_entry/power_up_buttons/BoosterBoughtEvent.h"
#include "level_entry/power_up_buttons/BoosterBoxButtons.h"
#include "level_entry/power_up_buttons/BoosterButtonUI.h"
#include "level_entry/power_up_buttons/PowerUpCounters.h"
#include "level_entry/power_up_buttons/PowerUpUIStateContext.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "tests/support/Inventory.h"
#include "tests/ui/PopupStack.h"

namespace velmora_test {
namespace {

namespace pu = ombrix::powerupuistatemachine;
namespace m3 = ombrix::gameplay::match3;
namespace signals = ombrix::signals;
using ombrix::data::PlayerData;

// A booster of the board as far as its button sees it: selecting announces the use, aborting
// ends it, and the test says when its hit plays.
template <int Kind>
class BarBooster {
public:
    void Init() { ++inits; }
    void Select() {
        ++selects;
        bus->Fire(m3::OmbSignalBoosterSelected{Kind});
    }
    void AbortUse() {
        ++aborts;
        bus->Fire(m3::OmbSignalBoosterUsageAborted{});
    }
    // Ending a use takes both signals, aborted first and completed second, and it raises aborts
    // too. A test that finishes a use must not read aborts as the number of cancelled ones.
    void FinishUsage() {
        AbortUse();
        bus->Fire(m3::OmbSignalBoosterUsageCompleted{});
    }
    m3::GPBoosterType BoosterType() const { return static_cast<m3::GPBoosterType>(Kind); }
    bool IsRunning() const { return running; }

    // The button makes its booster through the instantiator, so the test cannot hand over a bus
    // and sets this static instead. Each Kind is a type of its own with its own pointer, which is
    // why the fixture sets all four. It must be set before Select or AbortUse runs.
    static inline platform::SignalBus* bus = nullptr;
    int inits = 0;
    int selects = 0;
    int aborts = 0;
    bool running = false;
};

using Hammer = BarBooster<0>;
using Horizontal = BarBooster<1>;
using Vertical = BarBooster<2>;
using Shuffle = BarBooster<4>;

class BarHammerButton final : public platform::Cloneable<BarHammerButton, pu::BoosterHammerButtonUIBase<Hammer>> {};
class BarHorizontalButton final
    : public platform::Cloneable<BarHorizontalButton, pu::BoosterHorizontalButtonUIBase<Horizontal>> {};
class BarVerticalButton final
    : public platform::Cloneable<BarVerticalButton, pu::BoosterVerticalButtonUIBase<Vertical>> {};
class BarShuffleButton final : public platform::Cloneable<BarShuffleButton, pu::BoosterShuffleButtonUIBase<Shuffle>> {};
class BarHammerTutorialButton final
    : public platform::Cloneable<BarHammerTutorialButton,
                                 pu::BoosterButtonUIForTutorial<pu::BoosterHammerButtonUIBase<Hammer>>> {};

class BarGate final : public ombrix::gameplay::integration::ICanUseBooster {
public:
    bool CanUseBooster() const override { return open; }
    bool open = true;
};

class BarTutorials final : public ombrix::systems::levels::IBoosterTutorials {
public:
    bool TryGetTutorialLevel(const std::string& name, int& level) const override {
        // A listed name gives its level and true. For any other name the level is written as 0
        // before false is returned, so the caller's variable is defined either way.
        for (const auto& [listed, at] : levels)
            if (listed == name) {
                level = at;
                return true;
            }
        level = 0;
        return false;
    }
    bool WillShowTutorial(const std::string& name) const override { return name == dueNow; }
    std::vector<std::pair<std::string, int>> levels{
        {"HammerTutorial", 6}, {"HorizontalTutorial", 8}, {"VerticalTutorial", 10}, {"ShuffleTutorial", 12}};
    std::string dueNow;
};

void BarSet(PlayerData& player, const std::string& name, int64_t amount) {
    auto& list = *player.consumableData();
    // Sets the amount rather than adding to it. An item the list lacks is first put in at 0, so
    // that Set has an entry to change: an amount of 3 ends at 3 whether the item was there or not.
    if (!list[name]) AddItems(list, {{name, 0}});
    auto change = Inventory({{name, amount}});
    list.Set(change);
}

// Plain pointers to one button's parts, free to copy. The scene owns the objects, so a slot is
// valid only while the fixture's scene lives.
struct BarSlot {
    pu::BoosterButtonUIBase* button = nullptr;
    pu::BoosterUIStateContext* context = nullptr;
    platform::Image* picture = nullptr;
    platform::UIText* countText = nullptr;
    platform::GameObject* root = nullptr;

    // Joins the names of the parts that are switched on, in a fixed order, so a selected button
    // reads "selected+tick". activeSelf looks at the part's own switch, not at its parents. The
    // dark part comes from the state, not from a badge: a disabled button with only its plus badge
    // on reads "plus+dark".
    std::string Look() const {
        std::string look;
        const auto add = [&](const platform::Ref<platform::GameObject>& part, const char* name) {
            if (part && part->activeSelf()) look += (look.empty() ? "" : "+") + std::string(name);
        };
        add(context->selectedBackground, "selected");
        add(context->countBadge, "count");
        add(context->plusBadge, "plus");
        add(context->freeBadge, "free");
        add(context->tickBadge, "tick");
        add(context->lockBadge, "lock");
        if (context->CurrentState() == context->DisabledState()) look += "+dark";
        return look;
    }
    bool Pressable() const { return button->_button->interactable; }
    // Invokes the click event itself and does not look at interactable, so a tap gets through even
    // to a button that is not pressable. Tests use this to show that the button's own checks hold.
    void Tap() const { button->_button->onClick.Invoke(); }
};

struct BoosterBarTest : ::testing::Test {
    BoosterBarTest() {
        bus->DeclareSignal<m3::OmbSignalBoosterSelected>();
        bus->DeclareSignal<m3::OmbSignalBoosterUsageAborted>();
        bus->DeclareSignal<m3::OmbSignalBoosterUsageCompleted>();
        bus->DeclareSignal<m3::OmbSignalBoosterTargetSelected>();
        bus->DeclareSignal<signals::OmbSignalBoosterDisabled>();
        bus->DeclareSignal<signals::OmbSignalForceCloseBoosterUsageScreen>();
        bus->DeclareSignal<signals::OmbSignalForceSetTargetSlotRandomly>();
        bus->DeclareSignal<signals::OmbSignalForceAbortBoosterUsage>();
        bus->DeclareSignal<signals::SignalPauseGameplay>();
        bus->DeclareSignal<signals::IGameplayEvents::OnGameWin>();
        bus->DeclareSignal<signals::IGameplayEvents::OnGameLose>();
        bus->DeclareSignal<signals::SignalEnableBoosterButton<m3::GPBooster>>();
        bus->DeclareSignal<signals::SignalEnableBoosterButton<Hammer>>();
        bus->DeclareSignal<signals::SignalEnableBoosterButton<Horizontal>>();
        bus->DeclareSignal<signals::SignalEnableBoosterButton<Vertical>>();
        bus->DeclareSignal<signals::SignalEnableBoosterButton<Shuffle>>();
        Hammer::bus = Horizontal::bus = Vertical::bus = Shuffle::bus = bus.get();
        instantiator->registerClass<Hammer>();
        instantiator->registerClass<Horizontal>();
        instantiator->registerClass<Vertical>();
        instantiator->registerClass<Shuffle>();
        disabledSignals = bus->Subscribe<signals::OmbSignalBoosterDisabled>(
            [this](const signals::OmbSignalBoosterDisabled& signal) { disabled.push_back(signal.isDisabled); });
        for (const char* name : {"Popup_BuyHammer", "Popup_BuyHorizontal", "Popup_BuyVertical", "Popup_BuyShuffle"})
            stack.Add(name);
        usageScreen->addComponent<platform::RectTransform>();
        // Above the highest tutorial level in the list, 12, so no listed button is locked unless a
        // test lowers the level.
        core->SetCurrentLevel(20);
    }
    // The pointers are static and outlive the fixture, whose bus goes with it. Clearing them keeps
    // a later test from firing on a bus that no longer exists.
    ~BoosterBarTest() override { Hammer::bus = Horizontal::bus = Vertical::bus = Shuffle::bus = nullptr; }

    template <class ButtonClass>
    BarSlot Add(const std::string& tutorial, const std::string& popup) {
        BarSlot slot;
        auto& root = stack.ui.Rect("Booster" + tutorial);
        // Kept inactive while the components are added and wired, and switched on only at the end,
        // when the badges, images and services are set. Activating it sooner could let the button
        // take its first look with references still missing.
        root.setActive(false);
        slot.root = &root;
        root.addComponent<platform::Button>();
        auto& button = root.addComponent<ButtonClass>();
        button.tutorial = tutorial;
        button.buyBoosterPopup = stack.catalog->LoadPopup(popup);
        button.BoosterScreen = usageScreen;
        button.Construct(ui, core);
        button.Construct(tutorials);
        button.Construct(bus, stack.manager, gameState, gate, instantiator);
        auto& context = root.addComponent<pu::BoosterUIStateContext>();
        context.ConstructPlayerData(ui);
        context.Construct(bus);
        const auto part = [&](const char* name) {
            auto& made = stack.ui.Rect(name, &root);
            // The parts start hidden, so whatever Look reports has been switched on since.
            made.setActive(false);
            return platform::Ref<platform::GameObject>(&made);
        };
        auto& picture = stack.ui.Rect("Picture", &root);
        slot.picture = &picture.addComponent<platform::Image>();
        context.boosterImageObject = &picture;
        context.selectedBackground = part("Selected");
        context.plusBadge = part("Plus");
        context.countBadge = part("Count");
        context.tickBadge = part("Tick");
        context.freeBadge = part("Free");
        context.lockBadge = part("Lock");
        context.button = root.getComponent<platform::Button>();
        context.imagesToDarken = {slot.picture};
        auto& number = stack.ui.Rect("Number", &root);
        slot.countText = &number.addComponent<platform::UIText>();
        // The counter is given the persistent inventory, whereas the button and the context were
        // given the on-screen one. The two are separate objects, so changing one in a test leaves
        // the other as it is.
        number.addComponent<pu::BoosterCounter>().Construct(persistent);
        slot.button = &button;
        slot.context = &context;
        root.setActive(true);
        return slot;
    }
    // The order fixes the indexes the tests use: 0 hammer, 1 horizontal, 2 vertical, 3 shuffle. An
    // index is not a booster kind: the shuffle is slot 3 but kind 4.
    void AddBar() {
        slots.push_back(Add<BarHammerButton>("HammerTutorial", "Popup_BuyHammer"));
        slots.push_back(Add<BarHorizontalButton>("HorizontalTutorial", "Popup_BuyHorizontal"));
        slots.push_back(Add<BarVerticalButton>("VerticalTutorial", "Popup_BuyVertical"));
        slots.push_back(Add<BarShuffleButton>("ShuffleTutorial", "Popup_BuyShuffle"));
    }
    template <int Kind>
    BarBooster<Kind>& BoosterOf(const BarSlot& slot) {
        // The cast is not checked, so Kind has to be the one the slot's button was built with: 0
        // for slots[0], but 4 for slots[3]. The booster must already be made, as both pointers are
        // dereferenced.
        return *std::static_pointer_cast<pu::GPBoosterOf<BarBooster<Kind>>>(slot.button->CurrentBooster)->Booster();
    }
    void OwnAll(int64_t amount) {
        // Fills only the on-screen inventory. The item numbers start at 1 and the slots at 0, so
        // GPBooster3 belongs to slots[2].
        for (const char* item : {"GPBooster1", "GPBooster2", "GPBooster3", "GPBooster4"}) BarSet(*ui, item, amount);
    }

    PopupStack stack;
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    std::shared_ptr<PlayerData> ui = PlayerWithItems();
    std::shared_ptr<PlayerData> persistent = PlayerWithItems();
    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    std::shared_ptr<m3::PlainGameState> gameState = std::make_shared<m3::PlainGameState>();
    std::shared_ptr<BarGate> gate = std::make_shared<BarGate>();
    std::shared_ptr<BarTutorials> tutorials = std::make_shared<BarTutorials>();
    std::shared_ptr<platform::Instantiator> instantiator = std::make_shared<platform::Instantiator>();
    std::shared_ptr<platform::GameObject> usageScreen = platform::GameObject::createDetached("UsageScreen");
    std::vector<BarSlot> slots;
    std::vector<bool> disabled;
    // Declared after disabled, so it is destroyed first and its handler cannot write into a vector
    // that is already gone.
    platform::SignalSubscription disabledSignals;
};

TEST_F(BoosterBarTest, EachButtonMakesItsBoosterOnceAndTakesItsFirstLook) {
    BarSet(*ui, "GPBooster1", 2);
    AddBar();
    EXPECT_EQ(BoosterOf<0>(slots[0]).inits, 1);
    EXPECT_EQ(slots[0].Look(), "count");
    for (size_t i = 1; i < 4; ++i) EXPECT_EQ(slots[i].Look(), "plus") << i;
}

TEST_F(BoosterBarTest, BelowItsTutorialLevelAButtonIsLockedForTheLevelWhateverTheInventory) {
    // At level 7 the hammer, from 6, is open, while those from 8, 10 and 12 are locked. Owning
    // three of each shows that the lock wins over the count.
    core->SetCurrentLevel(7);
    OwnAll(3);
    AddBar();
    EXPECT_EQ(slots[0].Look(), "count") << "the hammer's tutorial is at 6";
    for (size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(slots[i].Look(), "lock") << i;
        EXPECT_FALSE(slots[i].Pressable());
        EXPECT_FALSE(slots[i].picture->gameObject().activeSelf());
    }
    slots[1].Tap();
    EXPECT_EQ(BoosterOf<1>(slots[1]).selects, 0);
    EXPECT_TRUE(stack.Names().empty());

    // The first tap selects the hammer and the second cancels it. Since interactable no longer
    // holds the locked button back after that, the lock has to be checked in the tap itself, as
    // the next tap on slots[1] shows.
    slots[0].Tap();
    slots[0].Tap();
    EXPECT_TRUE(slots[1].Pressable()) << "the end of a use makes every other button pressable";
    EXPECT_EQ(slots[1].Look(), "lock");
    slots[1].Tap();
    EXPECT_EQ(BoosterOf<1>(slots[1]).selects, 0);
    EXPECT_TRUE(stack.Names().empty());
}

TEST_F(BoosterBarTest, ABoosterInNoTutorialListOpensAtLevelZeroAndOneWithoutATutorialIsNeverLocked) {
    core->SetCurrentLevel(1);
    tutorials->levels.clear();
    AddBar();
    // Two different answers: 0 for a named tutorial missing from the list, which level 1 already
    // reaches, and -1 below for a button with no tutorial at all.
    EXPECT_EQ(slots[0].button->GetBoosterOpenLevel(), 0);
    EXPECT_FALSE(slots[0].button->IsBoosterLocked());
    auto none = Add<BarHammerButton>("", "Popup_BuyHammer");
    EXPECT_EQ(none.button->GetBoosterOpenLevel(), -1);
}

TEST_F(BoosterBarTest, SelectingTheHammerDarkensAndDisablesTheOthersAndCancellingRestoresThem) {
    BarSet(*ui, "GPBooster1", 2);
    BarSet(*ui, "GPBooster3", 1);
    AddBar();
    slots[0].Tap();
    EXPECT_EQ(BoosterOf<0>(slots[0]).selects, 1);
    EXPECT_EQ(slots[0].Look(), "selected+tick");
    EXPECT_TRUE(slots[0].Pressable());
    for (size_t i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(slots[i].Pressable());
        EXPECT_TRUE(slots[i].button->IsDisabled());
        EXPECT_EQ(slots[i].picture->color(), (platform::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    }
    // One signal for each button that became disabled; the selected one sends none. On cancelling,
    // all four report false, the hammer's own button included, so the two lists differ in length.
    EXPECT_EQ(disabled, (std::vector<bool>{true, true, true}));
    disabled.clear();

    slots[0].Tap();
    EXPECT_EQ(BoosterOf<0>(slots[0]).aborts, 1);
    EXPECT_EQ(disabled, (std::vector<bool>{false, false, false, false}));
    // The looks follow the inventory again: 2 hammers and 1 vertical give count at indexes 0 and
    // 2, and the two buttons without stock give plus.
    const std::vector<std::string> looks{"count", "plus", "count", "plus"};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(slots[i].Pressable());
        EXPECT_FALSE(slots[i].button->IsDisabled());
        EXPECT_EQ(slots[i].Look(), looks[i]);
        EXPECT_EQ(slots[i].picture->color(), platform::Color::white());
    }
}

TEST_F(BoosterBarTest, TheLastBoosterUsedEndsInPlusAndAPurchaseInPlusShowsCount) {
    BarSet(*ui, "GPBooster1", 1);
    AddBar();
    slots[0].Tap();
    // The stock drops to 0 while the booster is still in use, before the ending signals. The
    // button picks its look at the end of the use, so it must find the new amount by then and show
    // plus.
    BarSet(*ui, "GPBooster1", 0);
    BoosterOf<0>(slots[0]).FinishUsage();
    EXPECT_EQ(slots[0].Look(), "plus");
    BarSet(*ui, "GPBooster1", 3);
    EXPECT_EQ(slots[0].Look(), "count");
}

TEST_F(BoosterBarTest, ADueTutorialShowsFreeAndItsTapSelectsWithoutABuyPopup) {
    tutorials->dueNow = "HammerTutorial";
    AddBar();
    EXPECT_EQ(slots[0].Look(), "free");
    EXPECT_TRUE(slots[0].Pressable());
    slots[0].Tap();
    EXPECT_EQ(BoosterOf<0>(slots[0]).selects, 1);
    EXPECT_EQ(slots[0].Look(), "selected+tick");
    EXPECT_TRUE(stack.Names().empty());
    BoosterOf<0>(slots[0]).AbortUse();

    tutorials->dueNow.clear();
    // Made while no tutorial is due, so it starts from the inventory. The next one is made while
    // its tutorial is due and starts at free: the first look depends on dueNow at the moment the
    // button is added.
    auto later = Add<BarHammerButton>("HammerTutorial", "Popup_BuyHammer");
    tutorials->dueNow = "HammerTutorial";
    auto free = Add<BarHammerButton>("HammerTutorial", "Popup_BuyHammer");
    ASSERT_EQ(free.Look(), "free");
    tutorials->dueNow.clear();
    free.context->GetAndSetAvailableTransition();
    EXPECT_EQ(free.Look(), "count") << "the end of the tutorial shows Count, even at 0";
    EXPECT_EQ(later.Look(), "plus");
}

TEST_F(BoosterBarTest, TheTutorialFormAnnouncesItsOwnSelectionAfterTheTap) {
    auto tutorial = Add<BarHammerTutorialButton>("HammerTutorial", "Popup_BuyHammer");
    std::vector<int> selected;
    auto watch = bus->Subscribe<m3::OmbSignalBoosterSelected>(
        [&](const m3::OmbSignalBoosterSelected& signal) { selected.push_back(signal.boosterType); });
    BarSet(*ui, "GPBooster1", 1);
    tutorial.Tap();
    EXPECT_EQ(selected, (std::vector<int>{0, 0})) << "the booster's own, then the button's";
}

TEST_F(BoosterBarTest, WhileBoostersCannotBeUsedATapOnlyCancels) {
    AddBar();
    gate->open = false;
    slots[0].Tap();
    EXPECT_TRUE(stack.Names().empty()) << "no buy popup while the board moves";
    BarSet(*ui, "GPBooster1", 1);
    gate->open = true;
    // With the gate open this tap selects. The gate then shuts and the next tap still cancels, so
    // aborts is 1, but the one after that cannot select again and selects stays at 1.
    slots[0].Tap();
    gate->open = false;
    slots[0].Tap();
    EXPECT_EQ(BoosterOf<0>(slots[0]).aborts, 1);
    slots[0].Tap();
    EXPECT_EQ(BoosterOf<0>(slots[0]).selects, 1);
}

TEST_F(BoosterBarTest, ATapWhileTheHitPlaysDoesNothing) {
    BarSet(*ui, "GPBooster1", 1);
    AddBar();
    slots[0].Tap();
    BoosterOf<0>(slots[0]).running = true;
    slots[0].Tap();
    EXPECT_EQ(BoosterOf<0>(slots[0]).aborts, 0);
}

TEST_F(BoosterBarTest, AfterAPurchaseTheButtonPressesItselfWhenPlayGoesOnNotBefore) {
    AddBar();
    std::vector<std::string> paused;
    auto watch = bus->Subscribe<signals::SignalPauseGameplay>([&] { paused.push_back("pause"); });
    slots[0].Tap();
    EXPECT_EQ(stack.Names(), "Popup_BuyHammer");
    EXPECT_EQ(paused.size(), 1u);
    // The purchase falls in a pause, so the bought event only makes the button wait for play.
    // Tutorial does not count as play and leaves it waiting; Resume ends the wait and makes the
    // press that selects the hammer.
    gameState->SetGameState(m3::GameState::Pause);
    BarSet(*ui, "GPBooster1", 3);
    pu::BoosterBoughtEvent::OnBoosterBought.raise();
    EXPECT_TRUE(slots[0].button->WaitsForPlay());
    gameState->SetGameState(m3::GameState::Tutorial);
    EXPECT_EQ(BoosterOf<0>(slots[0]).selects, 0);
    gameState->SetGameState(m3::GameState::Resume);
    EXPECT_EQ(BoosterOf<0>(slots[0]).selects, 1);
    EXPECT_FALSE(slots[0].button->WaitsForPlay());
    EXPECT_EQ(slots[0].Look(), "selected+tick");
}

TEST_F(BoosterBarTest, ClosingTheBuyPopupWithoutBuyingEndsTheWait) {
    AddBar();
    slots[1].Tap();
    EXPECT_TRUE(slots[1].button->WaitsForPurchase());
    stack.manager->ClosePopup("Popup_BuyHorizontal");
    stack.ui.Step(5);
    EXPECT_FALSE(slots[1].button->WaitsForPurchase());
    // The event is static and does not say which booster was bought. A button whose wait for a
    // purchase has ended must not take it as its own and start waiting for play.
    pu::BoosterBoughtEvent::OnBoosterBought.raise();
    EXPECT_FALSE(slots[1].button->WaitsForPlay());
}

TEST_F(BoosterBarTest, WinningOrLosingCancelsASelectedBooster) {
    OwnAll(1);
    AddBar();
    slots[0].Tap();
    bus->Fire(signals::IGameplayEvents::OnGameWin{});
    EXPECT_EQ(BoosterOf<0>(slots[0]).aborts, 1);
    EXPECT_EQ(slots[0].Look(), "count");
    EXPECT_FALSE(slots[0].button->IsActive());
    // The win ended one use, not the bar: it still takes a selection afterwards, so the loss is
    // tried on a new use of another button.
    slots[3].Tap();
    ASSERT_TRUE(slots[3].button->IsActive());
    bus->Fire(signals::IGameplayEvents::OnGameLose{});
    EXPECT_FALSE(slots[3].button->IsActive());
    EXPECT_EQ(slots[3].Look(), "count");
}

TEST_F(BoosterBarTest, TheUsageScreenIsMadeOnceAndAnewAfterAForcedClose) {
    OwnAll(1);
    platform::LogCapture log;
    AddBar();
    slots[0].Tap();
    auto* first = slots[0].button->ScreenClone();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->activeSelf());
    // Choosing a target only hides the clone, so the next use shows the same object again. A
    // forced close drops it: ScreenClone is null until the next selection makes a new one.
    bus->Fire(m3::OmbSignalBoosterTargetSelected{});
    EXPECT_FALSE(first->activeSelf());
    BoosterOf<0>(slots[0]).AbortUse();
    slots[0].Tap();
    EXPECT_EQ(slots[0].button->ScreenClone(), first);
    EXPECT_TRUE(first->activeSelf());
    bus->Fire(signals::OmbSignalForceCloseBoosterUsageScreen{});
    EXPECT_EQ(slots[0].button->ScreenClone(), nullptr);
    BoosterOf<0>(slots[0]).AbortUse();
    slots[0].Tap();
    EXPECT_NE(slots[0].button->ScreenClone(), nullptr);
    BoosterOf<0>(slots[0]).AbortUse();
    for (size_t i = 1; i < 4; ++i) {
        slots[i].Tap();
        slots[i].Tap();
    }
    // The line is logged per opening, not per clone: the hammer's first use, the one after the
    // abort and the one after the forced close make 3, from only two clones.
    EXPECT_EQ(log.countAny("Hammer usage screen opened."), 3u);
    for (const char* line :
         {"Horizontal usage screen opened.", "Brick usage screen opened.", "Shuffle usage screen opened."})
        EXPECT_EQ(log.countAny(line), 1u) << line;
}

TEST_F(BoosterBarTest, TheBoosterCountRewritesOnEveryPersistentChangeAndShowsZeroForAMissingItem) {
    AddBar();
    EXPECT_EQ(slots[0].countText->text, "0") << "a missing item";
    slots[0].countText->gameObject().setActive(false);
    // The on-screen amount is set first and stays unwritten until the persistent one changes. In
    // the opposite order the rewrite would come before the amount it has to show.
    BarSet(*ui, "GPBooster1", 4);
    EXPECT_EQ(slots[0].countText->text, "0") << "the on-screen copy alone writes nothing";
    BarSet(*persistent, "GPBooster1", 4);
    EXPECT_EQ(slots[0].countText->text, "4") << "written while hidden, from the button's count";
}

TEST_F(BoosterBarTest, TheShuffleConfirmPicksTheTargetAndRemovesTheHandAndCancelAborts) {
    std::vector<std::string> fired;
    auto forced = bus->Subscribe<signals::OmbSignalForceSetTargetSlotRandomly>([&] { fired.push_back("target"); });
    auto aborted = bus->Subscribe<signals::OmbSignalForceAbortBoosterUsage>([&] { fired.push_back("abort"); });
    std::shared_ptr<platform::GameObject> hand = platform::GameObject::createDetached("Hand");
    hand->addComponent<platform::Animator>();
    auto& confirmObject = stack.ui.Rect("Confirm");
    confirmObject.addComponent<platform::Button>();
    auto& target = stack.ui.Rect("HandPlace");
    auto& confirm = confirmObject.addComponent<pu::ShuffleButtonUI>();
    confirm.handTemplate = hand;
    confirm.handIconTargetTransform = &target.transform();
    confirm.Construct(bus);
    auto& cancelObject = stack.ui.Rect("Cancel");
    cancelObject.addComponent<platform::Button>();
    cancelObject.addComponent<pu::ShuffleCancelButtonUI>().Construct(bus);
    // One frame is stepped before the hand is looked for. Seeing it here gives the null after the
    // confirm its meaning: the hand was there and was taken away.
    stack.ui.Step();
    ASSERT_NE(confirm.Hand(), nullptr);
    confirmObject.getComponent<platform::Button>()->onClick.Invoke();
    stack.ui.Step();
    EXPECT_EQ(confirm.Hand(), nullptr);
    cancelObject.getComponent<platform::Button>()->onClick.Invoke();
    EXPECT_EQ(fired, (std::vector<std::string>{"target", "abort"}));
}

}  // namespace
}  // namespace velmora_test
