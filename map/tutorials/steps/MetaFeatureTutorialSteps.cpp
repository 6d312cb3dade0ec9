/*
 * Runs the map tutorials' feature steps and the handlers on their popups. A feature step narrows
 * the general bundle to the Match3 one, picks a single member from it and makes its call, so an
 * empty member costs a warning and not the tutorial. Two steps wait on bus signals instead:
 * callbacks set flags on the step asset and the routine checks them frame by frame. The
 * shop-rewards step goes through a delay, a claim and a slide, in that order. The gift button
 * copies the gift and hands it to a static routine that closes the popup before the flight starts.
 */
#include "map/tutorials/steps/MetaFeatureTutorialSteps.h"

#include <algorithm>
#include <stdexcept>

#include "economy/flights/InOutController.h"
#include "foundation/common/WaitFor.h"
#include "foundation/signals/GameSignals.h"
#include "gameplay/loop/ports/AdsController.h"
#include "map/tutorials/Match3TutorialReferences.h"
#include "map/tutorials/steps/TutorialStepRecords.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "ui/popups/PopupManager.h"
#include "ui/slider/ISliderMenuController.h"

namespace ombrix::map::tutorials {

namespace {

// The bundle as the feature steps need it; none for references of another kind.
std::shared_ptr<Match3TutorialReferences> MetaStepReferences(const std::shared_ptr<TutorialReferences>& references) {
    Match3TutorialReferences* match3 = references ? references->AsMatch3() : nullptr;
    // The aliasing constructor shares ownership with the incoming bundle while pointing at its
    // Match3 view, so holding the result keeps the whole bundle alive and no second owner is
    // created.
    return match3 ? std::shared_ptr<Match3TutorialReferences>(references, match3) : nullptr;
}

// The member the step drives, or none: logged, and the step then starts nothing.
template <class Service>
Service* MetaStepService(const std::shared_ptr<Match3TutorialReferences>& references,
                         std::shared_ptr<Service> Match3TutorialReferences::*member, const char* step) {
    // The result is a borrowed pointer that the bundle owns. Callers that pass a temporary bundle
    // pointer can still use it, because the routine's own references parameter keeps the bundle
    // alive.
    Service* service = references ? (references.get()->*member).get() : nullptr;
    if (!service)
        platform::Log::warning(std::string(step) + " | the scene binds no such feature: the step starts nothing");
    return service;
}

}  // namespace

platform::Routine TutorialStepBattlePassStart::ShowTutorialStep(std::shared_ptr<TutorialReferences> references) {
    const auto match3 = MetaStepReferences(references);
    _references = match3;
    if (auto* pass =
            MetaStepService(match3, &Match3TutorialReferences::battlePassController, "TutorialStepBattlePassStart"))
        pass->StartBattlePass();
    co_return;
}

platform::Routine TutorialStepBattlePassStartEventSequence::ShowTutorialStep(
    std::shared_ptr<TutorialReferences> references) {
    const auto match3 = MetaStepReferences(references);
    _references = match3;
    if (auto* pass = MetaStepService(match3, &Match3TutorialReferences::battlePassController,
                                     "TutorialStepBattlePassStartEventSequence")) {
        // SendOpenEvent takes no argument, so the source "bp_tutorial" is handed over only by this
        // call, which has to stay first.
        pass->StartEventSequence(Source);
        pass->SendOpenEvent();
    }
    co_return;
}

platform::Routine TutorialStepPiggyBankStart::ShowTutorialStep(std::shared_ptr<TutorialReferences> references) {
    if (auto* bank = MetaStepService(MetaStepReferences(references), &Match3TutorialReferences::PiggyBankController,
                                     "TutorialStepPiggyBankStart"))
        bank->StartPiggyBank();
    co_return;
}

platform::Routine TutorialStepSlideInAppStore::ShowTutorialStep(std::shared_ptr<TutorialReferences> references) {
    const auto match3 = MetaStepReferences(references);
    _references = match3;
    if (auto* menu =
            MetaStepService(match3, &Match3TutorialReferences::SliderMenuController, "TutorialStepSlideInAppStore"))
        menu->SlideScreen(0);
    co_return;
}

platform::Routine TutorialStepMoveMetaUIDefaultPositions::ShowTutorialStep(
    std::shared_ptr<TutorialReferences> references) {
    isTutorialStepFinished = false;
    if (auto* items =
            MetaStepService(MetaStepReferences(references), &Match3TutorialReferences::ConceptSlideListedItems,
                            "TutorialStepMoveMetaUIDefaultPositions"))
        items->ToDefaultPosition(false);
    // Set whether or not the scene binds the listed items, so a scene without them does not hold
    // the tutorial up.
    isTutorialStepFinished = true;
    while (!isTutorialStepFinished) co_yield nullptr;
}

platform::Routine TutorialStepMoveMetaUINewPositions::ShowTutorialStep(std::shared_ptr<TutorialReferences> references) {
    isTutorialStepFinished = false;
    if (auto* items =
            MetaStepService(MetaStepReferences(references), &Match3TutorialReferences::ConceptSlideListedItems,
                            "TutorialStepMoveMetaUINewPositions"))
        items->ToNewPosition(false);
    isTutorialStepFinished = true;
    while (!isTutorialStepFinished) co_yield nullptr;
}

platform::Routine TutorialStepWaitDecorationOnInspectFinished::ShowTutorialStep(
    std::shared_ptr<TutorialReferences> references) {
    using Completed = signals::IConceptEvents::QuestInspectCompleted;
    // The step asset outlives a single run, so a flag left true by an earlier inspection would end
    // this wait at once.
    isTutorialStepFinished = false;
    const auto bus = references ? references->signalBus : nullptr;
    // Declared outside the branch below because the subscription has to last through the wait
    // loop.
    platform::SignalSubscription completed;
    if (bus && bus->IsSignalDeclared<Completed>())
        completed = bus->Subscribe<Completed>([this] { isTutorialStepFinished = true; });
    else
        platform::Log::error("TutorialStepWaitDecorationOnInspectFinished | the bus carries no inspection end");
    while (!isTutorialStepFinished) co_yield nullptr;
}

platform::Routine TutorialStepSetShowStatus::ShowTutorialStep(std::shared_ptr<TutorialReferences> references) {
    // Without a bundle or a data model nothing is recorded, and the step ends all the same.
    if (references && references->TutorialDataModel) references->TutorialDataModel->ShownTutorialsAdd(tutorialName);
    co_return;
}

// Differs from the ActingTutorialStep kinds, whose close is an empty call: code that closes steps
// without knowing their kind gets a std::logic_error from this one.
void TutorialStepSetShowStatus::CloseTutorialStep() {
    throw std::logic_error("TutorialStepSetShowStatus | CloseTutorialStep is not implemented: the step never waits");
}

platform::Routine TutorialStepConceptAnimationDelay::ShowTutorialStep(std::shared_ptr<TutorialReferences>) {
    co_return;
}

// Runs inside the signal's callback while the routine is suspended. The flag is set last, so when
// the routine sees it the popup's close has been requested and the record has been written.
void TutorialStepShowShopRewardsTutorial::OnRewardClaimed() {
    // Only the first claim counts (the handler detaches itself with it).
    if (_isFirstRewardClaim) return;
    // Locked for the length of the callback only: if the scene's bundle is gone, the popup and
    // record are skipped, but the flag is still set.
    const auto references = _references.lock();
    if (references && references->popupManager) references->popupManager->ClosePopup(StepTwoPopup);
    if (references && references->TutorialDataModel) references->TutorialDataModel->ShownTutorialsAdd(ShownKey);
    _isFirstRewardClaim = true;
}

platform::Routine TutorialStepShowShopRewardsTutorial::ShowTutorialStep(
    std::shared_ptr<TutorialReferences> references) {
    using Events = signals::IShopRewardsTutorialEvent;
    // Kept as a member for OnRewardClaimed, which gets no arguments from the signal.
    _references = references;
    _isFirstRewardClaim = false;
    // Reset here too: a second walk-through in one run of the game would otherwise end before the
    // player slides back.
    _isReturnMainTab = false;
    const auto bus = references ? references->signalBus : nullptr;
    // Each signal ends one of the two waits below. With either one undeclared that wait could not
    // end, so the step gives up before it opens the popup.
    if (!bus || !bus->IsSignalDeclared<Events::TutorialRewardClaimed>() ||
        !bus->IsSignalDeclared<Events::SlideToMainTab>()) {
        platform::Log::error("TutorialStepShowShopRewardsTutorial | the bus carries no shop-rewards signals: skipped");
        co_return;
    }
    auto delay = utilities::common::WaitFor::Seconds(OpenDelay);
    co_yield delay;
    // A player who claimed the free step meanwhile has learnt what this step teaches: the claim
    // it waits for can never come from a claimed card, so it ends here with the map's buttons on.
    if (references->TutorialDataModel) {
        const auto shown = references->TutorialDataModel->ShownTutorials();
        if (std::find(shown.begin(), shown.end(), ShownKey) != shown.end()) {
            bus->TryFire(signals::IButtonActivateEvents::MapButtonActivate{});
            co_return;
        }
    }
    // No null check on references is needed from here on, since the bus was read from it and found
    // set above.
    if (references->popupManager) references->popupManager->OpenPopup(StepTwoPopup, true);
    // The routine does not yield between the record check and this subscription, so no frame
    // passes in which a claim could slip by unheard.
    platform::SignalSubscription claimed = bus->Subscribe<Events::TutorialRewardClaimed>([this] { OnRewardClaimed(); });
    while (!_isFirstRewardClaim) co_yield nullptr;
    // The claim has done its work, and the wait for the slide may last long, so further claims are
    // cut off here.
    claimed.unsubscribe();
    // Subscribed only after the claim, so a slide to the main page made earlier does not count. It
    // also comes before the map buttons are switched on, so a slide that follows from that is
    // heard.
    platform::SignalSubscription slid = bus->Subscribe<Events::SlideToMainTab>([this] { _isReturnMainTab = true; });
    bus->TryFire(signals::IButtonActivateEvents::MapButtonActivate{});
    while (!_isReturnMainTab) co_yield nullptr;
}

void ShopRewardsTutorialButton::OnClickListener() {
    // Either service may be empty and is then passed over on its own: without a menu the popup
    // still closes. The close does not wait for the slide to arrive.
    if (_sliderMenuController) _sliderMenuController->SlideScreen(screenIndex);
    if (_popupManager) _popupManager->ClosePopup(StepOnePopup);
}

void ShopRewardsTutorialStepTwoUI::start() {
    platform::RectTransform* container = _tutorialContainerRectTransform.get();
    if (!container) return;
    // Missing player data, missing consumables and a missing RemoveAds entry all end up as null,
    // which counts as owning none.
    const auto removeAds =
        _playerData && _playerData->consumableData() ? (*_playerData->consumableData())["RemoveAds"] : nullptr;
    const bool ownsNoRemoveAds = !removeAds || removeAds->amount() < 1;
    // An empty condition counts as no interstitials, so the container is then raised.
    const bool interstitialsShow = _interstitialShowCondition && _interstitialShowCondition->CanShowInterstitial();
    // With a RemoveAds amount of 0 and interstitials allowed, the container keeps its place. With
    // an amount of 1, or with interstitials not allowed, a y of 40 becomes 200.
    if (ownsNoRemoveAds && interstitialsShow) return;
    // Added to the y already there, not set as an absolute place, so a second run on the same
    // container would raise it by 320 in total.
    container->anchoredPosition.y += RaisedBy;
}

// The window's position is read now, while the popup's object exists, because the flight starts
// only after the popup has been closed. With no popup or no window the cache keeps its default
// value.
void GiftBoostersPopupClaimButton::start() {
    ui::AbstractButtonListener::start();
    if (giftBoostersPopup)
        if (platform::GameObject* window = giftBoostersPopup->ObjectInScene.get())
            _positionCache = window->transform().position();
}

void GiftBoostersPopupClaimButton::OnClickListener() {
    if (!_coroutineRunner) {
        platform::Log::error("GiftBoostersPopupClaimButton | no routine runner: the gift is not flown");
        return;
    }
    // The routine gets its own copy, so the step's configured gift is not shared with a flight
    // still under way. A button with no gift step flies an empty gift, which still closes the
    // popup and runs the button switches.
    auto gift = tutorialStepGiftConsumables && tutorialStepGiftConsumables->ToGift()
                    ? tutorialStepGiftConsumables->ToGift()->Copy()
                    : std::make_shared<data::ConsumableData>();
    _coroutineRunner->TryStartCoroutine(Claim(_popupManager, giftBoostersPopup, std::move(gift), inOutController,
                                              _inOutControllerReferences, _mapButtons, _positionCache));
}

// A static coroutine whose by-value parameters live in its frame, so the popup, gift and switches
// stay valid through the yields even if the button is destroyed with its popup.
platform::Routine GiftBoostersPopupClaimButton::Claim(
    std::shared_ptr<ui::popups::PopupManager> popupManager, std::shared_ptr<ui::popups::Popup> popup,
    std::shared_ptr<data::ConsumableData> gift, std::shared_ptr<economy::flights::InOutController> flight,
    std::shared_ptr<economy::flights::InOutControllerReferences> references, MapButtonSwitches mapButtons,
    platform::Vector3 from) {
    if (popupManager && popup) {
        auto closing = popupManager->ClosePopup(popup);
        if (closing) {
            co_yield closing;
        } else {
            // ClosePopup gave nothing to wait for, so one frame passes instead.
            co_yield nullptr;
        }
    }
    // Locked only once the wait for the close is over and before the flight is started. Either
    // switch may be an empty function, and calling one would throw std::bad_function_call, hence
    // the checks.
    if (mapButtons.DeactivateButtons) mapButtons.DeactivateButtons();
    if (!flight) {
        platform::Log::error("GiftBoostersPopupClaimButton | no flight controller: the gift is not flown");
        // No flight means no end callback, so the buttons just locked have to be freed here.
        if (mapButtons.ActivateButtons) mapButtons.ActivateButtons();
        co_return;
    }
    // The buttons come back through this callback and not at the end of the routine, which does
    // not wait for the flight.
    economy::flights::InOutController::EndAction onEnded = mapButtons.ActivateButtons;
    flight->StartInoutSequence(*gift, from, onEnded, references, "", FlightLayerOrder);
}

// A new step kind needs its own call here. Kinds with values set on the asset also pass a reader
// that names each member, as tutorialName and afterQuestDelay do; the others pass just their name.
void RegisterMetaFeatureTutorialSteps(TutorialStepKinds& kinds) {
    using records::Member;
    records::Register<TutorialStepBattlePassStart>(kinds, "TutorialStepBattlePassStart");
    records::Register<TutorialStepBattlePassStartEventSequence>(kinds, "TutorialStepBattlePassStartEventSequence");
    records::Register<TutorialStepPiggyBankStart>(kinds, "TutorialStepPiggyBankStart");
    records::Register<TutorialStepSlideInAppStore>(kinds, "TutorialStepSlideInAppStore");
    records::Register<TutorialStepMoveMetaUIDefaultPositions>(kinds, "TutorialStepMoveMetaUIDefaultPositions");
    records::Register<TutorialStepMoveMetaUINewPositions>(kinds, "TutorialStepMoveMetaUINewPositions");
    records::Register<TutorialStepWaitDecorationOnInspectFinished>(kinds,
                                                                   "TutorialStepWaitDecorationOnInspectFinished");
    records::Register<TutorialStepSetShowStatus>(
        kinds, "TutorialStepSetShowStatus",
        [](auto& step, const auto& r, auto* i) { Member(r, "tutorialName", step.tutorialName, i); });
    records::Register<TutorialStepConceptAnimationDelay>(
        kinds, "TutorialStepConceptAnimationDelay",
        [](auto& step, const auto& r, auto* i) { Member(r, "afterQuestDelay", step.afterQuestDelay, i); });
    records::Register<TutorialStepShowShopRewardsTutorial>(kinds, "TutorialStepShowShopRewardsTutorial");
}

}  // namespace ombrix::map::tutorials
