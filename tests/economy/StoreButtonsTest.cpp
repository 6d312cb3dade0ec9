// The money taps around the store: the coin bar on the map and in the game scene, the star bar,
// and the purchase-complete buttons (the interface's copy first, then the popups by what is on the
// stack and the game state; the flying variant's slide and flight).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/store/CurrencyBarButtons.h"
#include "platform/canvas/Button.h"
#include "tests/support/Inventory.h"
#include "tests/support/ScriptedSliderMenu.h"
#include "tests/ui/PopupStack.h"

namespace velmora_test {
namespace {

namespace store = ombrix::economy::store;
namespace m3 = ombrix::gameplay::match3;
using ombrix::data::ConsumableData;
using ombrix::data::PlayerData;

// Keeps the source of each store-open event in the order sent, so comparing the whole list also
// catches an event sent twice.
class StoreButtonsOpenSender final : public ombrix::ui::slider::IStoreOpenEventSender {
public:
    void SendStoreOpenEvent(const std::string& source) override { sources.push_back(source); }
    std::vector<std::string> sources;
};

// Answers from one settable state and ignores the level number. In NormalState both questions are
// false, and no state makes both true.
class StoreButtonsHardLevels final : public ombrix::gameplay::loop::HardLevelsBaseSO {
public:
    int32_t GetLevelState() const override { return state; }
    bool IsLevelHard(int32_t) const override { return state == HardState; }
    bool IsLevelSuperHard(int32_t) const override { return state == SuperHardState; }
    int32_t state = NormalState;
};

// Starts no flight and writes each call down as one line of text. The end action is only checked
// for being set and is never run, so nothing that waits for the flight's end happens here.
class StoreButtonsFlight final : public ombrix::economy::flights::InOutController {
public:
    void StartInoutSequence(const ConsumableData& data, platform::Vector3 startPosition, EndAction& onEnded,
                            std::shared_ptr<ombrix::economy::flights::InOutControllerReferences> references,
                            const std::string& source, int layerOrder) override {
        // A set without this currency is written as -1, which keeps it apart from an amount of 0.
        const auto coins = data["VirtualCurrency"];
        // std::to_string writes six decimals, so 250 coins from the origin on layer -1, with
        // references, no end action and an empty source, read "250 from 0.000000,0.000000,0.000000
        // layer -1 refs".
        flown.push_back(std::to_string(coins ? coins->amount() : -1) + " from " + std::to_string(startPosition.x) +
                        "," + std::to_string(startPosition.y) + "," + std::to_string(startPosition.z) + " layer " +
                        std::to_string(layerOrder) + (onEnded ? " with end" : "") + (source.empty() ? "" : source) +
                        (references ? " refs" : ""));
    }
    std::vector<std::string> flown;
};

// Makes a named object in the stack's interface with the listener B on it. The Button goes on
// first, so the object already has one when B is added.
template <class B>
B& StoreButtonOn(PopupStack& stack, const char* name) {
    auto& object = stack.ui.Rect(name);
    object.addComponent<platform::Button>();
    return object.addComponent<B>();
}

TEST(CurrencyBarButtons, TheMapsCoinBarSlidesToTheStoreTheGamesOpensItOverThePopupsTheStarBarItsPopup) {
    PopupStack stack;
    for (const char* name : {"Popup_LevelQuit", "Screen_InApp", "Popup_NotEnoughStar"}) stack.Add(name);
    auto slider = std::make_shared<store::ScriptedSliderMenu>();
    auto sender = std::make_shared<StoreButtonsOpenSender>();
    auto& mapCoins = StoreButtonOn<store::CoinBarButtonListener>(stack, "MapCoins");
    mapCoins.Construct(slider, sender);
    auto& gameCoins = StoreButtonOn<store::CoinBarGameSceneButtonListener>(stack, "GameCoins");
    gameCoins.Construct(stack.manager);
    auto& stars = StoreButtonOn<store::StarBarButtonListener>(stack, "Stars");
    stars.Construct(stack.manager);
    // The first step comes after all three Construct calls, so no listener runs a frame without
    // what it works with.
    stack.ui.Step();

    mapCoins.OnClickListener();
    EXPECT_EQ(slider->CurrentPage(), 0);
    EXPECT_EQ(sender->sources, std::vector<std::string>{"store_click"});

    // A popup is already open before the tap, so the names afterwards tell opening over it from
    // replacing it: both must be there, the older one first.
    stack.manager->OpenPopup("Popup_LevelQuit");
    stack.ui.Step(10);
    gameCoins.OnClickListener();
    stack.ui.Step(10);
    EXPECT_EQ(stack.Names(), "Popup_LevelQuit Screen_InApp");

    // The stack is emptied so that the star bar's popup must be the only name left.
    stack.manager->CloseAllPopups();
    stack.ui.Step(10);
    stars.OnClickListener();
    stack.ui.Step(10);
    EXPECT_EQ(stack.Names(), "Popup_NotEnoughStar");
}

// A purchase-complete button over a stack of known popups. The two players start with different
// amounts, 900 saved and 100 shown, so a copy between them and its direction can be seen.
struct PurchaseCompleteTest : ::testing::Test {
    PurchaseCompleteTest() {
        for (const char* name : {"Popup_RetryLevel", "Popup_RetryLevel_Hard", "Popup_RetryLevel_SuperHard",
                                 "Popup_RemoveAdsCampaign", "Popup_PurchaseComplete", "Popup_Other"})
            stack.Add(name);
        auto& button = StoreButtonOn<store::PurchaseCompleteButtonListener>(stack, "Done");
        // The listener shares hardLevels and state with the fixture, so a test can change them
        // after this call and steer the next tap.
        button.Construct({stack.manager, persistent, ui, std::make_shared<ombrix::data::PlayerDataSynchronizer>(),
                          std::make_shared<ombrix::gameplay::loop::HardLevelRetryVariant>(hardLevels), state});
        done = &button;
        stack.ui.Step();
    }
    // Opens the popups one over the other, the last name on top, and steps the loop so that a tap
    // meets the finished pile.
    void Open(const std::vector<const char*>& names) {
        for (const char* name : names) stack.manager->OpenPopupAdditively(name);
        stack.ui.Step(10);
    }
    void Tap() {
        done->OnClickListener();
        stack.ui.Step(20);
    }

    PopupStack stack;
    std::shared_ptr<PlayerData> persistent = PlayerWithItems({{"VirtualCurrency", 900}});
    std::shared_ptr<PlayerData> ui = PlayerWithItems({{"VirtualCurrency", 100}});
    std::shared_ptr<StoreButtonsHardLevels> hardLevels = std::make_shared<StoreButtonsHardLevels>();
    std::shared_ptr<m3::PlainGameState> state = std::make_shared<m3::PlainGameState>();
    // Not owned: the button lives on an object of the stack, and the constructor sets this pointer
    // before a test body runs.
    store::PurchaseCompleteButtonListener* done = nullptr;
};

TEST_F(PurchaseCompleteTest, TheInterfacesCopyTakesThePurchaseAndOnlyTheTopPopupClosesWithoutRemoveAds) {
    Open({"Popup_Other", "Popup_PurchaseComplete"});
    Tap();
    // The shown 100 becomes 900 and not 1000: the saved amount replaces the shown one and is not
    // added to it.
    EXPECT_EQ((*ui->consumableData())["VirtualCurrency"]->amount(), 900);
    EXPECT_EQ(stack.Names(), "Popup_Other");
}

TEST_F(PurchaseCompleteTest, AfterRemoveAdsALostLevelGetsItsRetryPopupBackAnyOtherStateClosesEverything) {
    // One tap: the game state and the level's hardness before it, and the names left on the stack
    // after it, empty when everything has closed.
    struct Case {
        m3::GameState state;
        int32_t hardState;
        const char* left;
    };
    using Hard = ombrix::gameplay::loop::HardLevelsBaseSO;
    // The hardness picks the suffix only for a lost level. The Play case is hard as well and still
    // leaves nothing, so the hardness alone brings no retry popup back.
    for (const Case& item :
         {Case{m3::GameState::Lose, Hard::NormalState, "Popup_RetryLevel"},
          Case{m3::GameState::Lose, Hard::HardState, "Popup_RetryLevel_Hard"},
          Case{m3::GameState::Lose, Hard::SuperHardState, "Popup_RetryLevel_SuperHard"},
          Case{m3::GameState::Play, Hard::HardState, ""}, Case{m3::GameState::Pause, Hard::NormalState, ""}}) {
        SCOPED_TRACE(item.left);
        // The cases share one fixture, so the retry popup left by the case before must be gone
        // first.
        stack.manager->CloseAllPopups();
        stack.ui.Step(20);
        state->state = item.state;
        hardLevels->state = item.hardState;
        // Set anew for each case, so that each starts from the plain name whatever an earlier tap
        // did with the field.
        done->retryPopupName = "Popup_RetryLevel";
        Open({"Popup_RemoveAdsCampaign"});
        Tap();
        EXPECT_EQ(stack.Names(), item.left);
    }
}

TEST(PurchaseCompleteWithInOut, ClosesEverySlidesHomeAndFliesThePurchaseFromTheOrigin) {
    PopupStack stack;
    stack.Add("Popup_PurchaseComplete");
    auto slider = std::make_shared<store::ScriptedSliderMenu>();
    // Starts away from page 1, so that ending there proves the tap moved the slider.
    slider->SlideScreen(0);
    auto rewards = std::make_shared<store::PurchaseCompleteWithInOutButtonListener::RewardsCarrier>();
    rewards->Data = PlayerWithItems({{"VirtualCurrency", 250}})->consumableData();
    auto references = std::make_shared<ombrix::economy::flights::InOutControllerReferences>();
    auto flight = std::make_shared<StoreButtonsFlight>();
    auto& button = StoreButtonOn<store::PurchaseCompleteWithInOutButtonListener>(stack, "Done");
    button.Construct(stack.manager, slider, references, rewards);
    // The flight controller is a field of the listener and not part of Construct, so it is set by
    // hand before the first step.
    button.multipleInOutController = flight;
    stack.ui.Step();
    stack.manager->OpenPopup("Popup_PurchaseComplete");
    stack.ui.Step(10);
    button.OnClickListener();
    stack.ui.Step(20);
    EXPECT_EQ(stack.Names(), "");
    EXPECT_EQ(slider->CurrentPage(), 1);
    // Exactly one flight, with the carrier's 250 coins. The text has no "with end" and no source,
    // so the listener passes an empty end action and an empty source.
    EXPECT_EQ(flight->flown, std::vector<std::string>{"250 from 0.000000,0.000000,0.000000 layer -1 refs"});
}

}  // namespace
}  // namespace velmora_test
