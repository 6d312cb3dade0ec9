// Paying for a play-on: the price by the scene's fail count, the free first play-on, coins equal
// or one short, the light bar's button, and the analytics the play-on controller's events become.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/data/ConsumableItemNames.h"
#include "offers/playon/PlayOnContinue.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/scene/GameObject.h"
#include "tests/offers/playon/PlayOnFixture.h"
#include "tests/support/Inventory.h"
#include "tests/ui/PopupStack.h"

namespace velmora_test {

namespace {

using ombrix::playon::PlayOnBarContinueButtonListener;
using SpendEvent = ombrix::signals::IAnalyticVirtualCurrencyEvent::SpendVirtualCurrency;

// Keeps each source in call order, so a test can check both the text and that the store was
// reported exactly once or not at all.
class ContinueTestStoreOpen final : public ombrix::ui::slider::IStoreOpenEventSender {
public:
    void SendStoreOpenEvent(const std::string& source) override { sources.push_back(source); }
    std::vector<std::string> sources;
};

class ContinueTestChallenge final : public ombrix::gameplay::loop::C7L1DSystemController {
public:
    std::optional<LongParameter> GetC7L1DEventsLongParameters(bool isStart, bool isWin, bool isLose) const override {
        // The stage is given only when all three flags are false and the challenge is playing. A
        // caller that passes a start, win or lose flag gets nothing, so the spend event has to ask
        // with none of them.
        if (isStart || isWin || isLose || !playing) return std::nullopt;
        return LongParameter{"Challenge7Level1D_Stage", stage};
    }
    bool playing = false;
    int64_t stage = 0;
};

// Connects the button, the play-on controller and the analytics handler over one signal bus, so a
// press can be followed from the coins to the recorded spend event.
struct ContinueFixture : ::testing::Test {
    ContinueFixture() {
        stack.Add("Bar_PlayOn");
        // The store screen is registered as well, since the button opens it when the coins do not
        // suffice.
        stack.Add(PlayOnBarContinueButtonListener::StoreScreen);
        spent = services.bus->Subscribe<SpendEvent>([this](const SpendEvent& event) { spends.push_back(event); });
        handler.Construct(controller, storeOpen, services.bus, challenge);
    }
    void SetCoins(int64_t coins) {
        // Player data and shown data are separate copies, and both must start equal. Clearing
        // first keeps a second call from leaving two coin entries.
        for (const auto& data : {player, shown}) {
            data->consumableData()->ConsumableItems.clear();
            AddItems(*data->consumableData(), {{ombrix::data::ConsumableItemNames::VirtualCurrency, coins}});
        }
    }
    static int64_t CoinsOf(const ombrix::data::PlayerData& data) {
        const auto item = (*data.consumableData())[ombrix::data::ConsumableItemNames::VirtualCurrency];
        // A missing coin entry counts as 0.
        return item ? item->amount() : 0;
    }
    // The bar's continue button, created as the bar opens.
    PlayOnBarContinueButtonListener& Button() {
        auto& object = stack.ui.Rect("Continue");
        object.setActive(false);
        object.addComponent<platform::Button>();
        auto& text = stack.ui.Rect("Price", &object).addComponent<platform::UIText>();
        auto& listener = object.addComponent<PlayOnBarContinueButtonListener>();
        listener.priceText = platform::Ref<platform::UIText>(&text);
        // The derived Construct hides the base one, so the base call needs its qualified name.
        // Both run before the object is activated.
        listener.ombrix::ui::AbstractButtonListener::Construct(services.audio);
        listener.Construct({player, shown, stack.manager, services.bus, services.priceProvider, services.moves,
                            services.counts, controller});
        object.setActive(true);
        stack.ui.Step();
        return listener;
    }
    // Sends a real pointer click, so the button's own click handling takes part, and then runs
    // three frames for what the click sets off, such as the store opening.
    void Press(PlayOnBarContinueButtonListener& listener) {
        listener.gameObject().getComponent<platform::Button>()->OnPointerClick({});
        stack.ui.Step(3);
    }

    PlayOnServices services;
    PopupStack stack;
    std::shared_ptr<ombrix::data::PlayerData> player = std::make_shared<ombrix::data::PlayerData>();
    std::shared_ptr<ombrix::data::PlayerData> shown = std::make_shared<ombrix::data::PlayerData>();
    // The initialiser reads services, so this member must stay declared after it.
    std::shared_ptr<ombrix::gameplay::integration::Match3PlayOnController> controller =
        std::make_shared<ombrix::gameplay::integration::Match3PlayOnController>(
            nullptr, services.moves, nullptr, nullptr, nullptr, services.configs, services.audio, nullptr);
    std::shared_ptr<ContinueTestStoreOpen> storeOpen = std::make_shared<ContinueTestStoreOpen>();
    std::shared_ptr<ContinueTestChallenge> challenge = std::make_shared<ContinueTestChallenge>();
    ombrix::playon::PlayOnEventHandler handler;
    std::vector<SpendEvent> spends;
    platform::SignalSubscription spent;
};

TEST_F(ContinueFixture, ANewPlayersFirstOfferShowsTheFirstPriceCostsNothingAndTakesTheFreePlayOn) {
    // The counters as the game keeps them: saved on every change.
    ombrix::gameplay::integration::PlayOnCommonDataProvider saved;
    services.counts = saved.Model;
    // The same moves object is constructed again with the saved counters. The controller already
    // holds that object, so it and the button made later work on one set of counters.
    services.moves->Construct(services.counts, services.configs);
    SetCoins(10);
    auto& button = Button();
    EXPECT_EQ(button.priceText->text, "900");
    Press(button);
    EXPECT_TRUE(services.counts->HasPlayerGetFreePlayOn());
    // A fresh provider loads its own model, so the flag can be true here only if it was stored,
    // not just set in memory.
    EXPECT_TRUE(ombrix::gameplay::integration::PlayOnCommonDataProvider().Model->HasPlayerGetFreePlayOn())
        << "the taken free play-on is saved";
    EXPECT_EQ(CoinsOf(*player), 10);
    EXPECT_EQ(CoinsOf(*shown), 10);
    EXPECT_EQ(services.successes, 1);
    ASSERT_EQ(spends.size(), 1u);
    EXPECT_EQ(spends[0].Source, "PlayOn");
    // The event is still sent for a free play-on, with an amount of 0 and not the 900 on the
    // button.
    EXPECT_EQ((*spends[0].ConsumableData)[ombrix::data::ConsumableItemNames::VirtualCurrency]->amount(), 0);
    EXPECT_TRUE(storeOpen->sources.empty());
    EXPECT_EQ(services.sounds.back(), "sound UISounds/buttonSound");
}

TEST_F(ContinueFixture, ThePriceFollowsTheScenesFailCount) {
    services.PaidPlayer();
    const std::vector<std::pair<int, std::string>> cases{{0, "900"}, {1, "900"}, {5, "2100"}, {12, "2100"}};
    int counted = 0;
    for (const auto& [failCount, price] : cases) {
        // Counted carries over between cases, so each adds only the missing fails: 0, 1, 4 and 7.
        // The cases must therefore stay in ascending order.
        for (; counted < failCount; ++counted) services.moves->TryIncreaseGameFailCountForLevel();
        EXPECT_EQ(Button().priceText->text, price) << "fail count " << failCount;
    }
}

TEST_F(ContinueFixture, CoinsEqualToThePriceBuyThePlayOnFromBothCopies) {
    services.PaidPlayer();
    // Exactly 900 against a price of 900 tests the limit itself: equal coins are enough, and both
    // copies end at 0.
    SetCoins(900);
    auto& button = Button();
    Press(button);
    EXPECT_EQ(CoinsOf(*player), 0);
    EXPECT_EQ(CoinsOf(*shown), 0);
    EXPECT_EQ(services.successes, 1);
    ASSERT_EQ(spends.size(), 1u);
    EXPECT_EQ((*spends[0].ConsumableData)[ombrix::data::ConsumableItemNames::VirtualCurrency]->amount(), 900);
    EXPECT_FALSE(stack.InStack(PlayOnBarContinueButtonListener::StoreScreen));
}

TEST_F(ContinueFixture, OneCoinShortOpensTheStoreAboveTheBarAndNothingElse) {
    services.PaidPlayer();
    SetCoins(899);
    // The bar is opened first, so that the names checked below show the store stacked after it and
    // the bar still present.
    stack.manager->OpenPopup("Bar_PlayOn");
    stack.ui.Step(3);
    auto& button = Button();
    Press(button);
    EXPECT_EQ(stack.Names(), "Bar_PlayOn Screen_InApp");
    EXPECT_EQ(storeOpen->sources, (std::vector<std::string>{"PlayOn"}));
    EXPECT_EQ(CoinsOf(*player), 899);
    EXPECT_EQ(CoinsOf(*shown), 899);
    EXPECT_EQ(services.successes, 0);
    EXPECT_TRUE(spends.empty());
}

TEST_F(ContinueFixture, TheLightBarsButtonShowsZeroAndNeverCharges) {
    SetCoins(5);
    auto& object = stack.ui.Rect("LiteContinue");
    object.setActive(false);
    object.addComponent<platform::Button>();
    auto& text = stack.ui.Rect("Price", &object).addComponent<platform::UIText>();
    // The text starts with a price, so the later "0" proves that the listener wrote it.
    text.text = "900";
    auto& listener = object.addComponent<ombrix::playon::GameLitePlayOnBarContinueButtonListener>();
    listener.priceText = platform::Ref<platform::UIText>(&text);
    // This listener receives the bus and no player data or counters, which is why coins and the
    // free play-on stay as they were.
    listener.Construct(services.bus);
    object.setActive(true);
    stack.ui.Step();
    EXPECT_EQ(text.text, "0");
    object.getComponent<platform::Button>()->OnPointerClick({});
    EXPECT_EQ(services.successes, 1);
    EXPECT_EQ(CoinsOf(*player), 5);
    EXPECT_FALSE(services.counts->HasPlayerGetFreePlayOn());
    EXPECT_TRUE(spends.empty());
}

TEST_F(ContinueFixture, TheSpendEventCarriesTheChallengeStageOnlyWhileTheChallengeRuns) {
    services.PaidPlayer();
    // At 900 each, three presses need 2700, so a lack of coins does not explain the absent third
    // event.
    SetCoins(5000);
    challenge->playing = true;
    challenge->stage = 3;
    Press(Button());
    challenge->playing = false;
    Press(Button());
    ASSERT_EQ(spends.size(), 2u);
    ASSERT_TRUE(spends[0].EventListsData && spends[0].EventListsData->LongParameters());
    EXPECT_EQ(*spends[0].EventListsData->LongParameters(),
              (ombrix::systems::analytics::analyticsevent::EventListsData::LongList{{"Challenge7Level1D_Stage", 3}}));
    ASSERT_TRUE(spends[1].EventListsData && spends[1].EventListsData->LongParameters());
    // Without a running challenge the list is present but empty, so readers of the event need not
    // expect null in that case.
    EXPECT_TRUE(spends[1].EventListsData->LongParameters()->empty());

    handler.Dispose();
    Press(Button());
    EXPECT_EQ(spends.size(), 2u) << "a disposed handler hears the controller no more";
}

}  // namespace

}  // namespace velmora_test
