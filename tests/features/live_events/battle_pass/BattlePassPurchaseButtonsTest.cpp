// The parts that sell the paid pass, over a fixture pass and store: the buy button's price, its
// click with and without a ready store, the play-on form's source resuming the level, the
// owned switch, the banner's popup by scene and its removal once the pass is bought, and the
// start and info buttons of the screens around the pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/EventAnalyticAdditionalParameters.h"
#include "features/live_events/battle_pass/BattlePassIAPSuccessPopupHandler.h"
#include "features/live_events/battle_pass/BattlePassInfoScreens.h"
#include "features/live_events/battle_pass/BattlePassPurchaseButtons.h"
#include "features/live_events/battle_pass/BattlePassScreens.h"
#include "foundation/analytics/EventListsData.h"
#include "foundation/utility/AppStateListeners.h"
#include "foundation/utility/SceneManagerEvents.h"
#include "match3/model/ports/PlayOnSignals.h"
#include "offers/banners/BannerCarouselPages.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"
#include "tests/features/live_events/battle_pass/BattlePassFixture.h"
#include "tests/support/RecordingAudio.h"
#include "tests/ui/PopupStack.h"
#include "ui/banner/ScrollViewBannerElement.h"

namespace velmora_test {

namespace {

namespace live = ombrix::features::liveevents;
using Names = live::BattlePassPopupNames;
using Parts = live::BattlePassScreenNames;
using ombrix::utility::SceneListener;
using ombrix::utility::SceneManagerEvents;

// Finds a descendant by its name, with inactive objects included, so a hidden part can still be
// checked for being hidden. The first match wins and a missing name gives null. To reach a part of
// a part, search twice: the price is looked up under the buy button, not under the window.
platform::GameObject* PurchaseChild(platform::GameObject& root, const std::string& name) {
    for (auto* rect : root.getComponentsInChildren<platform::RectTransform>(true))
        if (rect->gameObject().name() == name) return &rect->gameObject();
    return nullptr;
}

struct BattlePassSelling : ::testing::Test {
    // The scene listeners are static and outlive a test, so both are reset before use. The
    // listener must subscribe before "Map" is announced, or it would miss the scene that the
    // popups and banners are chosen by.
    BattlePassSelling() {
        SceneListener::Reset();
        SceneManagerEvents::Reset();
        SceneListener::SubscribeToSceneManager();
        SceneManagerEvents::LoadedAndActivated("Map");
        // Simple popups that need no content of their own here; a test that looks inside a window
        // adds the real one to the catalogue itself.
        for (const char* name : {"Popup_NoConnection", Names::Screen, Names::Start}) stack.Add(name);
        // The signal is declared before the subscription below and before the handler that is
        // given this bus.
        bus->DeclareSignal<ombrix::gameplay::match3::SignalPlayOnSuccess>();
        playOns = bus->Subscribe<ombrix::gameplay::match3::SignalPlayOnSuccess>(
            [this](const ombrix::gameplay::match3::SignalPlayOnSuccess&) { ++resumed; });
        handler = std::make_shared<live::BattlePassIAPSuccessPopupHandler>(
            rig.store, controller, stack.manager,
            stack.runnerObject.getComponent<ombrix::utilities::common::CoroutineRunner>(), bus);
        rig.controller().StartBattlePass();
        // At the fixture's 10 keys a step, 25 keys put the pass in step 2, which is the step the
        // analytics expectations name.
        rig.model->SetTempKeyCount(25);
        clicks = controller->PopupEventProvider.OnPopupClick.connect(
            [this](const ombrix::signals::EventListsDataPtr&) { ++clickEvents; });
        services.battlePassController = controller;
        services.battlePassDataModel = rig.model;
        services.battlePassConfig = rig.config;
        // The recorder writes into the fixture's own list, so a test can read what was played
        // after the click.
        services.audioController = std::make_shared<RecordingGameAudio>(sounds);
        services.popupManager = stack.manager;
        services.iapController = rig.store;
        services.successHandler = handler;
        services.signalBus = bus;
    }
    // Clears the static scene state again, so a later test does not start in this one's scene or
    // with its subscriptions.
    ~BattlePassSelling() override {
        SceneListener::Reset();
        SceneManagerEvents::Reset();
    }

    // Opens the popup and answers its window.
    platform::GameObject& Open(const char* name) {
        // Opening takes some frames; the scene object is read only after 30 of them. The name must
        // already be in the catalogue, since the result is dereferenced without a check.
        stack.manager->OpenPopup(std::string(name), true);
        stack.ui.Step(30);
        return *stack.catalog->LoadPopup(name)->ObjectInScene.get();
    }
    // Raises the button's click event directly instead of going through pointer input, so it shows
    // what a click does, not whether the player could reach the button. The object must carry a
    // Button.
    void Click(platform::GameObject& object) { object.getComponent<platform::Button>()->onClick.Invoke(); }
    // The name of the popup opened last. The stack must not be empty.
    std::string Top() const { return stack.manager->PopupStack().back()->name(); }

    // Declared first and therefore destroyed last: the handler and the services hold its manager
    // and would otherwise outlive it.
    PopupStack stack;
    BattlePassRig rig;
    // A shared pointer built on an empty owner: it points at the rig's controller but does not own
    // or delete it. The rig must be declared above it, and a weak pointer made from it counts as
    // expired at once.
    std::shared_ptr<live::BattlePassController> controller{std::shared_ptr<void>{}, &rig.controller()};
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    std::shared_ptr<live::BattlePassIAPSuccessPopupHandler> handler;
    platform::SignalSubscription playOns;
    platform::Connection clicks;
    int resumed = 0;
    int clickEvents = 0;
    std::vector<std::string> sounds;
    live::BattlePassScreenServices services;
};

}  // namespace

TEST_F(BattlePassSelling, WithoutAReadyStoreTheClickStillCountsThenAsksForAConnection) {
    // Set before the popup opens. The catalogue flag keeps its default, so this is the case of a
    // product that is listed while the store is not ready.
    rig.store->initialized = false;
    stack.catalog->Add(live::MakeBattlePassPurchasePopup(services, false));
    // Names where the popup was opened from; the click later carries this as its popup_source.
    controller->StartEventSequence("bp_map");
    auto& window = Open(Names::PurchasePopup);
    auto& buy = *PurchaseChild(window, Parts::Buy);
    EXPECT_EQ(PurchaseChild(buy, Parts::Price)->getComponent<platform::UIText>()->text, "$4.99") << "the default price";
    Click(buy);
    stack.ui.Step(30);
    EXPECT_EQ(clickEvents, 1);
    // The handler is armed by the click itself, before it is known whether a purchase can start,
    // and it keeps the popup's own source apart from the "bp_map" that opened the popup.
    EXPECT_TRUE(handler->IsArmed());
    EXPECT_EQ(handler->source(), "bp_purchase_popup");
    // The staged parameters are static, so they are read here without going through the popup or
    // the controller.
    const auto& staged = ombanalytics::EventAnalyticAdditionalParameters::Staged();
    using Lists = ombrix::systems::analytics::analyticsevent::EventListsData;
    EXPECT_EQ(*staged.Parameters(), (Lists::TextList{{"popup_source", "bp_map"}, {"FeatureType", "Default"}}));
    EXPECT_EQ(*staged.LongParameters(), (Lists::LongList{{"step", 2}}));
    // The list of doubles exists but is empty; a null one would break this line.
    EXPECT_TRUE(staged.DoubleParameters()->empty());
    // No purchase may reach a store that is not ready; the connection popup takes its place.
    EXPECT_TRUE(rig.store->clicked.empty());
    EXPECT_EQ(Top(), "Popup_NoConnection");
}

TEST_F(BattlePassSelling, ThePriceReadsTheStoreAndBUYWithoutACataloguePrice) {
    struct Case {
        bool initialized;
        bool catalogued;
        std::string price;
    };
    // The fourth combination, listed but not ready, shows the default price and is covered by the
    // test above. Together they show the order: a listed product has a price, from the store when
    // it is ready, and an unlisted one reads BUY whether the store is ready or not.
    for (const Case& c : {Case{true, true, "4.99 USD"}, Case{false, false, "BUY"}, Case{true, false, "BUY"}}) {
        rig.store->initialized = c.initialized;
        rig.store->catalogued = c.catalogued;
        // The popup is added anew for each case, after the store flags are set, so no case can
        // show the text of the one before it.
        stack.catalog->Add(live::MakeBattlePassPurchasePopup(services, false));
        auto& window = Open(Names::PurchasePopup);
        EXPECT_EQ(
            PurchaseChild(*PurchaseChild(window, Parts::Buy), Parts::Price)->getComponent<platform::UIText>()->text,
            c.price)
            << c.initialized << c.catalogued;
        // The close gets 60 frames to finish before the next case adds and opens a popup of the
        // same name.
        stack.manager->ClosePopup(std::string(Names::PurchasePopup));
        stack.ui.Step(60);
    }
}

TEST_F(BattlePassSelling, ThePlayOnFormBuysAndResumesTheLostLevel) {
    // Play-on belongs to a level, so the scene changes from the fixture's "Map" before the popup
    // opens.
    SceneManagerEvents::LoadedAndActivated("Game");
    stack.catalog->Add(live::MakeBattlePassPurchasePopup(services, true));
    auto& window = Open(Names::PurchaseForPlayOnPopup);
    Click(*PurchaseChild(window, Parts::Buy));
    EXPECT_EQ(handler->source(), "playon");
    // Asserted, because reporting success for a product that was not asked for would make the
    // checks below meaningless.
    ASSERT_EQ(rig.store->clicked, (std::vector<std::string>{BattlePassTestProduct}));
    // Stands for the store's answer. The armed handler reacts to it: ownership is set and, as the
    // source is "playon", the play-on signal is fired once for the lost level.
    rig.store->Succeed(BattlePassTestProduct);
    stack.ui.Step(30);
    EXPECT_TRUE(rig.model->IsOwned());
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(Top(), Names::PurchaseForPlayOnPopup) << "play-on changes no popup";
}

TEST_F(BattlePassSelling, TheOwnedSwitchFollowsOwnership) {
    stack.catalog->Add(live::MakeBattlePassPurchasePopup(services, false));
    // Ownership is set while the popup is closed and the popup is opened again for the second
    // value, so this covers what an opening draws, not a change under an open window.
    for (const bool owned : {false, true}) {
        rig.model->SetIsOwned(owned);
        auto& window = Open(Names::PurchasePopup);
        EXPECT_EQ(PurchaseChild(window, Parts::Buy)->activeSelf(), !owned);
        EXPECT_EQ(PurchaseChild(window, Parts::Owned)->activeSelf(), owned);
        stack.manager->ClosePopup(std::string(Names::PurchasePopup));
        stack.ui.Step(60);
    }
}

TEST_F(BattlePassSelling, TheBannerOpensThePopupOfTheSceneAndGoesOnceThePassIsBought) {
    stack.catalog->Add(live::MakeBattlePassPurchasePopup(services, false));
    stack.catalog->Add(live::MakeBattlePassPurchasePopup(services, true));
    auto& banners = stack.ui.Rect("Banners");
    std::vector<platform::GameObject*> made;
    for (int i = 0; i < 2; ++i) {
        auto& banner = stack.ui.Rect("Banner" + std::to_string(i), &banners);
        // Switched off before the components are added, so that being enabled comes after
        // Construct has given them their services.
        banner.setActive(false);
        banner.addComponent<platform::Button>();
        banner.addComponent<live::BattlePassBannerButtonListener>().Construct(services, "bp_banner");
        banner.addComponent<live::BattlePassBannerDestroyer>().Construct(services);
        made.push_back(&banner);
    }
    // Only the first banner is enabled. The second keeps the same components but stays off, to
    // show that the destroyer listens from its enabling on.
    made[0]->setActive(true);
    for (const char* scene : {"Map", "Game"}) {
        SceneManagerEvents::LoadedAndActivated(scene);
        made[0]->getComponent<live::BattlePassBannerButtonListener>()->OnClickListener();
        stack.ui.Step(30);
        EXPECT_EQ(Top(), std::string(scene) == "Game" ? Names::PurchaseForPlayOnPopup : Names::PurchasePopup) << scene;
        EXPECT_EQ(controller->PopupSource(), "bp_banner");
        // Empties the stack, so the next scene's check of the top popup cannot be met by the popup
        // of this scene.
        stack.manager->CloseAllPopups();
        stack.ui.Step(60);
    }
    // Nothing was clicked here: the purchase may come from another place, and the banner has to go
    // all the same.
    rig.store->Succeed(BattlePassTestProduct);
    stack.ui.Step(2);
    EXPECT_EQ(PurchaseChild(banners, "Banner0"), nullptr) << "the enabled banner is gone";
    EXPECT_NE(PurchaseChild(banners, "Banner1"), nullptr) << "a disabled one was not listening";
}

TEST_F(BattlePassSelling, TheStoreCarouselsPassPageOpensThePurchasePopupAndGoesOnceThePassIsBought) {
    stack.catalog->Add(live::MakeBattlePassPurchasePopup(services, false));
    platform::DiContainer project;
    // The carousel finds the pass in the project container, so controller and model are bound
    // under the types it asks for before it is built.
    project.bindInstance<ombrix::gameplay::loop::BattlePassController>(controller);
    project.bindInstance<ombrix::gameplay::loop::BattlePassDataModel>(rig.model);
    ombrix::offers::StoreCarouselPages carousel(project, stack.manager,
                                                std::make_shared<live::BattlePassCarouselPage>(services));
    auto& templates = stack.ui.Rect("Templates");
    // The pages are built under an inactive parent, so they stay asleep as templates until a copy
    // is placed in an active strip.
    templates.setActive(false);
    std::vector<platform::Ref<ombrix::ui::banner::ScrollViewBannerElement>> pages;
    carousel.AddPages(templates, pages);
    ombrix::ui::banner::ScrollViewBannerElement* passPage = nullptr;
    for (auto& page : pages)
        if (page && page->gameObject().name() == ombrix::offers::CarouselPageNames::BattlePass) passPage = page.get();
    // Asserted, because the lines below dereference the page.
    ASSERT_NE(passPage, nullptr);
    EXPECT_TRUE(passPage->BannerOpenCondition()) << "the pass runs unbought";
    // Works on a copy, as the purchase destroys what is shown while the template stays.
    auto& shown = stack.ui.scene.instantiate(passPage->gameObject(), &stack.ui.Rect("Strip"));
    // This reference turns false when the object is destroyed; the plain reference above must not
    // be used after the purchase.
    const platform::Ref<platform::GameObject> alive(&shown);
    stack.ui.Step(2);
    Click(shown.child(0));
    stack.ui.Step(30);
    EXPECT_EQ(Top(), Names::PurchasePopup);
    EXPECT_EQ(controller->PopupSource(), ombrix::offers::StoreCarouselPages::BattlePassEventSource);
    rig.store->Succeed(BattlePassTestProduct);
    stack.ui.Step(2);
    EXPECT_FALSE(alive) << "the page is gone with the purchase";
}

TEST_F(BattlePassSelling, TheStartButtonOpensTheScreenAndTheInfoPageHasItsSound) {
    // The fixture already added simple popups under two of these names; the start button can be
    // found only in the real ones added here.
    live::AddBattlePassScreens(*stack.catalog, services);
    auto& start = Open(Names::Start);
    Click(*PurchaseChild(start, Parts::StartButton));
    stack.ui.Step(60);
    EXPECT_EQ(controller->PopupSource(), "bp_start");
    // Names() lists the whole stack, so equality also proves that the start popup has closed and
    // not just been covered.
    EXPECT_EQ(stack.Names(), Names::Screen);
    auto& screen = *stack.catalog->LoadPopup(Names::Screen)->ObjectInScene.get();
    Click(*PurchaseChild(screen, Parts::Info));
    stack.ui.Step(30);
    EXPECT_EQ(stack.Names(), std::string(Names::Screen) + " " + Names::InfoPopup) << "over the screen";
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "sound BattlePassSounds/BattlePassInfo"), sounds.end());
}

}  // namespace velmora_test
