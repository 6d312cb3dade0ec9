/*
 * Turns button presses on the tournament's popups into calls on the popup manager, the tournament
 * controller and the step model. Construct hands a listener its services, and each press tests the
 * pointers it needs, so a press before Construct acts on nothing. Two paths outlast the press: the
 * play button's routine, which closes popups and then opens level play, and the finished screen's
 * claim task. Both run on their own copies of the services, because the popup holding the button
 * closes meanwhile. The two claim listeners share the model's RewardIndex and
 * CurrentProgressIndex, whose gap is the steps still to be granted.
 */
#include "features/tournaments/one_day/TE1DButtons.h"

#include <utility>

#include "features/tournaments/one_day/TE1DController.h"
#include "features/tournaments/one_day/TE1DControllers.h"
#include "features/tournaments/one_day/TE1DMapSequence.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/Transaction.h"
#include "level_entry/ports/IHardLevels.h"
#include "level_entry/ports/ILevelPlayOpener.h"
#include "platform/base/Log.h"

namespace ombrix::features::tournaments::endless1d {

void TE1DPlayButtonListener::Construct(std::shared_ptr<ui::popups::PopupManager> popupManager,
                                       std::shared_ptr<systems::levels::ILevelPlayOpener> opener,
                                       std::shared_ptr<TE1DController> controller,
                                       std::shared_ptr<const systems::levels::HardLevelPlayVariant> levelPlayVariant,
                                       CurrentLevel currentLevel, std::shared_ptr<TE1DMapSequence> mapSequence,
                                       platform::Ref<utilities::common::CoroutineRunner> runner) {
    _popupManager = std::move(popupManager);
    _opener = std::move(opener);
    _controller = std::move(controller);
    _levelPlayVariant = std::move(levelPlayVariant);
    _currentLevel = std::move(currentLevel);
    // Held weakly, so the button does not keep the map step alive; OnClickListener locks it at
    // each press.
    _mapSequence = mapSequence;
    _runner = runner;
}

// Static and with by-value parameters, so the routine's frame owns all it uses and never reaches
// back to the listener. The popup manager is dereferenced unchecked: OnClickListener has tested it
// before starting the routine.
platform::Routine TE1DPlayButtonListener::CloseThenPlay(std::shared_ptr<ui::popups::PopupManager> popups,
                                                        std::shared_ptr<systems::levels::ILevelPlayOpener> opener,
                                                        std::string own) {
    // An empty name stands for every popup, a filled one for that popup alone.
    const auto closing = own.empty() ? popups->CloseAllPopups() : popups->ClosePopup(own);
    // A null result means there is no closing to wait for, and level play then opens without a
    // pause.
    if (closing) co_yield closing;
    if (opener) opener->TryOpenLevelPlay();
}

void TE1DPlayButtonListener::OnClickListener() {
    if (!_popupManager || !_controller) return;
    // Tested before anything changes, so a press without a runner neither arms the join nor
    // touches the popups.
    if (!_runner) {
        platform::Log::error("TE1DPlayButtonListener | no routine runner: level play does not open");
        return;
    }
    if (_controller->IsJoinedTournament()) {
        _runner->TryStartCoroutine(CloseThenPlay(_popupManager, _opener, {}));
        return;
    }
    // The swap needs both the live map step and the variant; when either is gone the step keeps
    // the popup it had. Without a level source the hard state is asked for level 0.
    if (const auto step = _mapSequence.lock(); step && _levelPlayVariant)
        step->ChangeSequencePopup(_levelPlayVariant->SetLevelString(_currentLevel ? _currentLevel() : 0));
    // Armed before the routine starts, so the flag already stands when level play opens.
    _controller->JoinOnTick = true;
    _runner->TryStartCoroutine(CloseThenPlay(_popupManager, _opener, popupName));
}

void TE1DStartPopupCloseButtonListener::Construct(std::shared_ptr<ui::popups::PopupManager> popupManager,
                                                  std::shared_ptr<TE1DController> controller) {
    _popupManager = std::move(popupManager);
    _controller = std::move(controller);
}

void TE1DStartPopupCloseButtonListener::OnClickListener() {
    // Closing the popup does not decline the tournament: a player who has not joined is armed for
    // it just as by the play button.
    if (_controller && !_controller->IsJoinedTournament()) _controller->JoinOnTick = true;
    // Here an empty name closes nothing, unlike in CloseThenPlay.
    if (_popupManager && !popupName.empty()) _popupManager->ClosePopup(popupName);
}

void TE1DClaimRewardButtonListener::Construct(std::shared_ptr<TE1DDataController> dataController,
                                              std::shared_ptr<ui::popups::PopupManager> popupManager,
                                              std::shared_ptr<data::PlayerData> playerData, Flight flight) {
    _dataController = std::move(dataController);
    _popupManager = std::move(popupManager);
    _playerData = std::move(playerData);
    _flight = std::move(flight);
    // Cleared first, so that a repeated Construct does not add the same steps twice.
    _reward.ConsumableItems.clear();
    if (!_dataController || !_dataController->Model()) return;
    const auto& model = *_dataController->Model();
    // The upper bound is excluded because the step at CurrentProgressIndex is the one in progress.
    // With RewardIndex 1 and CurrentProgressIndex 3 the bundle holds the rewards of steps 1 and 2;
    // with equal indices it stays empty.
    for (int32_t i = model.RewardIndex(); i < model.CurrentProgressIndex(); ++i)
        _reward.Add(_dataController->GetConsumableReward(i));
}

void TE1DClaimRewardButtonListener::OnClickListener() {
    if (!_dataController || !_dataController->Model() || !_playerData) return;
    const auto& model = _dataController->Model();
    // The button goes inactive before the grant, so it takes no second press while the transaction
    // runs.
    gameObject().setActive(false);
    if (_popupManager) _popupManager->ClosePopup(TE1DClaimRewardsScreen);
    if (!data::Transaction<data::ConsumableData>(*_playerData->consumableData()).AddThenCommit(_reward)) {
        platform::Log::error("TE1DClaimRewardButtonListener | The reward steps were not granted: they stay claimable.");
        return;
    }
    // Closes the gap the grant has paid: with indices 1 and 3, RewardIndex becomes 3 and the loop
    // in Construct finds nothing more to add. The refused path returns above and leaves it at 1.
    model->SetRewardIndex(model->CurrentProgressIndex());
    if (_flight) _flight(_reward, FlightLayerOrder);
}

void TE1DFinishedClaimButtonListener::Construct(std::shared_ptr<TE1DController> controller,
                                                std::shared_ptr<TE1DDataController> dataController,
                                                std::shared_ptr<ui::popups::PopupManager> popupManager,
                                                ChestFlight flight) {
    _controller = std::move(controller);
    _dataController = std::move(dataController);
    _popupManager = std::move(popupManager);
    _flight = std::move(flight);
}

void TE1DFinishedClaimButtonListener::OnClickListener() {
    if (_popupManager && !popupName.empty()) _popupManager->ClosePopup(popupName);
    utilities::common::extensions::async::TaskExtensions::FireAndForget(ClaimRewardAsync());
}

platform::Task<> TE1DFinishedClaimButtonListener::ClaimRewardAsync() {
    // Local copies keep the services alive across the await; after it the code reads no member,
    // since the screen and this listener may be gone by then.
    const auto controller = _controller;
    const auto steps = _dataController;
    const auto popups = _popupManager;
    const auto flight = _flight;
    if (!controller || !steps) co_return;
    // The bundle the inventory received, as the grant reports it.
    auto credited = std::make_shared<data::ConsumableData>();
    // Connected before GiveReward starts, so a reward reported early in the grant is not missed.
    // The handler shares ownership of the bundle and adds to it, so several reports during one
    // grant add up.
    auto heard =
        controller->OnGiveReward.connect([credited](const std::string&, const data::ConsumableData& bundle,
                                                    const signals::EventListsDataPtr&) { credited->Add(bundle); });
    auto giving = controller->GiveReward(std::make_shared<platform::CancellationTokenSource>());
    const bool given = co_await giving;
    // Disconnected before the result is looked at, so both outcomes stop listening and a later
    // reward cannot enter this bundle.
    heard.disconnect();
    if (!given) {
        platform::Log::error("Failed to claim reward");
        co_return;
    }
    // Captures by value because the flight may call it after this task has ended. The indices are
    // compared before ResetData, which resets the model that holds them.
    const auto afterFlight = [steps, popups] {
        const auto& model = steps->Model();
        if (popups && model && model->RewardIndex() != model->CurrentProgressIndex())
            popups->OpenPopup(TE1DClaimRewardsScreen, true);
        steps->ResetData();
    };
    // The follow-up runs once on either path: handed to the flight as its end callback, or called
    // directly below when there is no flight or nothing was credited.
    if (flight && !credited->ConsumableItems.empty()) {
        flight(*credited, FlightLayerOrder, afterFlight);
        co_return;
    }
    afterFlight();
}

void TE1DFinishedContinueButtonListener::Construct(std::shared_ptr<TE1DDataController> dataController,
                                                   std::shared_ptr<ui::popups::PopupManager> popupManager) {
    _dataController = std::move(dataController);
    _popupManager = std::move(popupManager);
}

void TE1DFinishedContinueButtonListener::OnClickListener() {
    if (_popupManager && !popupName.empty()) _popupManager->ClosePopup(popupName);
    if (_dataController) _dataController->ResetData();
}

void TE1DInfoButtonListener::OnClickListener() {
    if (_popupManager) _popupManager->OpenPopupAdditively(TE1DInfoPopup, true);
}

void TE1DProgressBarButtonListener::OnClickListener() {
    if (_popupManager) _popupManager->OpenPopup(BarPopupName, true);
}

}  // namespace ombrix::features::tournaments::endless1d
