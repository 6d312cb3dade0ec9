// The enchanted path popup over a real enchanted path offer: the three steps it builds, the free
// claim and its shift, the taps on locked steps, the close button, the paid step offline and
// the purchase-complete claim that shifts the path once the popup is back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "economy/flights/InOutAssets.h"
#include "economy/flights/InOutController.h"
#include "economy/flights/RewardPopoverTemplate.h"
#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/ConsumableItem.h"
#include "foundation/data/PlayerData.h"
#include "offers/kinds/EnchantedPathOffer.h"
#include "offers/views/EnchantedPathButtons.h"
#include "offers/views/EnchantedPathPopup.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/content/ContentResources.h"
#include "platform/content/ContentStore.h"
#include "platform/di/DiContainer.h"
#include "platform/json/Json.h"
#include "platform/render/Graphic.h"
#include "tests/offers/OfferWorld.h"
#include "tests/support/Inventory.h"
#include "tests/support/RecordingAudio.h"
#include "tests/ui/PopupStack.h"
#include "tests/ui/UiScene.h"
#include "ui/popovers/PopoverProvider.h"
#include "ui/popovers/PopoverUI.h"

namespace velmora_test {

namespace {

using namespace ombrix::offers;

// The one name used to open, find and close the popup; it has to match the name under which
// AddEnchantedPathPopup puts it in the catalog.
constexpr const char* kPathPopup = "Popup_LiveOpsOffers_EnchantedPath";

// What one test step can vary. The defaults give a free, uncovered step with one item that lets
// the close button show, so a test sets only the fields it is about.
struct PathStep {
    bool paid = false;
    bool covered = false;
    bool noClose = false;
    int items = 1;
};

// Twelve steps, every third one paid (tiers 1 to 4); the coins of a step's first item are 100
// plus its place, its other items one life each.
std::vector<PathStep> TwelveSteps() {
    std::vector<PathStep> steps(12);
    // Marks places 2, 5, 8 and 11, counted from 0, so the path opens as free, free, paid.
    for (size_t i = 2; i < steps.size(); i += 3) steps[i].paid = true;
    return steps;
}

// Writes the steps as the JSON text of a path record. The text is put together by hand, so a field
// added here needs its own comma and quotes to keep it parseable.
std::string PathRecordText(const std::vector<PathStep>& steps) {
    std::string list;
    int tier = 0;
    for (size_t at = 0; at < steps.size(); ++at) {
        const auto& step = steps[at];
        // Only paid steps move the tier on. In the twelve-step path, place 8 is the third paid
        // step and gets tier 3 with the product "velmora.path.t3", while a free step has tier 0
        // and an empty product id.
        const int level = step.paid ? ++tier : 0;
        // The amount carries the step's place, so a test can tell from the coins which step it was
        // given: 100 is step 0, 109 is step 9.
        std::string items = R"({"_name":"VirtualCurrency","_amount":)" + std::to_string(100 + at) + "}";
        for (int more = 1; more < step.items; ++more) items += R"(,{"_name":"Energy","_amount":1})";
        list += std::string(list.empty() ? "" : ",") + R"({"EnchantedPathStepType":)" + (step.paid ? "1" : "0") +
                R"(,"IsItCovered":)" + (step.covered ? "true" : "false") + R"(,"DontShowTheCloseButton":)" +
                (step.noClose ? "true" : "false") + R"(,"TieredOffer":{"TierLevel":)" + std::to_string(level) +
                R"(,"TieredOffer":{"ProductID":{"ProductIdAndroid":")" +
                (step.paid ? "velmora.path.t" + std::to_string(level) : "") +
                R"("},"DefaultPrice":2.99}},"ConsumableData":{"ConsumableItems":[)" + items + "]}}";
    }
    // The world's clock has to fall inside this date range, or BuildFrom stops at its active
    // check. The three colours differ so that each of the first three steps can be recognised by
    // its background.
    return R"({"DateRange":[{"utcDateRange":{"_start":"2026-12-01 00:00:00","_end":"2027-01-31 00:00:00",)"
           R"("_isRepeating":false}}],"version":1,"StepBgColorsList":[{"r":1,"g":0,"b":0,"a":1},)"
           R"({"r":0,"g":1,"b":0,"a":1},{"r":0,"g":0,"b":1,"a":1}],"EnchantedPathOfferTierList":[)" +
           list + "]}";
}

// A connection that tests switch through `online`. Changing that field does not raise `changed`,
// so only code that asks CanConnect at the moment of the tap sees the new value.
struct Connection final : ombrix::utilities::connectivity::INetworkConnectionChecker {
    platform::Event<bool>& CanConnectChanged() override { return changed; }
    bool CanConnect() override { return online; }
    ombrix::utilities::connectivity::ConnectionStatus connectionStatus() const override { return {}; }
    platform::Event<bool> changed;
    bool online = true;
};

// A store that is always ready and completes nothing by itself: a purchase click is only noted,
// and the test plays the delivery afterwards.
class PurchaseStore final : public ombrix::store::IAPStore {
public:
    std::vector<std::string> purchases;
    bool IsInitialized() const override { return true; }
    std::string GetProductPriceString(const ombrix::store::IAPProduct& product) const override {
        return "P:" + product.ProductID;
    }
    bool GetProductDefaultPrice(const std::string&, float& price) const override {
        price = 2.99f;
        return true;
    }
    void OnPurchaseClicked(const ProductPtr&) override {}
    // Only this overload, by product id, is recorded. A click that came through the product
    // overload above would leave `purchases` empty.
    void OnPurchaseClicked(const std::string& productId, PackagePtr) override { purchases.push_back(productId); }
    bool DeliveryGranted() const override { return true; }
};

// Joins a real offer controller, its converter and its saved model with the popup. Tests first
// Build the path, may then move the saved progress, and Open the popup last.
class EnchantedPathViews : public ::testing::Test {
protected:
    void Build(const std::vector<PathStep>& steps) { BuildFrom(PathRecordText(steps)); }
    void BuildFrom(const std::string& record) {
        AddItems(*player->consumableData(), {{"VirtualCurrency", 0}, {"Energy", 5}});
        world.core->SetCurrentLevel(25);
        // The record has to be in place before the world starts and before the provider and
        // converter are made from it.
        world.shipped["EnchantedPathData"] = record;
        auto& run = world.Start();
        system = run.system;
        provider =
            std::make_shared<EnchantedPathCurrentDataProvider>(ombrix::config::MakePathData(EnchantedPathRecordRow));
        file = std::make_shared<EnchantedPathDataProvider>();
        converter = std::make_shared<EnchantedPathDataConverter>(provider, file->Model, nullptr);
        controller = std::make_shared<EnchantedPathController>(
            OfferControllerServices{run.tiers, world.clock, run.tutorials, world.core, run.offersData,
                                    run.notificationData},
            converter, file->Model);
        // The reset comes before the date check and Initialize, so both work on the record given
        // to this test.
        converter->ResetData();
        ASSERT_TRUE(controller->IsActiveInDateRange());
        controller->Initialize(false);
        controller->Reset();
        // Clicks and earnings go into one list, so tests can check their order as well as their
        // number. An earning is noted by its first item's amount, and at(0) throws if a bundle
        // arrives empty.
        clicks = controller->OnOfferPopupClickAction.connect(
            [this](const std::string& source, const std::string&) { events.push_back("click " + source); });
        earned = controller->OnEarnVirtualCurrencyAction.connect([this](const ombrix::data::ConsumableData& bundle) {
            events.push_back("earn " + std::to_string(bundle.ConsumableItems.at(0)->amount()));
        });

        EnchantedPathViewServices services;
        services.buttons.offerSystemController = system;
        services.buttons.enchantedPathController = controller;
        services.buttons.playerData = player;
        services.buttons.audioController = audio;
        services.buttons.connection = connection;
        services.buttons.store = store;
        services.buttons.popups = stack.manager;
        // The reward services are copied here, so a test that wants a flight must fill `rewards`
        // before Build; setting it later would not reach the popup.
        services.rewards = rewards;
        AddEnchantedPathPopup(*stack.catalog, host, services);
        stack.Add("Popup_Offer_PurchaseComplete_Multiple");
    }
    // Opens the popup and gives it five frames to appear. The window is looked up anew on each
    // call, so after a close and a second opening the caller must use the new reference and drop
    // the old one.
    EnchantedPathPopupUI& Open() {
        stack.manager->OpenPopup(kPathPopup);
        stack.ui.Step(5);
        auto* window = stack.catalog->LoadPopup(kPathPopup)->ObjectInScene.get();
        EXPECT_NE(window, nullptr);
        auto* ui = window->getComponentInChildren<EnchantedPathPopupUI>(true);
        EXPECT_NE(ui, nullptr);
        return *ui;
    }
    static platform::Button* Claim(EnchantedPathStepUIBase& step) { return step.claimButton.get(); }
    // Returns 0 when the player has no coin item, so differences can be taken without checking for
    // it first.
    int64_t Coins() const {
        const auto item = (*player->consumableData())["VirtualCurrency"];
        return item ? item->amount() : 0;
    }
    // A step counts as locked while its padlock object is switched on; a step without a padlock
    // counts as unlocked.
    static bool Locked(const EnchantedPathStepUIBase& step) {
        return step.lockObjectAnimator && step.lockObjectAnimator->gameObject().activeSelf();
    }
    // Counts the exact sound line over the whole test, since the list is not cleared between the
    // phases of a test.
    int64_t Sounds(const std::string& name) const {
        return std::count(sounds.begin(), sounds.end(), "sound EndlessTreasureSounds/" + name);
    }

    OfferWorld world;
    PopupStack stack;
    // Declaration order matters from here on: the host is created in the scene of `stack`, and
    // `audio` is built over `sounds`, so each must follow what it uses.
    platform::GameObject& host = stack.ui.scene.createGameObject("Host");
    std::vector<std::string> sounds;
    std::shared_ptr<RecordingGameAudio> audio = std::make_shared<RecordingGameAudio>(sounds);
    std::shared_ptr<ombrix::data::PlayerData> player = std::make_shared<ombrix::data::PlayerData>();
    std::shared_ptr<Connection> connection = std::make_shared<Connection>();
    std::shared_ptr<PurchaseStore> store = std::make_shared<PurchaseStore>();
    std::shared_ptr<OfferSystemController> system;
    std::shared_ptr<EnchantedPathCurrentDataProvider> provider;
    std::shared_ptr<EnchantedPathDataProvider> file;
    std::shared_ptr<EnchantedPathDataConverter> converter;
    std::shared_ptr<EnchantedPathController> controller;
    // Left empty by default: no flight controller is set, and claims in the plain fixture run
    // without flights.
    EnchantedPathRewardServices rewards;
    std::vector<std::string> events;
    // Declared last and so destroyed first: the handlers write to `events` and are cut off before
    // that list and the controller go.
    platform::Connection clicks, earned;
};

// A flight that notes its starts (their layers) and kills.
class NotedPathFlight final : public ombrix::economy::flights::InOutController {
public:
    // The end action is never called, so a noted flight stays unfinished for as long as the test
    // runs. This lets the tests tell killed flights from those left alone.
    void StartInoutSequence(const ombrix::data::ConsumableData& data, platform::Vector3, EndAction&,
                            std::shared_ptr<ombrix::economy::flights::InOutControllerReferences>, const std::string&,
                            int layerOrder) override {
        layers.push_back(layerOrder);
        items += data.ConsumableItems.size();
    }
    void KillSequence(ombrix::utilities::common::CoroutineRunner*) override { ++kills; }

    std::vector<int> layers;
    size_t items = 0;
    int kills = 0;
};

// Names repeat after five and amounts run from 1 to count, so every item has its own amount. For
// 13 items the sixth is VirtualCurrency again, with amount 6, and all amounts add up to 91.
ombrix::data::ConsumableData Rewards(size_t count) {
    static const char* const names[] = {"VirtualCurrency", "GPBooster1", "GPBooster2", "MPPowerUp1", "Energy"};
    ombrix::data::ConsumableData rewards;
    for (size_t i = 0; i < count; ++i)
        rewards.ConsumableItems.push_back(
            std::make_shared<ombrix::data::ConsumableItem>(names[i % 5], static_cast<int64_t>(i + 1)));
    return rewards;
}

}  // namespace

TEST_F(EnchantedPathViews, OpensOnFreeFreePaidInTheirColoursWithOnlyTheFirstUnlocked) {
    Build(TwelveSteps());
    auto& ui = Open();
    ASSERT_EQ(ui.stepUIBaseList.size(), 3u);
    const platform::Color colours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    for (size_t i = 0; i < 3; ++i) {
        auto* step = ui.stepUIBaseList[i].get();
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->StepNumber(), static_cast<int>(i));
        // Green and blue are enough to tell the three colours apart: red has (0, 0), green (1, 0)
        // and blue (0, 1).
        EXPECT_EQ(step->stepBg->color().g, colours[i].g) << "step " << i;
        EXPECT_EQ(step->stepBg->color().b, colours[i].b) << "step " << i;
        EXPECT_EQ(Locked(*step), i != 0) << "step " << i;
        EXPECT_EQ(step->AvailableToClaim(), i == 0) << "step " << i;
    }
    EXPECT_NE(ui.stepUIBaseList[0]->FreeListener(), nullptr);
    EXPECT_NE(ui.stepUIBaseList[1]->FreeListener(), nullptr);
    EXPECT_EQ(ui.stepUIBaseList[2]->FreeListener(), nullptr) << "the third is the paid step";
    EXPECT_EQ(ui.stepUIBaseList[0]->claimButtonObject->name(), "FreeClaim");
    // A paid step that is still waiting shows "StepBuy". Once it is the current step its button is
    // "Buy", as the offline purchase test below checks.
    EXPECT_EQ(ui.stepUIBaseList[2]->claimButtonObject->name(), "StepBuy");
}

// The popup's step templates: one a step type, the free one for a free step and the paid one for
// any other value.
TEST_F(EnchantedPathViews, EachStepTypeHasItsTemplateAndAnyOtherValueTakesThePaidOne) {
    Build(TwelveSteps());
    auto& ui = Open();
    ASSERT_EQ(ui.treasurePopupModelList.size(), 2u);
    auto& group = stack.ui.Rect("Group");
    // Builds a real step from the chosen template, so the choice is judged by the components the
    // step has. A null result means that no template was found.
    const auto made = [&](int type) -> EnchantedPathStepUIBase* {
        const auto* make = ui.GetCorrectPopup(static_cast<EnchantedPathOfferType>(type));
        return make ? &(*make)(group, 5, {0.0f, 0.0f}) : nullptr;
    };
    auto* free = made(0);
    ASSERT_NE(free, nullptr);
    EXPECT_NE(free->FreeListener(), nullptr);
    for (const int other : {1, 7}) {
        auto* paid = made(other);
        ASSERT_NE(paid, nullptr) << other;
        EXPECT_NE(dynamic_cast<EnchantedPathIAPStepUI*>(paid), nullptr) << other;
    }
}

// The shipped path, within its days: once its first free step is taken, its first paid step comes
// in holding four items: two icons and a chest of two, whose "i" opens their popover.
TEST_F(EnchantedPathViews, TheShippedPathsFirstPaidStepHoldsAChestWithItsPopover) {
    std::ifstream in(std::filesystem::path(VELMORA_SOURCE_DIR) / "assets/resources/Offers/EnchantedPathData.json");
    std::stringstream text;
    text << in.rdbuf();
    platform::Json record = platform::Json::parse(text.str());
    // Only the dates are replaced, to bring the shipped record into the range in which the world's
    // clock finds the offer active; its steps and items stay as shipped.
    record["DateRange"][0]["utcDateRange"]["_start"] = "2026-12-01 00:00:00";
    record["DateRange"][0]["utcDateRange"]["_end"] = "2027-01-31 00:00:00";
    BuildFrom(record.dump());
    auto& ui = Open();
    Claim(*ui.stepUIBaseList[0])->OnPointerClick({});
    // Long enough for the whole move: about 0.9 s from the unlock to the start of the shift and
    // 0.9 s more until the steps take taps again.
    stack.ui.Seconds(2.5f);
    ASSERT_FALSE(ui.Shifting());
    // After one shift the window holds steps 1, 2 and 3, so the last slot is the first paid step.
    auto* paid = ui.stepUIBaseList.at(2).get();
    ASSERT_NE(paid, nullptr);
    EXPECT_EQ(paid->StepNumber(), 3);
    const auto chests = paid->gameObject().getComponentsInChildren<EnchantedPathChest>(true);
    // Four items over three slots give 1, 1 and 2: two single icons and one chest.
    ASSERT_EQ(chests.size(), 1u);
    EXPECT_EQ(paid->gameObject().getComponentsInChildren<EnchantedPathRewardIcon>(true).size(), 2u);
    EXPECT_EQ(chests[0]->_chestConsumableData.ConsumableItems.size(), 2u);
    ASSERT_TRUE(chests[0]->infoButton);
    EXPECT_EQ(chests[0]->infoButton->onClick.ListenerCount(), 1u) << "its \"i\" opens the popover";
    EXPECT_TRUE(chests[0]->chestPopover);
}

TEST_F(EnchantedPathViews, AFreeClaimPaysOnceMovesThePathOnAndShiftsOnTheDefaultTimes) {
    auto steps = TwelveSteps();
    // Step 1 is covered to show the cover opening on unlock, and step 3 to show the shake of a
    // covered step that comes in while still locked.
    steps[1].covered = true;
    steps[3].covered = true;
    Build(steps);
    auto& ui = Open();
    const int64_t before = Coins();
    // These references follow the objects rather than the slots, so they still name the same steps
    // after the list moves, and turn false once the object is destroyed.
    platform::Ref<EnchantedPathStepUIBase> first = ui.stepUIBaseList[0];
    platform::Ref<EnchantedPathStepUIBase> second = ui.stepUIBaseList[1];
    ASSERT_TRUE(second->coveredAnimator && second->coveredAnimator->gameObject().activeSelf())
        << "covered, not current";
    Claim(*first)->OnPointerClick({});
    EXPECT_EQ(events, (std::vector<std::string>{"click enchantedpath_", "earn 100"}));
    EXPECT_EQ(Coins(), before + 100);
    // The payment and the progress are complete as soon as the tap returns; only the pictures take
    // time after that.
    EXPECT_EQ(file->Model->CurrentStepProgress(), 1);
    EXPECT_TRUE(ui.Shifting());

    // The taken step is disarmed: a second tap pays nothing and moves nothing.
    Claim(*first)->OnPointerClick({});
    // Calls the listener directly, past the button, so the step itself must refuse the second
    // claim and not rely on the button being switched off.
    first->FreeListener()->OnClickListener();
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(Coins(), before + 100);
    EXPECT_EQ(file->Model->CurrentStepProgress(), 1);

    // With no tick particles the claim ends with the rewards' routines: the second unlocks and
    // opens its cover within two frames, while the claim button still shrinks into its tick.
    stack.ui.Step(2);
    EXPECT_EQ(Sounds("x3Blind"), 1);
    EXPECT_FALSE(Locked(*second));
    const auto& opened = second->coveredAnimator->triggerRecord();
    EXPECT_NE(std::find(opened.begin(), opened.end(), "OpenCoverObject"), opened.end());
    EXPECT_GT(first->claimButtonObject->transform().localScale().x, 0.0f);
    EXPECT_FALSE(first->tickObject->activeSelf());
    stack.ui.Seconds(0.25f);
    EXPECT_FALSE(first->claimButtonObject->activeSelf());
    EXPECT_TRUE(first->tickObject->activeSelf());

    // 0.9 s after the unlock the steps move: the new third comes in from step 3.
    ASSERT_EQ(ui.stepUIBaseList.size(), 3u) << "nothing moved yet";
    // Brings the time after the two frames to 0.25 + 0.6 = 0.85 s, just short of 0.9; the next 0.1
    // s crosses it. Longer waits would no longer pin the moment of the shift.
    stack.ui.Seconds(0.6f);
    EXPECT_EQ(ui.stepUIBaseList[0].get(), first.get()) << "not yet 0.9 s after the claim";
    stack.ui.Seconds(0.1f);
    ASSERT_EQ(ui.stepUIBaseList.size(), 3u);
    // The old second step is the same object moved into the first slot, not a rebuilt one, while
    // only the third slot gets a new step.
    EXPECT_EQ(ui.stepUIBaseList[0].get(), second.get());
    EXPECT_EQ(ui.stepUIBaseList[2]->StepNumber(), 3);
    EXPECT_FALSE(Claim(*ui.stepUIBaseList[0])->interactable) << "no claims while moving";
    EXPECT_FALSE(ui.stepUIBaseList[0]->AvailableToClaim());
    auto& shaken = ui.stepUIBaseList[2]->coveredAnimator->triggerRecord();
    EXPECT_EQ(std::count(shaken.begin(), shaken.end(), "ShakeCoverObject"), 1) << "a covered later step shakes";

    // 0.9 s after the move starts the new first step takes taps.
    stack.ui.Seconds(0.95f);
    EXPECT_FALSE(ui.Shifting());
    EXPECT_TRUE(ui.stepUIBaseList[0]->AvailableToClaim());
    EXPECT_TRUE(Claim(*ui.stepUIBaseList[0])->interactable);
    EXPECT_EQ(ui.stepUIBaseList[0]->claimButtonObject->name(), "FreeClaim");
    EXPECT_FALSE(first) << "the taken step is gone";
}

TEST_F(EnchantedPathViews, ALockedStepAnswersWithTheMessageAndItsPadlockOnly) {
    // Made before the popup is built and used, so that the messages logged by the taps are
    // counted.
    platform::LogCapture log;
    Build(TwelveSteps());
    auto& ui = Open();
    auto& second = *ui.stepUIBaseList[1];
    const int64_t before = Coins();
    Claim(second)->OnPointerClick({});
    Claim(*ui.stepUIBaseList[2])->OnPointerClick({});
    // A tap on a locked step is not even reported as an offer click, so the list has no "click"
    // entry, let alone an earning.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(file->Model->CurrentStepProgress(), 0);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "EnchantedPath | "), 2u);
    EXPECT_EQ(Sounds("PadlockWobble"), 2);
    const auto& shakes = second.lockObjectAnimator->triggerRecord();
    // Two padlock sounds but one shake here: the other tap belongs to the third step, which has a
    // padlock of its own.
    EXPECT_EQ(std::count(shakes.begin(), shakes.end(), "LockShake"), 1);
    EXPECT_TRUE(store->purchases.empty());
}

TEST_F(EnchantedPathViews, TheCloseButtonFollowsTheCurrentStepAndAClaimWhileClosedShowsAtTheNextOpening) {
    auto steps = TwelveSteps();
    steps[0].noClose = true;
    Build(steps);
    auto& ui = Open();
    EXPECT_FALSE(ui.enchantedPathPopupCloseButtonObject->activeSelf());
    Claim(*ui.stepUIBaseList[0])->OnPointerClick({});
    // Checked before any frame has run: the button follows the saved progress, which the claim
    // moves at once, and does not wait for the shift to end.
    EXPECT_TRUE(ui.enchantedPathPopupCloseButtonObject->activeSelf()) << "the next step lets it show";
    stack.ui.Seconds(3.0f);

    stack.manager->ClosePopup(kPathPopup);
    stack.ui.Step(5);
    ASSERT_FALSE(stack.InStack(kPathPopup));
    // Taken elsewhere while closed: nothing listens, the next window starts at the new place.
    file->Model->SetCurrentStepProgress(4);
    system->OnOnOfferClaimed();
    auto& again = Open();
    ASSERT_EQ(again.stepUIBaseList.size(), 3u);
    EXPECT_EQ(again.stepUIBaseList[0]->StepNumber(), 4);
    EXPECT_FALSE(again.Shifting());
}

TEST_F(EnchantedPathViews, PastTheConfiguredPathTheThirdStepComesFromTheEndlessPart) {
    Build(TwelveSteps());
    // Set after Build, which resets the offer, and before Open, which lays the steps out from the
    // saved progress.
    file->Model->SetCurrentStepProgress(10);
    auto& ui = Open();
    Claim(*ui.stepUIBaseList[0])->OnPointerClick({});
    stack.ui.Seconds(2.5f);
    ASSERT_EQ(ui.stepUIBaseList.size(), 3u);
    // Claiming step 10 leaves 11, 12 and 13 in the window. The record ends at 11 and its last four
    // steps, 8 to 11, repeat: 12 stands for 8 and 13 for 9, which pays 109 coins.
    EXPECT_EQ(ui.stepUIBaseList[2]->StepNumber(), 13);
    // The endless part is the record from its tier-3 paid step (8) on: 13 is step 9 again.
    EXPECT_EQ(converter->GetOfferStep(13)->ConsumableData->ConsumableItems.at(0)->amount(), 109);
}

TEST_F(EnchantedPathViews, APaidStepOfflineShowsTheMessageOnlyAndItsClaimShiftsOnceThePopupIsBack) {
    platform::LogCapture log;
    Build(TwelveSteps());
    // Place 2 is the first paid step, so the popup opens with a step for sale in its first slot.
    file->Model->SetCurrentStepProgress(2);
    auto& ui = Open();
    auto& paid = *ui.stepUIBaseList[0];
    EXPECT_EQ(paid.claimButtonObject->name(), "Buy");
    connection->online = false;
    Claim(paid)->OnPointerClick({});
    EXPECT_TRUE(store->purchases.empty());
    EXPECT_TRUE(events.empty());
    // No padlock sound: being offline is answered differently from a locked step, though both log
    // one message.
    EXPECT_EQ(Sounds("PadlockWobble"), 0);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "EnchantedPath | "), 1u);

    connection->online = true;
    Claim(paid)->OnPointerClick({});
    EXPECT_EQ(store->purchases, (std::vector<std::string>{"velmora.path.t1"}));
    // One click for two taps: the offline tap was turned away before it was reported or reached
    // the store.
    EXPECT_EQ(events, (std::vector<std::string>{"click enchantedpath_"}));

    // The store's delivery, its purchase-complete popup above the path, then its claim.
    controller->OnPurchaseSucceededActions();
    stack.manager->OpenPopup("Popup_Offer_PurchaseComplete_Multiple");
    stack.ui.Step(5);
    EnchantedPathAfterPurchaseCompleteClaimActions actions(stack.manager, system, nullptr, controller);
    controller->OnPurchaseCompletePopupClaimButtonClick();
    // Two frames are enough for the purchase-complete popup to leave the stack, but not for the
    // 0.1 s delay to run out; the next wait of 0.12 s passes it.
    stack.ui.Step(2);
    EXPECT_EQ(stack.Names(), kPathPopup);
    EXPECT_FALSE(ui.Shifting()) << "0.1 s before the path hears the claim";
    stack.ui.Seconds(0.12f);
    EXPECT_TRUE(ui.Shifting());
    stack.ui.Seconds(2.5f);
    EXPECT_EQ(ui.stepUIBaseList[0]->StepNumber(), 3);
    actions.Dispose();
}

TEST(EnchantedPathRewards, TheBundleFillsAtMostThreeSlotsOfIconsAndChests) {
    struct Case {
        int items;
        std::vector<size_t> slots;
    };
    // Up to three items get a slot each. Beyond that, slots turn into chests of at most four,
    // filled from the back while the first stays an icon: 5 gives 1, 1, 3 and 9 gives 1, 4, 4.
    // Twelve fills all three chests exactly. Thirteen falls back to 1, 4, 4, so nine items are
    // shown and four are left for Unshown.
    const Case cases[] = {{1, {1}},       {2, {1, 1}},    {3, {1, 1, 1}},  {5, {1, 1, 3}},
                          {7, {1, 4, 2}}, {9, {1, 4, 4}}, {12, {4, 4, 4}}, {13, {1, 4, 4}}};
    for (const auto& c : cases) {
        ombrix::data::ConsumableData bundle;
        for (int i = 0; i < c.items; ++i)
            bundle.ConsumableItems.push_back(std::make_shared<ombrix::data::ConsumableItem>("VirtualCurrency", i + 1));
        std::vector<size_t> sizes;
        // Empty slots are skipped, so a bundle of one item compares as {1} however many slots come
        // back.
        for (const auto& slot : EnchantedPathRewardsContent::DistributeItems(bundle))
            if (!slot.empty()) sizes.push_back(slot.size());
        EXPECT_EQ(sizes, c.slots) << c.items << " items";
    }
    EnchantedPathRewardsContent content;
    EXPECT_FLOAT_EQ(content.GetScaleMultiplier(1), 1.0f);
    EXPECT_FLOAT_EQ(content.GetScaleMultiplier(2), 0.8f);
    EXPECT_FLOAT_EQ(content.GetScaleMultiplier(3), 0.6f);
    // With the adjustment switched off the number of slots no longer matters, and three slots keep
    // full size.
    content.shouldAdjustScale = false;
    EXPECT_FLOAT_EQ(content.GetScaleMultiplier(3), 1.0f);
}

}  // namespace velmora_test

namespace velmora_test {
namespace {

// A reward area as a step lays it out, with the shipped pictures and a popover provider.
struct PathRewardArea {
    PathRewardArea() {
        services.visuals = flights.Visuals();
        services.uiPlayerData = shown;
        services.chests = ShippedEnchantedPathChests();
        services.popovers = std::make_shared<ombrix::ui::popovers::PopoverProvider>(container);
        content = &ui.Rect("Rewards", nullptr, {300, 120}, false).addComponent<EnchantedPathRewardsContent>();
        // The services are handed over before any SetRewardContent call, because the content
        // builds its icons and chests with them.
        content->Construct(services);
    }
    // "I" for an icon, "C<n>" for a chest of n items, in slot order.
    std::string Layout() const {
        std::string layout;
        for (const auto& entry : content->pathTreasureClaimList()) {
            if (!layout.empty()) layout += " ";
            layout += entry->gameObject().getComponent<EnchantedPathChest>()
                          ? "C" + std::to_string(entry->Items().ConsumableItems.size())
                          : "I";
        }
        return layout;
    }

    // Declared first, so the shipped resources are in place while the members below are built, and
    // remain until those are destroyed.
    platform::ScopedResources shipped{platform::ContentResources::loaderFor(platform::ContentStore::shipped())};
    UiScene ui;
    platform::DiContainer container;
    ombrix::economy::flights::InOutAssets flights;
    // Starts without items, so whatever is later found on it was put there by the claim.
    std::shared_ptr<ombrix::data::PlayerData> shown = PlayerWithItems({});
    EnchantedPathRewardServices services;
    // Points into the scene held by `ui`, which owns the component; it must not be deleted or used
    // after that scene.
    EnchantedPathRewardsContent* content = nullptr;
};

}  // namespace

TEST(EnchantedPathRewards, IconsShowTheirPicturesAChestAShippedChestAndItsPopoverHangsAwayFromItsSide) {
    {
        PathRewardArea area;
        area.content->SetRewardContent(Rewards(13), 0);
        EXPECT_EQ(area.Layout(), "I C4 C4");
        EXPECT_EQ(area.content->Unshown().ConsumableItems.size(), 4u);
        // Nothing flies here: the claim puts every item on the counters, the unshown ones too.
        area.content->RewardContentClaimAnimation();
        // Adds up shown and unshown items alike: 1 + 2 + ... + 13 = 91. Leaving out the four
        // unshown ones would make the total fall short.
        int64_t total = 0;
        for (const auto& item : area.shown->consumableData()->ConsumableItems) total += item ? item->amount() : 0;
        EXPECT_EQ(total, 13 * 14 / 2);
    }
    PathRewardArea area;
    auto& panel = area.ui.Rect("Panel");
    auto& popover = ombrix::economy::flights::MakeRewardPopoverTemplate(panel, area.flights.Visuals(), 4);
    auto& left = area.ui.Rect("Left", &panel, {1, 1}, false);
    auto& right = area.ui.Rect("Right", &panel, {1, 1}, false);
    // The popover and its two hanging places are given before the content is laid out, so they are
    // there when the chest is made.
    area.content->chestPopover = &popover;
    area.content->popoverLeftTransform = &left.transform();
    area.content->popoverRightTransform = &right.transform();
    area.content->SetRewardContent(Rewards(5), 2);
    ASSERT_EQ(area.Layout(), "I I C3");
    const auto& list = area.content->pathTreasureClaimList();
    // Three filled slots mean a scale of 0.6, on icons and chest alike.
    for (const auto& entry : list) EXPECT_NEAR(entry->transform().localScale().x, 0.6f, 1e-5f);
    auto* icon = list[0]->gameObject().getComponent<EnchantedPathRewardIcon>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->_amountText->text, "+1");
    const auto coins = area.flights.Visuals()->Find("VirtualCurrency");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(icon->_image->sprite.name, coins->sprite.name);
    auto* chest = list[2]->gameObject().getComponent<EnchantedPathChest>();
    ASSERT_NE(chest, nullptr);
    // rfind with start 0 matches only at the beginning, so this checks the prefix and leaves open
    // which chest picture was chosen.
    EXPECT_EQ(chest->endlessTreasureChestImage->sprite.name.rfind("EnchantedPath_Chest_", 0), 0u);

    auto& arrow = area.ui.Rect("Arrow", nullptr, {1, 1}, false);
    chest->popoverArrowPosition = &arrow.transform();
    // Exactly half already counts as the right side; at 399, one pixel less, the popover changes
    // to the other place below.
    arrow.transform().setPosition({400.0f, 300.0f, 0.0f});  // half of the 800-pixel screen
    EXPECT_TRUE(chest->IsThatInfoTransformAtRightOfTheScreen());
    area.ui.Step(1);
    chest->infoButton->onClick.Invoke();
    auto* opened = area.services.popovers->current();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->transform().parent(), &left.transform()) << "near the right edge it hangs from the left";
    int shownRewards = 0;
    for (const auto& place : opened->_rewardObjects) shownRewards += place && place->activeSelf() ? 1 : 0;
    EXPECT_EQ(shownRewards, 3) << "the chest's three items";
    arrow.transform().setPosition({399.0f, 300.0f, 0.0f});
    // Opens it by the direct call this time, with the arrow moved, so the side must be worked out
    // anew at each showing.
    chest->ShowInfo();
    ASSERT_NE(area.services.popovers->current(), nullptr);
    EXPECT_EQ(area.services.popovers->current()->transform().parent(), &right.transform());
}

namespace {

// A path whose first step holds five items (two icons and a chest of three), flown by a flight
// that notes what it is asked.
struct EnchantedPathFlights : EnchantedPathViews {
    void SetUp() override {
        // The flight and its references are set before Build, because Build copies the reward
        // services into the popup.
        rewards.floatInOutController = flight;
        rewards.references = std::make_shared<ombrix::economy::flights::InOutControllerReferences>();
        auto steps = TwelveSteps();
        // Five items give slots of 1, 1 and 3, hence three flights for one claim.
        steps[0].items = 5;
        Build(steps);
        stack.Add("Other");
    }
    std::shared_ptr<NotedPathFlight> flight = std::make_shared<NotedPathFlight>();
};

}  // namespace

TEST_F(EnchantedPathFlights, ATakenStepsRewardsFlyFromItsPlacesAndClosingThePathPopupEndsThem) {
    auto& ui = Open();
    Claim(*ui.stepUIBaseList[0])->OnPointerClick({});
    EXPECT_EQ(flight->layers, (std::vector<int>{20, 20, 20})) << "two icons and a chest fly on layer 20";
    // The three flights together carry each item once: 1 + 1 + 3, the chest's items travelling in
    // a single flight.
    EXPECT_EQ(flight->items, 5u);
    stack.manager->ClosePopup(kPathPopup);
    stack.ui.Step(30);
    // One kill for each flight started. The noted flights never end by themselves, so all three
    // are still open when the popup closes.
    EXPECT_EQ(flight->kills, 3);
}

TEST_F(EnchantedPathFlights, AnotherPopupClosingFirstLeavesTheFlightsToLand) {
    auto& ui = Open();
    Claim(*ui.stepUIBaseList[0])->OnPointerClick({});
    ASSERT_EQ(flight->layers.size(), 3u);
    stack.manager->OpenPopup("Other", true);
    stack.ui.Step(30);
    // This is the first close after the claim and uses up the one that is looked at, so closing
    // the path popup afterwards kills nothing even though the noted flights have not ended.
    stack.manager->ClosePopup("Other");
    stack.ui.Step(30);
    stack.manager->ClosePopup(kPathPopup);
    stack.ui.Step(30);
    EXPECT_EQ(flight->kills, 0) << "only the first popup to close after the claim is looked at";
}

}  // namespace velmora_test
