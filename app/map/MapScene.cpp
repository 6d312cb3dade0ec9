#include "app/map/MapScene.h"

#include <string>

#include "app/map/MapLevelEntry.h"
#include "app/map/MapSceneInstallers.h"
#include "app/mapmenu/MapMenu.h"
#include "app/screens/ScreenParts.h"
#include "decoration/loader/ConceptLoader.h"
#include "decoration/loader/MetaInstaller.h"
#include "decoration/metaui/ConceptMetaUI.h"
#include "decoration/progress/ConceptDataModel.h"
#include "decoration/progress/ConceptProgressPorts.h"
#include "decoration/scene/RoomStepsInstaller.h"
#include "economy/flights/InOutAssets.h"
#include "economy/flights/InOutController.h"
#include "economy/flights/InOutScreenAssets.h"
#include "economy/flights/InOutTargets.h"
#include "economy/lives/LifeController.h"
#include "economy/lives/LifeScreens.h"
#include "economy/lives/LifeShopRows.h"
#include "features/challenges/challenge/C7L1DMap.h"
#include "features/live_events/battle_pass/BattlePassController.h"
#include "features/live_events/battle_pass/BattlePassIAPSuccessPopupHandler.h"
#include "features/live_events/battle_pass/BattlePassInstallers.h"
#include "features/live_events/battle_pass/BattlePassMapButton.h"
#include "features/live_events/battle_pass/BattlePassMapRow.h"
#include "features/live_events/battle_pass/BattlePassPurchaseButtons.h"
#include "features/live_events/battle_pass/BattlePassScreens.h"
#include "features/live_events/battle_pass/BattlePassTutorialAnimation.h"
#include "features/live_events/daily_event/DailyEventSceneInstallers.h"
#include "features/live_events/daily_event/DailyEventSequenceController.h"
#include "features/live_events/daily_reward/DailyRewardBigRewardViews.h"
#include "features/live_events/daily_reward/DailyRewardData.h"
#include "features/live_events/daily_reward/DailyRewardPopup.h"
#include "features/live_events/endless_treasure/EndlessTreasureMapRow.h"
#include "features/live_events/endless_treasure/EndlessTreasureSystemController.h"
#include "features/live_events/level_results/LevelResultDataModel.h"
#include "features/live_events/piggy_bank/PiggyBankController.h"
#include "features/live_events/piggy_bank/PiggyBankMapRow.h"
#include "features/live_events/piggy_bank/PiggyBankSequenceControllerNew.h"
#include "features/live_events/win_streak/WinStreakAudioController.h"
#include "features/live_events/win_streak/WinStreakMapRow.h"
#include "features/live_events/win_streak/WinStreakSequenceControllers.h"
#include "features/live_events/win_streak/WinStreakSystemController.h"
#include "features/tournaments/common/TournamentMapRow.h"
#include "features/tournaments/one_day/TE1DMapRow.h"
#include "foundation/analytics/IAnalyticsEvent.h"
#include "foundation/audio/AudioController.h"
#include "foundation/common/CoroutineRunner.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/downloads/AssetDownloadUtil.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/scenes/SceneNames.h"
#include "foundation/signals/DataCarrierIds.h"
#include "foundation/signals/GameSignals.h"
#include "gameplay/loop/ads/RewardedAdsServices.h"
#include "map/dialogue/DialogueDatabase.h"
#include "map/dialogue/DialogueInstaller.h"
#include "map/dialogue/DialogueScreen.h"
#include "map/dialogue/DialogueSequenceElement.h"
#include "map/menu/MapPages.h"
#include "map/scene/MapLoadingScreen.h"
#include "map/sequence/MapButtonSteps.h"
#include "map/sequence/MapSequenceController.h"
#include "map/sequence/MapSequenceInstaller.h"
#include "map/sequence/MapUIManagerInstaller.h"
#include "map/sequence/NewCorvUpdate.h"
#include "map/sequence/SequenceElementBase.h"
#include "map/sequence/SequenceStarters.h"
#include "map/tutorials/TutorialControllerInstaller.h"
#include "map/tutorials/TutorialControllers.h"
#include "map/tutorials/TutorialDataModel.h"
#include "map/tutorials/containers/TutorialsContainerLoaderInstaller.h"
#include "map/tutorials/containers/TutorialsContainers.h"
#include "offers/banners/BannerCarouselPages.h"
#include "offers/banners/BannerViews.h"
#include "offers/banners/BannersSystemController.h"
#include "offers/banners/IBattlePassBannerPage.h"
#include "offers/campaign_popup/RemoveAdsCampaignPopup.h"
#include "offers/cross_promo/CrossPromoViews.h"
#include "offers/system/OfferSystemInstaller.h"
#include "offers/welcome_pack/WelcomePackInstaller.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UICanvas.h"
#include "platform/canvas/UIText.h"
#include "platform/content/ContentStore.h"
#include "platform/content/ContentSystem.h"
#include "platform/di/SignalBus.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "store/IAPStore.h"
#include "store/campaigns/CampaignMapRows.h"
#include "store/campaigns/RemoveAdsRows.h"
#include "store/screen/InAppStoreScreen.h"
#include "store/shop_rewards/ShopRewardsRows.h"
#include "store/shop_rewards/ShopRewardsTutorialPopups.h"
#include "ui/buttons/AbstractButtonListener.h"
#include "ui/groups/UIAndWorldCameraPosExchanger.h"
#include "ui/popovers/PopoverProvider.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"
#include "ui/texts/FloatingText.h"
#include "ui/timers/ConsumableTimers.h"

namespace velmora::app {

namespace {

using ombrix::map::MapRows;
namespace flights = ombrix::economy::flights;
namespace sequence = ombrix::map::sequence;
using ombrix::ui::timers::UIPlayerData;

constexpr platform::Color TopBarColor{0.12f, 0.1f, 0.18f, 0.85f};
// The counters' pictures: the star, the coin and the heart that fly to them.
constexpr const char* StarIcon = "FlightStar";
constexpr const char* CoinIcon = "FlightCoin";
constexpr const char* LifeIcon = "Life";
constexpr const char* UnlimitedLifeIcon = "UnlimitedLife";
constexpr float CounterFontSize = 30.0f;
constexpr float IconSize = 48.0f;
// Under the life shop's panel, in canvas units from the screen's centre.
constexpr platform::Vector2 LifeBannerUnderLifeShop{0.0f, -380.0f};

platform::UIText& CounterText(platform::GameObject& parent, const std::string& name) {
    auto& object = parent.createChild(name + "Text");
    AnchorScreenPart(object, {0.35f, 0.0f}, {1.0f, 1.0f});
    auto& text = object.addComponent<platform::UIText>();
    text.fontSize = CounterFontSize;
    text.setColor(platform::Color::white());
    return text;
}

platform::GameObject& CounterIcon(platform::GameObject& parent, const std::string& name, const char* sprite) {
    auto& icon = ScreenPart(parent, name + "Icon", {-60.0f, 0.0f}, {IconSize, IconSize});
    icon.addComponent<platform::Image>().sprite = platform::Sprite{sprite};
    return icon;
}

// A third of the bar, from `left` to `right` of its width.
platform::GameObject& BarSlot(MapRows& rows, const char* name, float left, float right) {
    auto& slot = rows.scene.createGameObject(name, rows.bar);
    AnchorScreenPart(slot, {left, 0.1f}, {right, 0.9f});
    return slot;
}

void TopBarRow(MapRows& rows) {
    auto& canvas = rows.scene.createGameObject("MapTopBarCanvas");
    canvas.addComponent<platform::RectTransform>();
    canvas.addComponent<platform::UICanvas>().sortingOrder = MapScene::TopBarSortingOrder;
    rows.canvas = &canvas;
    auto& bar = rows.scene.createGameObject(MapScene::TopBarName, &canvas);
    AnchorScreenPart(bar, {0.0f, 1.0f - MapScene::TopBarShare}, {1.0f, 1.0f});
    bar.addComponent<platform::Image>().setColor(TopBarColor);
    rows.bar = &bar;
}

// A counter of the interface's copy with its icon, on which its flying items land.
template <class Counter, class Target, class SetText>
Target& CurrencyCounter(MapRows& rows, const char* name, float left, float right, const char* sprite, SetText setText) {
    auto& slot = BarSlot(rows, name, left, right);
    slot.setActive(false);
    auto& icon = CounterIcon(slot, name, sprite);
    auto& text = CounterText(slot, name);
    auto& counter = slot.addComponent<Counter>();
    counter.countText = &text;
    counter.icon = icon.getComponent<platform::Image>();
    counter.Construct(rows.uiCopy);
    auto& target = icon.addComponent<Target>();
    setText(target, text);
    target.Construct(rows.uiCopy);
    slot.setActive(true);
    return target;
}

// The stars on the left, the lives in the middle, the coins on the right. Each counter's icon is
// where its flying items land.
void CountersRow(MapRows& rows, flights::InOutMapTargetReferenceHolder& holder) {
    auto& starTarget = CurrencyCounter<flights::StarTopBarUI, flights::MetaCurenncyInOutTarget>(
        rows, MapScene::StarCounterName, 0.02f, 0.32f, StarIcon,
        [](flights::MetaCurenncyInOutTarget& target, platform::UIText& text) { target.starCountText = &text; });
    holder.metaCurrencyInOutTarget = &starTarget;
    auto& coinTarget = CurrencyCounter<flights::CoinTopBarUI, flights::CurrencyInOutTarget>(
        rows, MapScene::CoinCounterName, 0.68f, 0.98f, CoinIcon,
        [](flights::CurrencyInOutTarget& target, platform::UIText& text) { target.coinCountText = &text; });
    holder.currencyInOutTarget = &coinTarget;

    auto& lives = BarSlot(rows, MapScene::LivesName, 0.36f, 0.64f);
    lives.setActive(false);
    auto& lifeIcon = CounterIcon(lives, MapScene::LivesName, LifeIcon);
    auto& lifeText = lifeIcon.createChild("Count");
    AnchorScreenPart(lifeText, {0.0f, 0.0f}, {1.0f, 1.0f});
    auto& lifeCount = lifeText.addComponent<platform::UIText>();
    lifeCount.fontSize = CounterFontSize;
    lifeCount.setColor(platform::Color::white());
    auto& timerText = lives.createChild(MapScene::LivesTimerName);
    AnchorScreenPart(timerText, {0.35f, 0.0f}, {1.0f, 1.0f});
    auto& timerLabel = timerText.addComponent<platform::UIText>();
    timerLabel.fontSize = CounterFontSize;
    timerLabel.setColor(platform::Color::white());
    const auto persistent = rows.project.tryResolve<ombrix::data::PlayerData>();
    const auto lifeController = rows.project.tryResolve<ombrix::economy::lives::LifeController>();
    auto& timer = timerText.addComponent<ombrix::ui::timers::EnergyTimer>();
    timer._timerText = &timerLabel;
    // "Full" at the limit is a localized text, and the game ships no localization table yet: the
    // label shows the count then.
    timer._canBeFull = false;
    timer.ConsumableTimerBase::Construct(rows.uiCopy);
    timer.Construct(persistent, rows.project.tryResolve<ombrix::ui::timers::ILifeCooldownSource>());
    auto& widget = lives.addComponent<ombrix::economy::lives::LifeTopBarUI>();
    widget.lifeImage = lifeIcon.getComponent<platform::Image>();
    widget.singleLifeIcon = platform::Sprite{LifeIcon};
    widget.unlimitedLifeIcon = platform::Sprite{UnlimitedLifeIcon};
    widget.lifeCountText = &lifeCount;
    widget._energyTimer = &timer;
    widget.Construct(lifeController, rows.uiCopy->playerData);
    holder.energyInOutTarget = &lifeIcon.addComponent<flights::EnergyInOutTarget>();
    lives.setActive(true);
}

// The flights' holder over the whole screen, above the bar so its items draw over the counters;
// the post-level flights start from the middle of the map.
flights::InOutMapTargetReferenceHolder& TargetHolderRow(MapRows& rows) {
    auto& object = rows.scene.createGameObject(MapScene::TargetHolderName, rows.canvas);
    AnchorScreenPart(object, {0.0f, 0.0f}, {1.0f, 1.0f});
    auto& holder = object.addComponent<flights::InOutMapTargetReferenceHolder>();
    holder.inoutParent = &object.transform();
    auto& start = object.createChild(MapScene::CurrencyStartName);
    AnchorScreenPart(start, {0.5f, 0.5f}, {0.5f, 0.5f});
    holder.mapCurrencyInOutStartPosition = &start.transform();
    rows.sceneContainer.bindInstance(
        std::shared_ptr<flights::InOutMapTargetReferenceHolder>(std::shared_ptr<void>{}, &holder));
    return holder;
}

// The map's one bundle of flight references, flying on the holder's own runner.
void InOutReferencesRow(MapRows& rows, flights::InOutMapTargetReferenceHolder& holder) {
    auto& runner = holder.gameObject().addComponent<ombrix::utilities::common::CoroutineRunner>();
    auto references = std::make_shared<flights::InOutControllerReferences>();
    references->PlayerData = rows.project.tryResolve<ombrix::data::PlayerData>();
    references->UIPlayerData = rows.uiCopy;
    references->InOutReferenceHolder = &holder;
    references->CoroutineRunner = &runner;
    references->SignalBus = rows.project.resolve<platform::SignalBus>();
    references->Instantiator = flights::MakeInOutInstantiator(
        rows.scene, {rows.project.tryResolve<ombrix::audio::AudioController>(), &holder, nullptr, nullptr});
    rows.sceneContainer.bindInstance(references);
}

// The map's tutorials come from the schedule through the meta controller, which the map's
// tutorial steps ask.
void TutorialControllerRow(MapRows& rows) {
    namespace tut = ombrix::map::tutorials;
    auto& controller =
        rows.scene.createGameObject("MetaTutorialController").addComponent<tut::MetaTutorialController>();
    tut::TutorialControllerInstaller(controller).InstallBindings(rows.sceneContainer);
    controller.Construct(
        rows.project.tryResolve<ombrix::data::CoreDataModel>(), rows.project.tryResolve<tut::TutorialDataModel>(),
        rows.sceneContainer.resolve<tut::TutorialReferences>(),
        rows.project.tryResolve<tut::TutorialsContainerRemoteInitializer>(),
        rows.project.tryResolve<tut::TutorialsContainerBase>(tut::TutorialsContainerLoaderInstaller::MetaId));
}

// The map UI's three button switches, scene objects of the map that the container injects; the
// two that lock and free the map's buttons hold the buttons of the map's canvas.
void MapUIRow(MapRows& rows) {
    auto& manager = rows.scene.createGameObject("MapUIManager");
    auto& deactivator = manager.createChild("MapButtonDeactivator").addComponent<sequence::MapButtonDeactivator>();
    auto& activator = manager.createChild("MapButtonsActivator").addComponent<sequence::MapButtonsActivator>();
    auto& levelButton = manager.createChild("LevelButtonActivator").addComponent<sequence::LevelButtonActivator>();
    if (auto* mapCanvas = rows.scene.find(MapLevelEntry::CanvasName))
        for (auto* button : mapCanvas->getComponentsInChildren<ombrix::ui::AbstractButtonListener>(true)) {
            deactivator.mapButtons.emplace_back(button);
            activator.mapButtons.emplace_back(button);
        }
    sequence::MapUIManagerInstaller(&deactivator, &activator, &levelButton).InstallBindings(rows.sceneContainer);
    rows.buttonsActivator = &activator;
    rows.buttonDeactivator = &deactivator;
}

// The run's flight style is the run's one default flight asset, made at the first visit.
// The screen styles (claim, successive, chest) are made with it, over its visuals.
std::shared_ptr<flights::InOutAssets> FlightAssets(platform::DiContainer& project) {
    auto assets = project.tryResolve<flights::InOutAssets>();
    if (!assets) {
        assets = std::make_shared<flights::InOutAssets>();
        project.bindInstance(assets);
    }
    if (!project.hasBinding<flights::InOutScreenAssets>())
        project.bindInstance(std::make_shared<flights::InOutScreenAssets>(*assets));
    return assets;
}

// The dialogues: the shipped database and its checker in the map's container, the room's key
// from the saved progress unless the decoration game binds its loaded room, "Screen_Dialogue" in
// the map's catalogue, and the dialogue step for the room's dialogue-and-reward list.
void DialogueRow(MapRows& rows) {
    namespace dlg = ombrix::map::dialogue;
    const auto shipped = platform::ContentStore::shipped();
    dlg::DialogueInstaller(shipped ? dlg::DialogueDatabase::Read(*shipped) : nullptr)
        .InstallBindings(rows.sceneContainer);
    if (!rows.sceneContainer.hasBinding<dlg::IDialogueRoom>())
        rows.sceneContainer.bindInstance<dlg::IDialogueRoom>(
            std::make_shared<ombrix::decoration::ConceptProgressDialogueRoom>(
                rows.project.tryResolve<ombrix::decoration::ConceptDataModel>()));
    const auto popups = rows.sceneContainer.tryResolve<ombrix::ui::popups::PopupManager>();
    // The map's stack builds its windows through the application's container, which does not
    // reach the map's: the template carries the screen's services.
    const dlg::DialogueScreenServices services{rows.sceneContainer.resolve<dlg::DialogueDatabase>(),
                                               rows.sceneContainer.resolve<dlg::IDialogueRoom>(), popups,
                                               rows.project.tryResolve<ombrix::data::CoreDataModel>()};
    if (const auto catalog = rows.sceneContainer.tryResolve<ombrix::ui::popups::PopupCatalog>())
        catalog->Add(dlg::MakeDialogueScreen(&services));
    auto& object = rows.scene.createGameObject(MapScene::DialogueStepName);
    object.addComponent<dlg::DialogueSequenceElement>().Construct(
        rows.sceneContainer.resolve<dlg::DialogueChecker>(), popups, rows.sceneContainer.resolve<dlg::IDialogueRoom>());
    object.addComponent<sequence::SequenceElementBase>();
}

// The update announcement: its popup in the map's catalogue and its step for the older lists.
void UpdateAnnouncementRow(MapRows& rows) {
    const auto popups = rows.sceneContainer.tryResolve<ombrix::ui::popups::PopupManager>();
    if (const auto catalog = rows.sceneContainer.tryResolve<ombrix::ui::popups::PopupCatalog>())
        catalog->Add(sequence::MakeNewCorvUpdatePopup(popups));
    auto& object = rows.scene.createGameObject(MapScene::UpdateAnnouncementStepName);
    object.addComponent<sequence::NewCorvUpdateSequenceController>().Construct(
        rows.project.tryResolve<ombrix::data::CoreDataModel>(), popups);
    object.addComponent<sequence::SequenceElementBase>();
}

// What the pass's screens use in the map: the rules, the stack and popovers of the map, the
// run's float flight for the rows' claims and its default flight for the bank, the purchase
// follow-up (made now, so it hears the store from the scene's start).
ombrix::features::liveevents::BattlePassScreenServices BattlePassScreenServicesOf(
    MapRows& rows, const std::shared_ptr<flights::InOutControllerReferences>& references,
    const std::shared_ptr<ombrix::ui::popups::PopupManager>& popups) {
    namespace live = ombrix::features::liveevents;
    const auto flightAssets = FlightAssets(rows.project);
    live::BattlePassScreenServices screens;
    screens.battlePassController = rows.project.tryResolve<live::BattlePassController>();
    screens.battlePassDataModel = rows.project.tryResolve<live::BattlePassDataModel>();
    screens.battlePassConfig = rows.project.tryResolve<live::BattlePassConfig>();
    screens.audioController = rows.project.tryResolve<ombrix::audio::AudioController>();
    screens.popupManager = popups;
    screens.popoverProvider = rows.sceneContainer.tryResolve<ombrix::ui::popovers::PopoverProvider>();
    screens.inOutControllerReferences = references;
    screens.floatInOutController = flightAssets->Float();
    screens.bankInOutController = flightAssets->Default();
    screens.uiHelper = flightAssets->Visuals();
    screens.signalBus = rows.project.resolve<platform::SignalBus>();
    screens.iapController = rows.project.tryResolve<ombrix::store::IAPStore>();
    screens.successHandler = rows.sceneContainer.tryResolve<live::BattlePassIAPSuccessPopupHandler>();
    screens.coroutineRunner = references->CoroutineRunner.get();
    return screens;
}

// The battle pass: its button on the map's canvas beside the level button, its screens and the
// frames of its other popups, the follow-up of its purchase, and its map step over the button.
void BattlePassRow(MapRows& rows) {
    namespace live = ombrix::features::liveevents;
    const auto controller = rows.project.tryResolve<live::BattlePassController>();
    auto* canvas = rows.scene.find(MapLevelEntry::CanvasName);
    const auto references = rows.sceneContainer.tryResolve<flights::InOutControllerReferences>();
    if (!controller || !canvas || !references || !references->CoroutineRunner) return;
    const auto popups = rows.sceneContainer.tryResolve<ombrix::ui::popups::PopupManager>();
    const live::BattlePassMapServices services{controller,
                                               rows.project.tryResolve<live::BattlePassDataModel>(),
                                               rows.project.tryResolve<ombrix::data::DataCarrier<int32_t>>(
                                                   ombrix::signals::DataCarrierIds::GameWinBattlePassRewardId),
                                               rows.project.tryResolve<ombrix::audio::AudioController>(),
                                               popups,
                                               rows.project.resolve<platform::SignalBus>()};
    auto& button = live::BuildBattlePassMapButton(*canvas, services);
    if (auto* target = button.gameObject().getComponent<live::BattlePassMapButtonTargetProvider>())
        live::BattlePassMapButtonTargetProviderInstaller(*target).InstallBindings(rows.sceneContainer);
    live::BattlePassIAPHandlerInstaller(*references->CoroutineRunner).InstallBindings(rows.sceneContainer);
    if (const auto catalog = rows.sceneContainer.tryResolve<ombrix::ui::popups::PopupCatalog>()) {
        live::AddBattlePassPopupFrames(*catalog, *canvas, popups);
        live::AddBattlePassScreens(*catalog, BattlePassScreenServicesOf(rows, references, popups));
    }
    rows.sceneContainer.bindInstance(live::MakeBattlePassMapStep(services, button), live::BattlePassSequenceStepName);
}

// The battle pass tutorial's last window, once the map's tutorial controller is bound: it tells
// where the pass's button waits.
void BattlePassTutorialRow(MapRows& rows) {
    namespace live = ombrix::features::liveevents;
    const auto catalog = rows.sceneContainer.tryResolve<ombrix::ui::popups::PopupCatalog>();
    const auto target = rows.sceneContainer.tryResolve<live::BattlePassMapButtonTargetProvider>();
    const auto tutorials = rows.sceneContainer.tryResolve<ombrix::map::tutorials::IGetCurrentTutorial>();
    if (catalog && target && tutorials) live::AddBattlePassTutorialPopup(*catalog, target, tutorials);
}

// The piggy bank: its button below the battle pass's, its popup and info screen, and its map step
// over the button. The popup's coins fly to the coin counter like a won level's.
void PiggyBankRow(MapRows& rows) {
    namespace live = ombrix::features::liveevents;
    const auto controller = rows.project.tryResolve<live::PiggyBankController>();
    auto* canvas = rows.scene.find(MapLevelEntry::CanvasName);
    const auto popups = rows.sceneContainer.tryResolve<ombrix::ui::popups::PopupManager>();
    if (!controller || !canvas || !popups) return;
    live::PiggyBankMapServices services;
    services.popup.controller = controller;
    services.popup.model = rows.project.tryResolve<live::PiggyBankDataModel>();
    services.popup.store = rows.project.tryResolve<ombrix::store::IAPStore>();
    services.popup.audio = rows.project.tryResolve<ombrix::audio::AudioController>();
    services.popup.popups = popups;
    services.popup.coinFlight = FlightAssets(rows.project)->Default();
    services.popup.flightReferences = rows.sceneContainer.tryResolve<flights::InOutControllerReferences>();
    services.popup.uiPlayerData = rows.uiCopy->playerData;
    if (auto* layer = popups->PopupParent()) {
        auto settings = std::make_shared<ombrix::ui::texts::FloatingTextSettings>();
        std::shared_ptr<platform::GameObject> label = platform::GameObject::createDetached("PiggyBankFlyText");
        ombrix::ui::PlaceScreenPart(*label, {0.0f, -40.0f}, {420.0f, 60.0f});
        ombrix::ui::ScreenLabel(*label, "", 24.0f, ombrix::ui::palette::TitleInk);
        label->addComponent<ombrix::ui::texts::FloatingTextUI>();
        settings->text = label;
        settings->moveDistance = 60.0f;
        services.popup.texts =
            std::make_shared<ombrix::ui::texts::FloatingTextProvider>(settings, *layer, rows.project);
    }
    services.gameWinPiggyBankReward = rows.project.tryResolve<ombrix::data::DataCarrier<int32_t>>(
        ombrix::signals::DataCarrierIds::GameWinPiggyBankRewardId);
    services.signalBus = rows.project.resolve<platform::SignalBus>();
    auto& button = live::BuildPiggyBankMapButton(*canvas, services);
    if (const auto catalog = rows.sceneContainer.tryResolve<ombrix::ui::popups::PopupCatalog>())
        live::AddPiggyBankPopup(*catalog, *canvas, services.popup);
    rows.sceneContainer.bindInstance(live::MakePiggyBankMapStep(services, button),
                                     live::PiggyBankSequenceControllerNew::StepName);
}

// The win streak: its button on the map's canvas, its screens in the map's catalogue, and its
// two steps of the button group under their step names.
void WinStreakRow(MapRows& rows) {
    namespace live = ombrix::features::liveevents;
    const auto controller = rows.project.tryResolve<live::WinStreakSystemController>();
    auto* canvas = rows.scene.find(MapLevelEntry::CanvasName);
    const auto references = rows.sceneContainer.tryResolve<flights::InOutControllerReferences>();
    if (!controller || !canvas || !references) return;
    const auto popups = rows.sceneContainer.tryResolve<ombrix::ui::popups::PopupManager>();
    const auto flightAssets = FlightAssets(rows.project);
    live::WinStreakScreenServices services;
    services.winStreakSystemController = controller;
    services.winStreakAudioController = rows.project.tryResolve<live::WinStreakAudioController>();
    services.audioController = rows.project.tryResolve<ombrix::audio::AudioController>();
    services.popupManager = popups;
    services.popoverProvider = rows.sceneContainer.tryResolve<ombrix::ui::popovers::PopoverProvider>();
    services.inOutControllerReferences = references;
    services.floatInOutController = flightAssets->Float();
    services.uiHelper = flightAssets->Visuals();
    services.coroutineRunner = references->CoroutineRunner.get();
    const auto catalog = rows.sceneContainer.tryResolve<ombrix::ui::popups::PopupCatalog>();
    const auto parts = live::BuildWinStreakMapParts(*canvas, catalog.get(), services,
                                                    rows.project.tryResolve<live::LevelResultDataModel>(),
                                                    rows.project.resolve<platform::SignalBus>());
    rows.sceneContainer.bindInstance(parts.steps.map, live::WinStreakMapSequenceControllerNew::StepName);
    rows.sceneContainer.bindInstance(parts.steps.session, live::WinStreakSessionSequenceControllerNew::StepName);
}

// The endless treasure: its button below the piggy bank's, its two chain popups, and its two map
// steps under their names. A rewarded step shows its ads through the shared watch-ad button.
void EndlessTreasureRow(MapRows& rows) {
    namespace live = ombrix::features::liveevents;
    const auto controller = rows.project.tryResolve<live::EndlessTreasureSystemController>();
    auto* canvas = rows.scene.find(MapLevelEntry::CanvasName);
    const auto popups = rows.sceneContainer.tryResolve<ombrix::ui::popups::PopupManager>();
    const auto catalog = rows.sceneContainer.tryResolve<ombrix::ui::popups::PopupCatalog>();
    if (!controller || !canvas || !popups || !catalog) return;
    live::EndlessTreasureViewServices services;
    services.buttons.systemController = controller;
    services.buttons.playerData = rows.project.tryResolve<ombrix::data::PlayerData>();
    services.buttons.signalBus = rows.project.resolve<platform::SignalBus>();
    services.buttons.audio = rows.project.tryResolve<ombrix::audio::AudioController>();
    services.buttons.store = rows.project.tryResolve<ombrix::store::IAPStore>();
    services.buttons.popups = popups;
    const auto connection = rows.project.tryResolve<ombrix::utilities::connectivity::INetworkConnectionChecker>();
    services.buttons.connection = connection;
    services.buttons.rewardedButton = std::make_shared<ombrix::gameplay::loop::AdsRewardedButtonController>(
        rows.project.tryResolve<ombrix::gameplay::loop::AdsController>(), nullptr,
        platform::Ref<platform::Transform>(&canvas->transform()), connection);
    if (auto* layer = popups->PopupParent()) {
        auto settings = std::make_shared<ombrix::ui::texts::FloatingTextSettings>();
        std::shared_ptr<platform::GameObject> label = platform::GameObject::createDetached("EndlessTreasureFlyText");
        ombrix::ui::PlaceScreenPart(*label, {0.0f, -40.0f}, {420.0f, 60.0f});
        ombrix::ui::ScreenLabel(*label, "", 24.0f, ombrix::ui::palette::TitleInk);
        label->addComponent<ombrix::ui::texts::FloatingTextUI>();
        settings->text = label;
        settings->moveDistance = 60.0f;
        services.buttons.texts =
            std::make_shared<ombrix::ui::texts::FloatingTextProvider>(settings, *layer, rows.project);
    }
    services.durations = std::make_shared<live::EndlessTreasureShiftAnimationDurationHelper>();
    const auto flightAssets = FlightAssets(rows.project);
    services.rewards.visuals = flightAssets->Visuals();
    services.rewards.floatInOutController = flightAssets->Float();
    services.rewards.references = rows.sceneContainer.tryResolve<flights::InOutControllerReferences>();
    services.rewards.popovers = rows.sceneContainer.tryResolve<ombrix::ui::popovers::PopoverProvider>();
    services.rewards.uiPlayerData =
        rows.project.tryResolve<ombrix::data::PlayerData>(ombrix::data::PlayerData::UIPlayerDataId);
    services.rewards.chests = live::ShippedEndlessTreasureChests();
    live::BuildEndlessTreasureMapRow(*canvas, *catalog, rows.sceneContainer, services);
}

// The decoration tutorial of the map's session step is the meta container's "Decoration".
std::shared_ptr<ombrix::map::tutorials::TutorialAbstract> DecorationTutorial(MapRows& rows) {
    namespace tut = ombrix::map::tutorials;
    std::shared_ptr<tut::TutorialAbstract> tutorial;
    if (const auto meta =
            rows.project.tryResolve<tut::TutorialsContainerBase>(tut::TutorialsContainerLoaderInstaller::MetaId))
        meta->TryGetTutorial(sequence::ConceptSequenceStarter::DecorationTutorialName, tutorial);
    return tutorial;
}

// The daily reward's popup and its step of the list "Session", bound before the map's steps are.
void DailyRewardRow(MapRows& rows) {
    const auto assets = FlightAssets(rows.project);
    const auto screens = rows.project.resolve<flights::InOutScreenAssets>();
    namespace dr = ombrix::features::liveevents::dailyreward;
    // Its chest jumps in from the reward's place on the track, with a chest per place.
    const auto chest = dr::DailyRewardChestInOutController::FromScreens(*screens, assets->Visuals(),
                                                                        dr::DailyRewardData::BigRewardPlaces);
    dr::DailyRewardMapInstaller(assets->Float(), chest, assets->Visuals()).InstallBindings(rows.sceneContainer);
}

// The map's own installers: the daily event's step of the older lists (a scene object no shipped
// list runs, beside the newer step the lists use), the scene's data assets that take services
// (none ship) and the event interfaces (declared on the game's bus).
void MapSceneOwnRow(MapRows& rows) {
    auto& object = rows.scene.createGameObject("DailyEventSequenceController");
    object.addComponent<sequence::SequenceElementBase>();
    auto& dailyEvent = object.addComponent<ombrix::features::liveevents::DailyEventSequenceController>();
    MapSequenceElementInstaller(dailyEvent).InstallBindings(rows.sceneContainer);
    MetaSceneScriptableObjectsInstaller({}).InstallBindings(rows.sceneContainer);
    MetaSceneEventInterfacesInstaller().InstallBindings(rows.sceneContainer);
}

void SequenceRow(MapRows& rows) {
    sequence::SequenceManagerInstaller(rows.tasks).InstallBindings(rows.sceneContainer);
    sequence::MapSequenceInstaller(rows.tasks, FlightAssets(rows.project)->Default(), DecorationTutorial(rows))
        .InstallBindings(rows.sceneContainer);
    sequence::MapSequenceFreezeMiddleManInstaller(rows.tasks).InstallBindings(rows.sceneContainer);
    // The level button is locked while the run has something to show.
    const auto controller = rows.sceneContainer.resolve<sequence::MapSequenceController>();
    for (size_t i = 0; i < rows.scene.rootCount(); ++i)
        for (auto* button : rows.scene.root(i).getComponentsInChildren<platform::Button>(true))
            if (button->gameObject().name() == MapLevelEntry::PlayButtonName)
                button->gameObject().addComponent<sequence::MapButtonEffectedBySequence>().Construct(*controller);
    // The boot's checker activates the map without the scene loader, which then reports no load:
    // the run starts here as after a load with no scene before it, the flyer group first.
    const auto loader = rows.project.tryResolve<ombrix::systems::SceneLoader>();
    if (loader && loader->IsLoading()) return;
    const ombrix::systems::SceneLoadEventArgs fromBoot("", ombrix::systems::SceneNames::Map);
    rows.sceneContainer.resolve<sequence::FeaturesWithFlyerSequenceController>()->OnSceneLoaded(fromBoot);
    controller->OnSceneLoaded(fromBoot);
}

// The current room in the world behind the map's interface, with the decoration's scene rows;
// its first-placement particles fly to the star counter.
void ConceptRow(MapRows& rows, flights::InOutMapTargetReferenceHolder& holder) {
    namespace deco = ombrix::decoration;
    const auto exchanger = rows.sceneContainer.tryResolve<ombrix::ui::UIAndWorldCameraPosExchanger>();
    auto* camera = exchanger ? exchanger->GetMainCamera() : nullptr;
    auto& loader = rows.scene.createGameObject(deco::ConceptLoader::ObjectName).addComponent<deco::ConceptLoader>();
    auto* starTarget = holder.metaCurrencyInOutTarget.get();
    auto target =
        std::make_shared<deco::ConceptQuestParticleTargetProvider>(starTarget ? &starTarget->transform() : nullptr);
    deco::MetaInstaller(rows.project, loader, target, camera, rows.tasks).InstallBindings(rows.sceneContainer);
    const auto assets = deco::MetaInstaller::AssetLoaderOf(rows.project, rows.tasks);
    const auto catalogue = rows.project.tryResolve<deco::ConceptReferenceHolder>();
    const auto model = rows.project.tryResolve<deco::ConceptDataModel>();
    const auto content = rows.project.tryResolve<platform::ContentSystem>();
    // A run without the decoration's models or content shows no room.
    if (!assets || !catalogue || !model || !content) return;
    deco::ConceptLoaderServices services;
    services.conceptReferenceHolder = catalogue;
    services.playerData = rows.project.tryResolve<ombrix::data::PlayerData>();
    services.uiPlayerData = rows.uiCopy->playerData;
    services.conceptDataModel = model;
    services.coreDataModel = rows.project.tryResolve<ombrix::data::CoreDataModel>();
    services.conceptAssetLoader = assets;
    auto* bus = rows.project.resolve<platform::SignalBus>().get();
    services.signalBus = bus;
    services.appsFlyerAnalytics = rows.project.tryResolve<ombrix::systems::analytics::analyticsevent::IAnalyticsEvent>(
        ombrix::systems::analytics::analyticsevent::AppsFlyerAnalyticsEventId);
    services.roomServices.audioController = rows.project.tryResolve<ombrix::audio::AudioController>();
    services.roomServices.targetProvider = target;
    services.roomServices.cameraPosExchanger = exchanger;
    services.roomServices.tutorialDataModel = rows.project.tryResolve<ombrix::map::tutorials::TutorialDataModel>();
    services.roomServices.roomOnScreen = &loader;
    services.locallyAvailable = [content](const std::string& key) {
        return ombrix::utilities::assets::AssetDownloadUtil::GetAssetAvailability(*content, key) ==
               ombrix::utilities::assets::AssetAvailability::LocallyAvailable;
    };
    loader.Construct(std::move(services));
    // While an item's variation is chosen the map's buttons and pages are locked.
    auto& blocker = loader.gameObject().addComponent<deco::ConceptInteractionBlocker>();
    blocker.Construct(rows.buttonsActivator, rows.buttonDeactivator, bus);
    // The meta UI's slides, whose members are the map's own elements (none yet).
    auto& slides = loader.gameObject().addComponent<deco::ConceptSlideListedItems>();
    slides.Construct(&loader);
    rows.sceneContainer.bindInstance(std::shared_ptr<deco::ConceptSlideListedItems>(std::shared_ptr<void>{}, &slides));
    // The map's steps and starters see the same room, record and slides through their ports.
    rows.sceneContainer.bindInstance<ombrix::map::IConceptLoader>(
        std::shared_ptr<ombrix::map::IConceptLoader>(std::shared_ptr<void>{}, &loader));
    rows.sceneContainer.bindInstance<ombrix::map::IConceptDataModel>(model);
    rows.sceneContainer.bindInstance<ombrix::map::IConceptSlideListedItems>(
        std::shared_ptr<ombrix::map::IConceptSlideListedItems>(std::shared_ptr<void>{}, &slides));
    // The testers' room cheats reach the loaded room and its place in the catalogue.
    rows.sceneContainer.bindInstance<deco::ILoadedRoom>(
        std::shared_ptr<deco::ILoadedRoom>(std::shared_ptr<void>{}, &loader));
    // The map's page is the room: the page's flat colour stops painting over it (the page still
    // takes the touches that no button takes).
    if (auto* mapCanvas = rows.scene.find(MapLevelEntry::CanvasName))
        for (auto* image : mapCanvas->getComponentsInChildren<platform::Image>(true))
            if (image->gameObject().name() == MapLevelEntry::PageName)
                image->setColor(platform::Color{0.0f, 0.0f, 0.0f, 0.0f});
}

}  // namespace

void MapScene::Build(platform::Scene& scene, platform::DiContainer& project, platform::FrameTasks& tasks,
                     platform::DiContainer& sceneContainer) {
    const auto uiPlayer = project.tryResolve<ombrix::data::PlayerData>(ombrix::data::PlayerData::UIPlayerDataId);
    MapRows rows{scene, project, tasks, sceneContainer,
                 std::make_shared<UIPlayerData>(
                     UIPlayerData{uiPlayer ? uiPlayer : std::make_shared<ombrix::data::PlayerData>()})};
    rows.scene.createGameObject("MapLoadingScreen")
        .addComponent<ombrix::map::MapLoadingScreen>()
        .Construct(*project.resolve<platform::SignalBus>());
    TopBarRow(rows);
    auto& holder = TargetHolderRow(rows);
    CountersRow(rows, holder);
    InOutReferencesRow(rows, holder);
    // The store page's carousel shows the offers' and features' pages after its own; the pass's
    // page carries the pass's own tap and goes once it is bought.
    std::shared_ptr<ombrix::offers::IBattlePassBannerPage> battlePassPage;
    if (const auto references = sceneContainer.tryResolve<flights::InOutControllerReferences>();
        references && project.tryResolve<ombrix::features::liveevents::BattlePassController>())
        battlePassPage =
            std::make_shared<ombrix::features::liveevents::BattlePassCarouselPage>(BattlePassScreenServicesOf(
                rows, references, sceneContainer.tryResolve<ombrix::ui::popups::PopupManager>()));
    sceneContainer.bindInstance<ombrix::map::menu::IMapBannerPages>(
        std::make_shared<ombrix::offers::StoreCarouselPages>(
            project, sceneContainer.tryResolve<ombrix::ui::popups::PopupManager>(), battlePassPage));
    ombrix::map::menu::MapPages::Build(rows);
    if (auto* storePage = scene.find(ombrix::map::menu::MapPages::PageNames[0])) {
        const auto popups = sceneContainer.tryResolve<ombrix::ui::popups::PopupManager>();
        auto& store = ombrix::store::BuildMapStorePage(*storePage, project, popups);
        const auto shopRewards =
            ombrix::store::shoprewards::SceneShopRewardServices(project, sceneContainer, popups.get());
        if (auto* banner = store.ShopRewardsBanner.get())
            ombrix::store::shoprewards::BuildShopRewardsRow(*banner, shopRewards);
        ombrix::store::shoprewards::AddShopRewardsTutorialPopups(project, sceneContainer, shopRewards);
    }
    MapMenu::Build(scene, project, sceneContainer);
    {
        // The life shop offers the life banner under its panel.
        const auto assets = project.tryResolve<ombrix::economy::flights::InOutAssets>();
        ombrix::economy::lives::LifeShopRows(
            scene, project, sceneContainer, scene.find(LivesName),
            ombrix::offers::MakeLifeBanner(
                {project.tryResolve<ombrix::offers::BannersSystemController>(),
                 project.tryResolve<ombrix::offers::BannersDataConverter>(),
                 sceneContainer.tryResolve<ombrix::ui::popups::PopupManager>(),
                 project.tryResolve<ombrix::store::IAPStore>(), project.tryResolve<ombrix::audio::AudioController>(),
                 assets ? assets->Visuals() : nullptr},
                LifeBannerUnderLifeShop));
    }
    ombrix::store::campaigns::RewardedCampaignRows(rows);
    ombrix::store::campaigns::RemoveAdsCampaignRows(rows);
    if (const auto catalog = sceneContainer.tryResolve<ombrix::ui::popups::PopupCatalog>())
        if (auto popup = ombrix::offers::MakeRemoveAdsCampaignPopup(
                project, sceneContainer.tryResolve<ombrix::ui::popups::PopupManager>()))
            catalog->Add(std::move(popup));
    BattlePassRow(rows);
    PiggyBankRow(rows);
    WinStreakRow(rows);
    EndlessTreasureRow(rows);
    // The one-day tournament's button, start popup and map step, when its controller runs.
    if (auto* canvas = scene.find(MapLevelEntry::CanvasName))
        ombrix::features::tournaments::endless1d::BuildTE1DMapParts(*canvas, project, sceneContainer);
    // The fifteen-level and two-dimensional tournaments' buttons, popups, screens and map steps.
    if (auto* canvas = scene.find(MapLevelEntry::CanvasName))
        ombrix::features::tournaments::BuildTournamentMapParts(*canvas, project, sceneContainer, tasks);
    // The seven-level challenge's button, popups, timer and post-level step.
    if (auto* canvas = scene.find(MapLevelEntry::CanvasName))
        ombrix::features::challenges::BuildC7L1DMapParts(*canvas, project, sceneContainer);
    // The daily event's step, popups and bar, before the map's buttons are gathered and its lists built.
    ombrix::features::liveevents::DailyEventMapInstaller dailyEvent(project, scene.find(MapLevelEntry::CanvasName),
                                                                    tasks);
    dailyEvent.InstallBindings(sceneContainer);
    dailyEvent.BuildMapParts(sceneContainer);
    MapUIRow(rows);
    ConceptRow(rows, holder);
    ombrix::decoration::RoomStepsInstaller(rows).InstallBindings(sceneContainer);
    TutorialControllerRow(rows);
    BattlePassTutorialRow(rows);
    DialogueRow(rows);
    UpdateAnnouncementRow(rows);
    DailyRewardRow(rows);
    // The offer steps are bound before the step list that runs them.
    if (auto* mapCanvas = scene.find(MapLevelEntry::CanvasName)) {
        ombrix::offers::OffersMapRow::Build(*mapCanvas, project, sceneContainer);
        ombrix::offers::WelcomePackMapRow::Build(*mapCanvas, project, sceneContainer);
        ombrix::offers::crosspromo::CrossPromoMapRow::Build(*mapCanvas, project, sceneContainer);
    }
    MapSceneOwnRow(rows);
    SequenceRow(rows);
    ombrix::decoration::RoomCompletionInstaller(rows).InstallBindings(sceneContainer);
}

}  // namespace velmora::app
