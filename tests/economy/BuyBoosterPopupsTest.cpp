// The buy buttons of the booster and power-up popups: a pack of three for coins in both inventory
// copies with the analytics' spend and earn events, the booster-bought notice once per purchase,
// the store route of a player short of coins on the map and in the game, the price fixed when the
// popup is made, and the sales refused (negative price, no price list).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/boosters/BuyBoosterPopupButtons.h"
#include "economy/store/StoreRoute.h"
#include "foundation/analytics/EventData.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/PlayerData.h"
#include "foundation/signals/GameSignals.h"
#include "foundation/utility/SceneManagerEvents.h"
#include "level_entry/power_up_buttons/BoosterBoughtEvent.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/json/JsonFields.h"
#include "tests/support/Inventory.h"
#include "tests/ui/PopupStack.h"

namespace velmora_test {
namespace {

namespace boosters = ombrix::economy::boosters;
namespace signals = ombrix::signals;
using ombrix::data::ConsumableData;
using ombrix::data::PlayerData;
using ombrix::gameplay::integration::ConsumablePrice;

// Holds a scene name for one scope: the constructor reports the scene as loaded and activated, the
// destructor resets the scene events. Each test that clicks a button makes this its first local,
// so the name stands through the clicks and is gone before the next test.
class BuySceneName {
public:
    explicit BuySceneName(const std::string& name) { ombrix::utility::SceneManagerEvents::LoadedAndActivated(name); }
    ~BuySceneName() { ombrix::utility::SceneManagerEvents::Reset(); }
};

// Records the pages asked for and slides nothing. CurrentPage stays 1, so a slide to page 0 is a
// request for a different page than the current one.
class BuySlider final : public ombrix::economy::store::ISliderMenuController {
public:
    void SlideScreen(int pageIndex) override { pages.push_back(pageIndex); }
    int CurrentPage() const override { return 1; }
    std::vector<int> pages;
};

class BuyAnalytics final : public ombrix::systems::analytics::analyticsevent::IAnalyticsEvent {
public:
    std::shared_ptr<const ombrix::systems::analytics::analyticsevent::EventTokenCollection> TokenCollection()
        const override {
        return nullptr;
    }
    // Keeps one "name:source" string per event, such as "store_open:buy_booster". An event without
    // a Source parameter ends in the colon, and a missing event name leaves the front empty. The
    // list data and its parameters are read unchecked, so an event must carry both.
    void SendEvent(const ombrix::systems::analytics::analyticsevent::EventData& data) override {
        std::string source;
        for (const auto& [name, value] : *data.EventListsData()->Parameters())
            if (name == "Source") source = value;
        sent.push_back(data.EventName().value_or("") + ":" + source);
    }
    std::vector<std::string> sent;
};

// The goods start at 0, so an amount of 3 after a sale is the pack alone.
std::shared_ptr<PlayerData> BuyInventory(int64_t coins) {
    // A player's inventory holds every item of the catalogue.
    return PlayerWithItems({{"VirtualCurrency", coins},
                            {"GPBooster1", 0},
                            {"GPBooster2", 0},
                            {"GPBooster3", 0},
                            {"GPBooster4", 0},
                            {"MPPowerUp1", 0},
                            {"MPPowerUp2", 0},
                            {"MPPowerUp3", 0}});
}

// An item that is absent reads as 0, the same as one held at 0.
int64_t BuyAmount(const PlayerData& player, const std::string& name) {
    const auto item = (*player.consumableData())[name];
    return item ? item->amount() : 0;
}

// Button wires a popup button to the members here. A click then shows in four places: the two
// inventories, the events list, the boosterBought counter, and the stack with its slider and
// analytics.
struct BuyBoosterPopupsTest : ::testing::Test {
    BuyBoosterPopupsTest() {
        // Both signals are declared before the fixture subscribes and before a button is given the
        // bus.
        bus->DeclareSignal<signals::IAnalyticVirtualCurrencyEvent::SpendVirtualCurrency>();
        bus->DeclareSignal<signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency>();
        spends =
            bus->Subscribe<signals::IAnalyticVirtualCurrencyEvent::SpendVirtualCurrency>([this](const auto& spent) {
                // Writes for example "spend Hammer 100", where the number is the coin amount
                // carried by the signal and not the player's balance.
                events.push_back("spend " + spent.Source + " " + Coins(*spent.ConsumableData));
            });
        // Only the source is written down; the amount earned is checked through the inventories
        // instead.
        earns = bus->Subscribe<signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency>(
            [this](const auto& earned) { events.push_back("earn " + earned.Source); });
        // This notice doesn't travel on the bus, so it needs a connection of its own.
        bought =
            ombrix::powerupuistatemachine::BoosterBoughtEvent::OnBoosterBought.connect([this] { ++boosterBought; });
        for (const char* name : {"Popup_BuyBooster", "Popup_LevelPlay", "Screen_InApp"}) stack.Add(name);
        // All seven prices differ, so a button that read another item's price would show and
        // charge the wrong amount.
        prices =
            Prices(R"({"_gpBooster1Price":100,"_gpBooster2Price":110,"_gpBooster3Price":120,"_gpBooster4Price":130,)"
                   R"("_mpPowerUp1Price":200,"_mpPowerUp2Price":210,"_mpPowerUp3Price":220})");
    }
    static std::string Coins(const ConsumableData& data) {
        const auto coins = data["VirtualCurrency"];
        return std::to_string(coins ? coins->amount() : 0);
    }
    // Each call makes a new record, so assigning a new one to prices leaves the record an earlier
    // button was given unchanged.
    static std::shared_ptr<ConsumablePrice> Prices(const std::string& json) {
        auto record = std::make_shared<ConsumablePrice>();
        platform::fromJsonText(json, *record);
        return record;
    }

    // Makes fresh inventories on each call, so model and ui belong to the latest button only. Set
    // prices before calling: the button has its price by the time this returns.
    template <class B>
    B& Button(int64_t coins) {
        model = BuyInventory(coins);
        ui = BuyInventory(coins);
        auto& object = stack.ui.Rect("Buy");
        object.addComponent<platform::Button>();
        stack.ui.Rect("Price", &object).addComponent<platform::UIText>();
        auto& button = object.addComponent<B>();
        button.popupName = "Popup_BuyBooster";
        // The store route gets the same popup manager as the button, so a store that it opens
        // lands in the stack the tests read.
        button.Construct(
            model, ui, stack.manager, bus,
            std::make_shared<ombrix::economy::store::StoreRoute>(
                stack.manager, slider, std::make_shared<ombrix::economy::store::StoreOpenEventSender>(analytics)));
        // The button receives a function, not a record. It returns whatever prices holds when
        // called, which may be null.
        button.ConstructPrices([this] { return prices; });
        stack.ui.Step();
        return button;
    }
    // Thirty steps let popups finish opening or closing before the stack is read.
    void Settle() { stack.ui.Step(30); }

    PopupStack stack;
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    std::shared_ptr<PlayerData> model;
    std::shared_ptr<PlayerData> ui;
    std::shared_ptr<ConsumablePrice> prices;
    std::shared_ptr<BuySlider> slider = std::make_shared<BuySlider>();
    std::shared_ptr<BuyAnalytics> analytics = std::make_shared<BuyAnalytics>();
    std::vector<std::string> events;
    int boosterBought = 0;
    platform::SignalSubscription spends;
    platform::SignalSubscription earns;
    platform::Connection bought;
};

// Sells one pack to a player who holds exactly the price. With Hammer at 100, coins go 100 - 100 =
// 0 and GPBooster1 goes 0 + 3 = 3, in both copies. A check that demanded more coins than the price
// would fail here.
template <class B>
void BuyExactly(BuyBoosterPopupsTest& test, int64_t price, const std::string& name, const std::string& item,
                const std::string& earnSource, int boosterBought) {
    SCOPED_TRACE(name);
    // One fixture serves several sales in a row, so the records of the sale before are dropped
    // first.
    test.events.clear();
    test.boosterBought = 0;
    // The popup is opened before the sale so that the last check can see the sale close it.
    test.stack.manager->OpenPopup("Popup_BuyBooster");
    test.Settle();
    auto& button = test.Button<B>(price);
    EXPECT_EQ(button.gameObject().template getComponentInChildren<platform::UIText>()->text, std::to_string(price));
    button.OnClickListener();
    EXPECT_EQ(BuyAmount(*test.model, "VirtualCurrency"), 0);
    EXPECT_EQ(BuyAmount(*test.ui, "VirtualCurrency"), 0);
    EXPECT_EQ(BuyAmount(*test.model, item), 3);
    EXPECT_EQ(BuyAmount(*test.ui, item), 3);
    // Comparing the whole list fixes the order, spend before earn, and rules out a second event of
    // either kind.
    EXPECT_EQ(test.events,
              (std::vector<std::string>{"spend " + name + " " + std::to_string(price), "earn " + earnSource}));
    EXPECT_EQ(test.boosterBought, boosterBought);
    test.Settle();
    EXPECT_FALSE(test.stack.InStack("Popup_BuyBooster"));
    // The button is removed before the next call builds another in the same scene.
    button.gameObject().destroy();
    test.Settle();
}

// The four gameplay boosters give the bought notice once, the three power-ups not at all. The
// spend name can't be derived from the class name: the CrossRocket button reports "Bomb", and the
// Bomb button reports "RubicCube".
TEST_F(BuyBoosterPopupsTest, CoinsEqualToThePriceBuyAPackOfThreeInBothCopies) {
    BuySceneName scene("Game");
    BuyExactly<boosters::BuyBoosterPopupContinueButtonHammer>(*this, 100, "Hammer", "GPBooster1",
                                                              "buy_gameplay_booster", 1);
    BuyExactly<boosters::BuyBoosterPopupContinueButtonHorizontal>(*this, 110, "Rake", "GPBooster2",
                                                                  "buy_gameplay_booster", 1);
    BuyExactly<boosters::BuyBoosterPopupContinueButtonVertical>(*this, 120, "Brick", "GPBooster3",
                                                                "buy_gameplay_booster", 1);
    BuyExactly<boosters::BuyBoosterPopupContinueButtonShuffle>(*this, 130, "Bucket", "GPBooster4",
                                                               "buy_gameplay_booster", 1);
    BuyExactly<boosters::BuyPowerUpPopupContinueButtonRocket>(*this, 200, "Rocket", "MPPowerUp1", "buy_booster", 0);
    BuyExactly<boosters::BuyPowerUpPopupContinueButtonCrossRocket>(*this, 210, "Bomb", "MPPowerUp2", "buy_booster", 0);
    BuyExactly<boosters::BuyPowerUpPopupContinueButtonBomb>(*this, 220, "RubicCube", "MPPowerUp3", "buy_booster", 0);
}

TEST_F(BuyBoosterPopupsTest, OneCoinShortOnTheMapClosesEveryPopupAndSlidesToTheStore) {
    BuySceneName scene("Map");
    // A second popup lies under the buy popup, so an empty stack at the end proves that more than
    // the top one was closed.
    stack.manager->OpenPopup("Popup_LevelPlay");
    Settle();
    stack.manager->OpenPopup("Popup_BuyBooster");
    Settle();
    // The rocket costs 200, so 199 is the largest balance that must be refused.
    auto& button = Button<boosters::BuyPowerUpPopupContinueButtonRocket>(199);
    button.OnClickListener();
    Settle();
    EXPECT_TRUE(stack.Names().empty());
    // Exactly one slide, to page 0.
    EXPECT_EQ(slider->pages, std::vector<int>{0});
    EXPECT_EQ(analytics->sent, std::vector<std::string>{"store_open:buy_booster"});
    EXPECT_EQ(BuyAmount(*model, "VirtualCurrency"), 199);
    EXPECT_EQ(BuyAmount(*model, "MPPowerUp1"), 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(BuyBoosterPopupsTest, OneCoinShortInTheGameOpensTheStoreOverTheBuyPopup) {
    BuySceneName scene("Game");
    stack.manager->OpenPopup("Popup_BuyBooster");
    Settle();
    // The hammer costs 100, so 99 coins fall one short.
    auto& button = Button<boosters::BuyBoosterPopupContinueButtonHammer>(99);
    button.OnClickListener();
    Settle();
    // The buy popup stays in the stack beneath the store, unlike on the map.
    EXPECT_EQ(stack.Names(), "Popup_BuyBooster Screen_InApp");
    // The route holds the slider here too, but in the game it must leave it alone.
    EXPECT_TRUE(slider->pages.empty());
    EXPECT_EQ(analytics->sent, std::vector<std::string>{"store_open:buy_gameplay_booster"});
    EXPECT_EQ(boosterBought, 0);
}

TEST_F(BuyBoosterPopupsTest, APriceChangedAfterThePopupWasMadeIsNotSeen) {
    BuySceneName scene("Game");
    auto& button = Button<boosters::BuyBoosterPopupContinueButtonHammer>(100);
    // Raised from 100 to 150 between making and clicking. If the click read the price again, 100
    // coins would not be enough and nothing would be sold; the sale at 100 leaves 0 coins and 3
    // boosters.
    prices = Prices(R"({"_gpBooster1Price":150})");
    button.OnClickListener();
    EXPECT_EQ(BuyAmount(*model, "VirtualCurrency"), 0);
    EXPECT_EQ(BuyAmount(*model, "GPBooster1"), 3);
}

TEST_F(BuyBoosterPopupsTest, ANegativeOrMissingPriceSellsNothing) {
    BuySceneName scene("Game");
    // Opened outside the loop, so it gathers the errors of both passes.
    platform::LogCapture log;
    for (const bool missing : {false, true}) {
        SCOPED_TRACE(missing);
        // Charging -50 would raise the balance from 10 to 60, which is why the coins are checked
        // for staying at 10. In the second pass the price function returns null.
        prices = missing ? nullptr : Prices(R"({"_gpBooster1Price":-50})");
        auto& button = Button<boosters::BuyBoosterPopupContinueButtonHammer>(10);
        button.OnClickListener();
        EXPECT_EQ(BuyAmount(*model, "VirtualCurrency"), 10);
        EXPECT_EQ(BuyAmount(*model, "GPBooster1"), 0);
        EXPECT_EQ(BuyAmount(*ui, "GPBooster1"), 0);
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(boosterBought, 0);
        button.gameObject().destroy();
        stack.ui.Step();
    }
    // One error for each refused click: one for the negative price, one for the absent list.
    EXPECT_EQ(log.count(platform::LogLevel::Error, "nothing is sold"), 2u);
}

}  // namespace
}  // namespace velmora_test
