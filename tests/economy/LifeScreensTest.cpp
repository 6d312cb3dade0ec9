// The lives on screen over a real controller and popup stack: the top bar's widget in its three
// states, the lives button, the life shop's rewarded buttons, its rewarded life in a level and
// on the map, and the refill for coins with too few and enough coins.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/lives/BuyConsumablePopupContinueButton.h"
#include "economy/lives/LifeScreens.h"
#include "economy/lives/RewardedAdLifeShop.h"
#include "economy/lives/ScriptedRewardedAds.h"
#include "foundation/signals/GameSignals.h"
#include "foundation/utility/SceneManagerEvents.h"
#include "foundation/utility/SignalApplicationPause.h"
#include "platform/json/Json.h"
#include "platform/json/JsonFields.h"
#include "tests/economy/LivesRig.h"
#include "tests/support/Inventory.h"
#include "tests/ui/PopupStack.h"

namespace velmora_test {
namespace {

using ombrix::data::ConsumableItemNames;
using ombrix::economy::lives::BuyPowerUpPopupContinueButtonRefillLife;
using ombrix::economy::lives::ICampaignSystem;
using ombrix::economy::lives::LifeBarButtonListener;
using ombrix::economy::lives::LifeShopPopupUI;
using ombrix::economy::lives::LifeTopBarUI;
using ombrix::economy::lives::RewardedAdLifeShop;
using ombrix::economy::lives::RewardedAdLifeShopButton;
using ombrix::economy::lives::ScriptedLifeBannerCampaign;
using ombrix::economy::lives::ScriptedRewardedButtonController;

// Records each flight it is asked for instead of flying it.
class RecordingLifeFlight final : public ombrix::economy::flights::InOutController {
public:
    struct Started {
        int64_t lives;
        platform::Vector3 from;
        std::string source;
        int layer;
        bool withReferences;
    };
    // The end action is ignored, so whatever should follow a landing doesn't happen in these
    // tests. What they can check is the request itself.
    void StartInoutSequence(const ombrix::data::ConsumableData& data, platform::Vector3 startPosition, EndAction&,
                            std::shared_ptr<ombrix::economy::flights::InOutControllerReferences> references,
                            const std::string& source, int layerOrder) override {
        // A set without a life item is recorded as 0 instead of being dereferenced, so a wrong set
        // shows up as a failed check and not a crash.
        const auto energy = data[ConsumableItemNames::Energy];
        started.push_back({energy ? energy->amount() : 0, startPosition, source, layerOrder, references != nullptr});
    }
    std::vector<Started> started;
};

struct RecordingStoreForLives final : ombrix::economy::lives::IStoreOpener {
    void OpenStore(const std::string& source, bool onMap) override { opened.push_back({source, onMap}); }
    std::vector<std::pair<std::string, bool>> opened;
};

// Sets the active scene for the length of a block. The state belongs to SceneManagerEvents and
// outlives a test, so the destructor resets it even when an ASSERT leaves early. Create it before
// the objects whose behaviour depends on the scene.
class ActiveSceneForLives {
public:
    explicit ActiveSceneForLives(const std::string& name) {
        ombrix::utility::SceneManagerEvents::LoadedAndActivated(name);
    }
    ~ActiveSceneForLives() { ombrix::utility::SceneManagerEvents::Reset(); }
};

// Order of use: Make first, since the builders below pass on the rig's current inventories and
// controller, then OpenShop where a popup is needed, then the builders. The popup in the stack and
// the shop component are separate objects; the component acts on the stack through the shared
// manager.
class LifeScreensTest : public ::testing::Test {
protected:
    LifeScreensTest() {
        stack.Add("Popup_LifeShop");
        stack.Add("Popup_Other");
    }
    void Make(const LivesState& state) { lives.make(state, bus); }
    // Opening and closing take effect over several steps, so checks on the stack come after this
    // call.
    void Settle() { stack.ui.Step(30); }

    LifeTopBarUI& Widget() {
        auto& object = stack.ui.Rect("LifeTopBar");
        auto& widget = object.addComponent<LifeTopBarUI>();
        widget.Construct(controller(), lives.ui);
        widget.button = &object.addComponent<platform::Button>();
        widget.lifeImage = &stack.ui.Rect("LifeIcon", &object).addComponent<platform::Image>();
        widget.lifeCountText = &stack.ui.Rect("LifeCount", &object).addComponent<platform::UIText>();
        widget.plusButton = &stack.ui.Rect("LifePlus", &object);
        widget.singleLifeIcon.name = "life";
        widget.unlimitedLifeIcon.name = "life_unlimited";
        // Comes last so that the widget finds its references in place when it first runs; the
        // tests read its state directly after this function.
        stack.ui.Step();
        return widget;
    }

    LifeShopPopupUI& Shop() {
        auto& object = stack.ui.Rect("LifeShop");
        // Kept inactive while it is wired, because activation may already use the buttons, the
        // texts and the flight controller. Activating before the fields are set would let the shop
        // run with null references.
        object.setActive(false);
        auto& shop = object.addComponent<LifeShopPopupUI>();
        // Passes the placement held at this moment. A test that wants rewards has to replace it
        // before calling Shop, or the shop would listen to a different placement than the rewarded
        // button.
        shop.Construct(lives.ui, controller(), placement, references, bus, stack.manager, campaign, lives.model);
        shop.videoRewardButton = &stack.ui.Rect("Video", &object);
        shop.greyVideoRewardButton = &stack.ui.Rect("GreyVideo", &object);
        shop.lifeIconImage = &stack.ui.Rect("ShopIcon", &object).addComponent<platform::Image>();
        shop.lifeCountText = &stack.ui.Rect("ShopCount", &object).addComponent<platform::UIText>();
        shop.singleLifeSprite.name = "life";
        shop.unlimitedLifeSprite.name = "life_unlimited";
        shop.defaultTInOutController = flight;
        object.setActive(true);
        stack.ui.Step();
        return shop;
    }

    RewardedAdLifeShopButton& RewardedButton() {
        auto& object = stack.ui.Rect("RewardedLife");
        auto& button = object.addComponent<RewardedAdLifeShopButton>();
        button.button = &object.addComponent<platform::Button>();
        button.rewardedButtonController = ads;
        // Uses the same placement object as Shop; that shared object is how a watched ad reaches
        // the popup.
        button.Construct(placement);
        return button;
    }

    BuyPowerUpPopupContinueButtonRefillLife& RefillButton() {
        auto& object = stack.ui.Rect("RefillLife");
        object.addComponent<platform::Button>();
        // The price label is a child object and exists before the component is added, as the
        // component fills in its text. With the price below it reads 900.
        stack.ui.Rect("Price", &object).addComponent<platform::UIText>();
        auto& button = object.addComponent<BuyPowerUpPopupContinueButtonRefillLife>();
        button.Construct(lives.model, lives.ui, stack.manager, bus, store);
        button.ConstructLives(controller(), price);
        stack.ui.Step();
        return button;
    }

    std::shared_ptr<ombrix::economy::lives::LifeController> controller() {
        // The rig keeps ownership, hence the empty deleter. Screens built with this pointer
        // mustn't be used once the rig's controller is gone, which is why the loops destroy them
        // before the next Make.
        return std::shared_ptr<ombrix::economy::lives::LifeController>(lives.controller.get(), [](auto*) {});
    }
    void OpenShop() {
        stack.manager->OpenPopup("Popup_LifeShop", true);
        Settle();
    }
    int64_t Coins(const ombrix::data::PlayerData& data) const {
        return LivesRig::amount(data, ConsumableItemNames::VirtualCurrency);
    }

    std::shared_ptr<platform::SignalBus> bus = [] {
        auto made = std::make_shared<platform::SignalBus>();
        made->DeclareSignal<ombrix::utility::SignalApplicationPause>();
        made->DeclareSignal<ICampaignSystem::OnRewardedBannerLifeWatched>();
        made->DeclareSignal<ICampaignSystem::OnRewardedBannerLifeDurationTimerFinished>();
        return made;
    }();
    LivesRig lives;
    PopupStack stack;
    std::shared_ptr<RewardedAdLifeShop> placement =
        std::make_shared<RewardedAdLifeShop>(nullptr, bus);  // replaced once the inventory exists
    std::shared_ptr<ombrix::economy::flights::InOutControllerReferences> references =
        std::make_shared<ombrix::economy::flights::InOutControllerReferences>();
    // Reads the time through a function instead of storing it, so a cooldown ends when a test
    // advances the rig's clock.
    std::shared_ptr<ScriptedLifeBannerCampaign> campaign =
        std::make_shared<ScriptedLifeBannerCampaign>([this] { return lives.now(); });
    std::shared_ptr<ScriptedRewardedButtonController> ads = std::make_shared<ScriptedRewardedButtonController>();
    std::shared_ptr<RecordingLifeFlight> flight = std::make_shared<RecordingLifeFlight>();
    std::shared_ptr<RecordingStoreForLives> store = std::make_shared<RecordingStoreForLives>();
    // Filled through the JSON reader, so the field name in the text has to match what the price
    // record reads.
    std::shared_ptr<ombrix::gameplay::integration::ConsumablePrice> price = [] {
        auto record = std::make_shared<ombrix::gameplay::integration::ConsumablePrice>();
        platform::fromJsonText(R"({"_energyRefillPrice":900})", *record);
        return record;
    }();
};

TEST_F(LifeScreensTest, TheWidgetShowsTheCountOrTheUnlimitedIconAndThePlusOnlyWhileLivesAreMissing) {
    struct Case {
        LivesState state;
        bool plus;
        const char* icon;
        bool countShown;
        // Null where the count is hidden: its text has no meaning then and isn't compared.
        const char* count;
    };
    // The third case is the telling one: lives are missing, 2 of 5, yet the plus is hidden because
    // unlimited time is running.
    const Case cases[] = {
        {{3, 5, 100}, true, "life", true, "3"},
        {{5, 5}, false, "life", true, "5"},
        {{2, 5, 100, 600}, false, "life_unlimited", false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icon + std::to_string(c.state.lives));
        LifeScreensTest::Make(c.state);
        LifeTopBarUI& widget = Widget();
        EXPECT_EQ(widget.plusButton->activeSelf(), c.plus);
        EXPECT_EQ(widget.button->interactable, c.plus);
        EXPECT_EQ(widget.lifeImage->sprite.name, c.icon);
        EXPECT_EQ(widget.lifeCountText->gameObject().activeSelf(), c.countShown);
        if (c.count) {
            EXPECT_EQ(widget.lifeCountText->text, c.count);
        }
        // Removed before the next Make changes the inventories and controller this widget was
        // built on.
        widget.gameObject().destroy();
        stack.ui.Step();
    }
}

TEST_F(LifeScreensTest, TheWidgetFollowsTheOnScreenCopy) {
    Make({});
    LifeTopBarUI& widget = Widget();
    EXPECT_FALSE(widget.plusButton->activeSelf());
    auto spent = Inventory({{ConsumableItemNames::Energy, 2}});
    // Changes the on-screen copy directly, with no controller call and no Step after it. The new
    // count, 5 - 2 = 3, therefore shows that the widget reacts to the inventory's own change.
    lives.ui->consumableData()->Remove(spent);
    EXPECT_EQ(widget.lifeCountText->text, "3");
    EXPECT_TRUE(widget.plusButton->activeSelf());
    EXPECT_EQ(lives.lives(), 5) << "the widget never touches the persistent lives";
}

TEST_F(LifeScreensTest, TheLivesButtonOpensTheShopOnlyWhileARefillIsPossible) {
    struct Case {
        LivesState state;
        bool opens;
    };
    // Unlimited time blocks the shop even at 0 lives, as there is nothing to sell then.
    for (const Case c : {Case{{3, 5, 100}, true}, Case{{5, 5}, false}, Case{{0, 5, 100, 600}, false}}) {
        SCOPED_TRACE(c.state.lives);
        Make(c.state);
        auto& object = stack.ui.Rect("LifeBarButton");
        auto& button = object.addComponent<platform::Button>();
        // Starts disabled, so the positive case can pass only if TryActivateButton enables it.
        button.interactable = false;
        auto& listener = object.addComponent<LifeBarButtonListener>();
        listener.Construct(stack.manager, lives.model);
        stack.ui.Step();
        listener.TryActivateButton();
        EXPECT_EQ(button.interactable, c.opens);
        // Called directly, which bypasses the disabled button. In the two refused cases the
        // listener itself has to decide against opening the shop.
        listener.OnClickListener();
        Settle();
        EXPECT_EQ(stack.InStack("Popup_LifeShop"), c.opens);
        stack.manager->CloseAllPopups();
        Settle();
        object.destroy();
    }
}

TEST_F(LifeScreensTest, TheRewardedButtonsShowOnlyAtNoLivesAndTurnGreyDuringTheCooldown) {
    Make({0, 5, 100});
    // Set before Shop is built, because the first display already picks between the normal and the
    // grey button.
    campaign->cooldownEnd = lives.now() + 60;
    LifeShopPopupUI& shop = Shop();
    EXPECT_FALSE(shop.videoRewardButton->activeSelf());
    EXPECT_TRUE(shop.greyVideoRewardButton->activeSelf());
    EXPECT_EQ(shop.lifeCountText->text, "0");

    // Reaches the end of the cooldown exactly, which counts as over. The refill clock stands at
    // 160 of 900 seconds, so no life comes back to disturb the check.
    lives.clock.advanceSeconds(60);
    // The shop is told of the end by this signal; the test sends it because the scripted campaign
    // is given just an end time.
    bus->Fire(ICampaignSystem::OnRewardedBannerLifeDurationTimerFinished{});
    EXPECT_TRUE(shop.videoRewardButton->activeSelf());
    EXPECT_FALSE(shop.greyVideoRewardButton->activeSelf());

    // A life back: the coins are the only refill.
    lives.controller->AddLife(int64_t{2}, true);
    EXPECT_FALSE(shop.videoRewardButton->activeSelf());
    EXPECT_FALSE(shop.greyVideoRewardButton->activeSelf());
    EXPECT_EQ(shop.lifeCountText->text, "2");
}

TEST_F(LifeScreensTest, UnlimitedLivesShowTheUnlimitedSpriteWithoutACount) {
    Make({0, 5, 100, 600});
    LifeShopPopupUI& shop = Shop();
    EXPECT_EQ(shop.lifeIconImage->sprite.name, "life_unlimited");
    EXPECT_FALSE(shop.lifeCountText->gameObject().activeSelf());
    // The count is 0, which alone would offer an ad, but unlimited time takes precedence and hides
    // both buttons.
    EXPECT_FALSE(shop.videoRewardButton->activeSelf());
    EXPECT_FALSE(shop.greyVideoRewardButton->activeSelf());
}

TEST_F(LifeScreensTest, ARewardedLifeInALevelClosesTheShopOnceWithoutAFlight) {
    ActiveSceneForLives game("Game");
    Make({0, 5, 100});
    // Placed after Make, when the inventory exists, and before Shop and RewardedButton, which both
    // take over this pointer.
    placement = std::make_shared<RewardedAdLifeShop>(lives.model, bus);
    OpenShop();
    LifeShopPopupUI& shop = Shop();
    EXPECT_TRUE(stack.InStack("Popup_LifeShop")) << "no life yet: it stays";
    auto& button = RewardedButton();

    // The scripted controller has no ad yet, so the first tap covers the refusal; setting nextAd
    // lets the same button succeed on the second.
    button.button->onClick.Invoke();
    EXPECT_EQ(ads->flyingMessages, 1) << "no ad ready: a message and no life";
    EXPECT_EQ(lives.lives(), 0);

    ads->nextAd = true;
    button.button->onClick.Invoke();
    EXPECT_EQ(ads->lastTag, "LifeShop");
    EXPECT_EQ(lives.lives(), 1);
    // The persistent count is 1 while the on-screen copy stays at 0, so the shop can't rely on the
    // display copy to learn of the reward.
    EXPECT_EQ(lives.uiLives(), 0) << "a level's copy waits for the scene's end";
    Settle();
    EXPECT_FALSE(stack.InStack("Popup_LifeShop"));
    EXPECT_TRUE(flight->started.empty());

    // Another popup on top later is not closed by the shop beneath.
    stack.manager->OpenPopup("Popup_Other");
    Settle();
    // Runs the display update again while a life is present, the state in which the shop closed
    // its popup before. Closing works on the popup stack, so doing it a second time would take
    // away the unrelated popup now on top.
    shop.SetUI();
    Settle();
    EXPECT_TRUE(stack.InStack("Popup_Other"));
}

TEST_F(LifeScreensTest, ARewardedLifeOnTheMapFliesOneLifeFromTheOriginAndClosesTheShop) {
    ActiveSceneForLives map("Map");
    Make({0, 5, 100});
    placement = std::make_shared<RewardedAdLifeShop>(lives.model, bus);
    OpenShop();
    Shop();
    ads->nextAd = true;
    RewardedButton().button->onClick.Invoke();
    // Checked before Settle: the flight is requested during the tap itself, not once the popup has
    // closed.
    ASSERT_EQ(flight->started.size(), 1u);
    EXPECT_EQ(flight->started[0].lives, 1);
    EXPECT_EQ(flight->started[0].from, (platform::Vector3{0, 0, 0}));
    // The flight has to carry a layer order explicitly, since it starts while the shop popup is
    // still open.
    EXPECT_EQ(flight->started[0].layer, 20);
    EXPECT_EQ(flight->started[0].source, "");
    EXPECT_TRUE(flight->started[0].withReferences);
    Settle();
    EXPECT_FALSE(stack.InStack("Popup_LifeShop"));
}

TEST_F(LifeScreensTest, OnTheMapTheShopStaysOpenWhenLivesComeBack) {
    ActiveSceneForLives map("Map");
    Make({0, 5, 100});
    OpenShop();
    Shop();
    // Adds the life without an ad. On the map it is the reward that closes the shop, not the count
    // rising above 0, so the player can go on to refill the rest.
    lives.controller->AddLife(int64_t{1}, true);
    Settle();
    EXPECT_TRUE(stack.InStack("Popup_LifeShop"));
}

TEST_F(LifeScreensTest, TooFewCoinsOpenTheStoreFromTheShop) {
    for (const char* scene : {"Map", "Game"}) {
        SCOPED_TRACE(scene);
        ActiveSceneForLives active(scene);
        // 899 coins are one short of the price of 900, the closest amount that must still be
        // refused.
        Make({1, 5, 100, -3600, 0, 899});
        OpenShop();
        auto& refill = RefillButton();
        EXPECT_EQ(refill.gameObject().getComponentInChildren<platform::UIText>()->text, "900");
        // The recording store is shared by both passes; without this the second would count the
        // first one's entry.
        store->opened.clear();
        refill.OnClickListener();
        Settle();
        ASSERT_EQ(store->opened.size(), 1u);
        EXPECT_EQ(store->opened[0].first, "life_shop");
        EXPECT_EQ(store->opened[0].second, std::string(scene) == "Map");
        EXPECT_EQ(stack.InStack("Popup_LifeShop"), std::string(scene) == "Game") << "the map closes every popup";
        EXPECT_EQ(lives.lives(), 1);
        // The refused purchase takes no coins and gives no life, so opening the store has no cost
        // to undo.
        EXPECT_EQ(Coins(*lives.model), 899);
        stack.manager->CloseAllPopups();
        Settle();
        // Built on this pass's inventories and controller, so it goes before the next Make.
        refill.gameObject().destroy();
    }
}

TEST_F(LifeScreensTest, EnoughCoinsRefillBothCopiesAndTheShopCloses) {
    for (const char* scene : {"Map", "Game"}) {
        SCOPED_TRACE(scene);
        ActiveSceneForLives active(scene);
        Make({1, 5, 100, -3600, 0, 1000});
        std::vector<std::string> sources;
        // Connected after Make, so a refill during setup isn't recorded. The handler writes to
        // sources by reference, and sources is declared first and so is destroyed last.
        auto added = lives.controller->OnLifeAdded.connect(
            [&](const std::string& source, const ombrix::data::ConsumableData&) { sources.push_back(source); });
        OpenShop();
        auto& shop = Shop();
        auto& refill = RefillButton();
        refill.OnClickListener();
        // 1000 - 900 = 100 on both copies and before any Settle: the payment and the refill are
        // complete when the click returns, whatever the popup still does.
        EXPECT_EQ(Coins(*lives.model), 100);
        EXPECT_EQ(Coins(*lives.ui), 100);
        EXPECT_EQ(lives.lives(), 5);
        EXPECT_EQ(lives.uiLives(), 5);
        // Four lives arrive as one event, unlike timed refills, which raise one per life. The
        // source lets listeners tell the purchase from those.
        EXPECT_EQ(sources, std::vector<std::string>{"LifeShop"});
        Settle();
        // A purchase closes the shop on the map too, whereas lives added there without one leave
        // it open.
        EXPECT_FALSE(stack.InStack("Popup_LifeShop"));
        stack.manager->CloseAllPopups();
        Settle();
        refill.gameObject().destroy();
        shop.gameObject().destroy();
    }
}

}  // namespace
}  // namespace velmora_test
