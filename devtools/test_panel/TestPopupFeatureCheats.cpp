// The panel's cheats for ads, purchases, live features, tournaments and stored data. Each calls
// the feature's own service or model; a feature the scene does not bind says so in one line.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <vector>

#include "devtools/test_panel/TestPopupManager.h"
#include "features/challenges/challenge/C7L1DData.h"
#include "features/challenges/challenge/C7L1DTestPopupScript.h"
#include "features/challenges/crown/CrownManager.h"
#include "features/live_events/LiveEventSaveModels.h"
#include "features/live_events/battle_pass/BattlePassController.h"
#include "features/live_events/daily_event/DailyEventManager.h"
#include "features/live_events/daily_reward/DailyRewardDataModel.h"
#include "features/live_events/endless_treasure/EndlessTreasureSystemController.h"
#include "features/live_events/piggy_bank/PiggyBankController.h"
#include "features/live_events/win_streak/WinStreakData.h"
#include "features/live_events/win_streak/WinStreakSystemController.h"
#include "features/tournaments/common/TournamentController.h"
#include "features/tournaments/fifteen_level/Tournament15LevelUnlimitedController.h"
#include "features/tournaments/one_day/TE1DController.h"
#include "features/tournaments/one_day/TE1DControllers.h"
#include "features/tournaments/one_day/TE1DDataModel.h"
#include "features/tournaments/one_day/TE1DPlayerList.h"
#include "features/tournaments/one_day/TE1DTestPanel.h"
#include "features/tournaments/two_dimensional/TournamentEndless2DController.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/common/GamePlaySessionTimeSpentCounter.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/PlayerDataHandler.h"
#include "foundation/data/Transaction.h"
#include "gameplay/loop/ports/WinRewardServices.h"
#include "map/tutorials/TutorialDataModel.h"
#include "offers/banners/BannersSystemController.h"
#include "offers/composition/OffersTestPanelFunctions.h"
#include "offers/system/ActiveOfferHolder.h"
#include "offers/system/OfferSystemController.h"
#include "offers/system/TierDataModel.h"
#include "online/nakama/NakamaSystem.h"
#include "platform/base/Log.h"
#include "platform/base/QuitRequest.h"
#include "platform/canvas/InputField.h"
#include "platform/di/DiContainer.h"
#include "platform/files/DataFolder.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Ref.h"
#include "platform/task/Task.h"
#include "store/ads/InterstitialShowPerTime.h"
#include "store/campaigns/RemoveAdsCampaign.h"
#include "store/campaigns/RewardedCampaignSystem.h"
#include "store/campaigns/RewardedCampaignViews.h"
#include "store/shop_rewards/ShopRewards.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::devtools {

namespace live = features::liveevents;
namespace tournaments = features::tournaments;

// The panel's one set of feature services, filled by ConstructFeatures. A pointer is null when the
// scene does not bind that service, so handlers test the ones they need and name the gap through
// Missing.
struct TestPopupManager::FeatureServices {
    std::shared_ptr<utilities::common::GamePlaySessionTimeSpentCounter> timeSpent;
    std::shared_ptr<store::ads::InterstitialShowPerTime> pacing;
    std::shared_ptr<gameplay::loop::InterstitialShownModel> shownInterstitials;
    std::shared_ptr<data::PlayerDataSynchronizer> synchronizer;
    std::shared_ptr<live::dailyreward::DailyRewardDataModel> dailyReward;
    std::shared_ptr<features::challenges::CrownManager> crowns;
    std::shared_ptr<live::BattlePassDataModel> battlePass;
    std::shared_ptr<live::PiggyBankDataModel> piggyBank;
    std::shared_ptr<live::DailyEventManager> dailyEvent;
    std::shared_ptr<live::EndlessTreasureDataModel> endlessTreasure;
    std::shared_ptr<live::WinStreakDataModel> winStreak;
    std::shared_ptr<live::WinStreakSystemController> winStreakSystem;
    std::shared_ptr<tournaments::endless1d::TE1DMultiplierController> oneDayStreak;
    std::shared_ptr<tournaments::endless1d::TE1DDataModel> oneDay;
    std::shared_ptr<tournaments::TournamentEndless2DController> twoDimensional;
    std::shared_ptr<tournaments::Tournament15LevelUnlimitedController> fifteenLevel;
    std::shared_ptr<features::challenges::C7L1DDataModel> challenge;
    std::shared_ptr<store::shoprewards::ShopRewardsDataModel> shopRewards;
    std::shared_ptr<ui::popups::PopupManager> popups;
    std::shared_ptr<live::BattlePassController> battlePassController;
    std::shared_ptr<live::PiggyBankController> piggyBankController;
    std::shared_ptr<live::EndlessTreasureSystemController> endlessTreasureSystem;
    std::shared_ptr<features::challenges::CrownInitializer> crownRecord;
    std::shared_ptr<map::tutorials::TutorialDataModel> tutorials;
    std::shared_ptr<store::campaigns::RewardedCampaignSystemController> rewardedCampaigns;
    std::shared_ptr<store::campaigns::RemoveAdsCampaignController> removeAdsCampaign;
    std::shared_ptr<store::shoprewards::ShopRewardsManager> shopRewardsManager;
    std::shared_ptr<nakama::NakamaSystem> gameServer;
    // Held by value, so it is there even when the services it was given are null. Its tier field
    // arrives later, through UseOfferTierField.
    offers::OffersTestPanelFunctions offerSwitches;
};

namespace {

// The panel's number fields read a whole number by the challenge's stage field's rule (blanks
// around it and a leading "+" allowed): one rule for every testers' field.
std::optional<int32_t> ParseLoose(std::string_view text) {
    return features::challenges::C7L1DTestPopupScript::ParseStage(text);
}

// The strict fields refuse anything but a whole number before anything changes.
std::optional<int32_t> ParseStrict(std::string_view text, const char* handler) {
    // Reads by the same rule as ParseLoose; the difference is that a refusal is logged here with
    // the handler's name, while callers of ParseLoose choose their own message or stay silent.
    const auto value = ParseLoose(text);
    if (!value)
        platform::Log::error(std::string("TestPopupManager | ") + handler +
                             " | Input string was not in a correct format.");
    return value;
}

// These replies are written into the input fields themselves. A reply is not a number, so pressing
// the same control again without typing does nothing for most handlers; the fifteen-level
// tournament is the exception and falls back to 1.
constexpr const char* InProcessText = "In Process...";
constexpr const char* DoneText = "Done";
constexpr const char* FailedText = "Failed..";

}  // namespace

// Must run before the cheats and before UseOfferTierField, which use `features_` without testing
// it. A missing service does not stop the others from being resolved.
void TestPopupManager::ConstructFeatures(platform::DiContainer& container) {
    auto services = std::make_shared<FeatureServices>();
    services->timeSpent = container.tryResolve<utilities::common::GamePlaySessionTimeSpentCounter>();
    services->pacing = container.tryResolve<store::ads::InterstitialShowPerTime>();
    services->shownInterstitials = container.tryResolve<gameplay::loop::InterstitialShownModel>();
    services->synchronizer = container.tryResolve<data::PlayerDataSynchronizer>();
    services->dailyReward = container.tryResolve<live::dailyreward::DailyRewardDataModel>();
    services->crowns = container.tryResolve<features::challenges::CrownManager>();
    services->battlePass = container.tryResolve<live::BattlePassDataModel>();
    services->piggyBank = container.tryResolve<live::PiggyBankDataModel>();
    services->dailyEvent = container.tryResolve<live::DailyEventManager>();
    services->endlessTreasure = container.tryResolve<live::EndlessTreasureDataModel>();
    services->winStreak = container.tryResolve<live::WinStreakDataModel>();
    services->winStreakSystem = container.tryResolve<live::WinStreakSystemController>();
    services->oneDayStreak = container.tryResolve<tournaments::endless1d::TE1DMultiplierController>();
    services->oneDay = container.tryResolve<tournaments::endless1d::TE1DDataModel>();
    services->twoDimensional = container.tryResolve<tournaments::TournamentEndless2DController>();
    services->fifteenLevel = container.tryResolve<tournaments::Tournament15LevelUnlimitedController>();
    services->challenge = container.tryResolve<features::challenges::C7L1DDataModel>();
    services->shopRewards = container.tryResolve<store::shoprewards::ShopRewardsDataModel>();
    services->popups = container.tryResolve<ui::popups::PopupManager>();
    services->rewardedCampaigns = container.tryResolve<store::campaigns::RewardedCampaignSystemController>();
    services->removeAdsCampaign = container.tryResolve<store::campaigns::RemoveAdsCampaignController>();
    services->battlePassController = container.tryResolve<live::BattlePassController>();
    services->piggyBankController = container.tryResolve<live::PiggyBankController>();
    services->endlessTreasureSystem = container.tryResolve<live::EndlessTreasureSystemController>();
    services->crownRecord = container.tryResolve<features::challenges::CrownInitializer>();
    services->tutorials = container.tryResolve<map::tutorials::TutorialDataModel>();
    services->shopRewardsManager = container.tryResolve<store::shoprewards::ShopRewardsManager>();
    services->gameServer = container.tryResolve<nakama::NakamaSystem>();
    services->offerSwitches.Construct(
        container.tryResolve<offers::TierDataModel>(), container.tryResolve<offers::ActiveOfferHolder>(),
        container.tryResolve<offers::OfferSystemController>(), container.tryResolve<offers::BannersSystemController>());
    // The set is stored only when complete. A second call would replace it whole, and the new
    // offer switches would need their tier field again.
    features_ = std::move(services);
}

// --- interstitials and purchases ---

void TestPopupManager::SetGameTimeSpent() {
    const auto seconds = ParseLoose(interstitialInputField);
    if (!seconds) {
        platform::Log::info("Interstitial time value couldn't parse check value");
        return;
    }
    // The text is checked before the service, so a bad number is reported as such even in a scene
    // without the counter.
    if (!features_->timeSpent) return Missing("GamePlaySessionTimeSpentCounter");
    features_->timeSpent->SetTimeSpentLevel(*seconds);
    // The pacing service is optional here: the time spent is already set, so its absence is only
    // reported and the field still reads "Done".
    if (features_->pacing)
        features_->pacing->SetLastAdsShowTime(0);
    else
        Missing("InterstitialShowPerTime");
    interstitialInputField = DoneText;
}

void TestPopupManager::SetShownInterstitialCount() {
    // Shares its input field with SetGameTimeSpent; the control that is pressed decides whether
    // the number is a time or a count.
    const auto count = ParseLoose(interstitialInputField);
    if (!count) {
        platform::Log::info("Interstitial time value couldn't parse check value");
        return;
    }
    if (!features_->shownInterstitials) return Missing("InterstitialShownModel");
    features_->shownInterstitials->SetShownInterstitialCount(*count);
    interstitialInputField = DoneText;
}

void TestPopupManager::SetRemoveAdsFalse() {
    if (!playerData_) return Missing("PlayerData");
    // The change is made on a copy, so the live amounts stay as they are until the transaction
    // commits.
    const auto copy = playerData_->consumableData()->Copy();
    // A player without the item has nothing to set to 0, and the copy goes on unchanged.
    if (const auto item = (*copy)["RemoveAds"]) item->SetAmount(0);
    data::Transaction<data::ConsumableData> transaction(*playerData_->consumableData());
    // A refused commit returns before the UI data is touched, so the two sets of data do not drift
    // apart.
    if (!transaction.SetThenCommit(*copy)) {
        platform::Log::info("Test Popup | Transaction failed.");
        return;
    }
    // The UI has its own player data, which the transaction does not cover, so it is given the
    // same amounts by hand.
    if (uiPlayerData_) uiPlayerData_->consumableData()->Set(*copy);
}

void TestPopupManager::SetIsBuyerFalse() {
    if (!coreData_) return Missing("CoreDataModel");
    // The flag is cleared in the core data first and stays cleared even when the synchronising
    // below cannot run.
    coreData_->SetIsBuyer(false);
    // One message stands for three needs: the synchroniser and both sets of player data.
    if (!features_->synchronizer || !playerData_ || !uiPlayerData_) return Missing("PlayerDataSynchronizer");
    features_->synchronizer->Synchronize(*uiPlayerData_, *playerData_);
}

// --- campaigns ---

void TestPopupManager::OpenRewardedCampaignTest(const char* campaign) {
    // Both services are tested before the campaign name is set, so a scene lacking either is left
    // unchanged.
    if (!features_->rewardedCampaigns) return Missing("RewardedCampaignSystemController");
    if (!features_->popups) return Missing("PopupManager");
    // All the campaign handlers open the same test popup. The name is what tells them apart, so it
    // has to be set before the popup opens.
    features_->rewardedCampaigns->CampaignPopupTestName = campaign;
    features_->popups->OpenPopup(std::string(store::campaigns::RewardedCampaignTestPopup), true);
}

void TestPopupManager::OpenMorningRewardedCampaign() { OpenRewardedCampaignTest("CampaignMorning"); }
void TestPopupManager::OpenAfternoonRewardedCampaign() { OpenRewardedCampaignTest("CampaignAfternoon"); }
void TestPopupManager::OpenNightRewardedCampaign() { OpenRewardedCampaignTest("CampaignNight"); }
void TestPopupManager::OpenMondayAfternoonRewardedCampaign() { OpenRewardedCampaignTest("CampaignMondayAfternoon"); }
void TestPopupManager::OpenMondayNightRewardedCampaign() { OpenRewardedCampaignTest("CampaignMondayNight"); }
void TestPopupManager::OpenNewWeekRewardedCampaign() { OpenRewardedCampaignTest("CampaignNewWeek"); }

void TestPopupManager::OpenRemoveAdsCampaign(int index) {
    const auto& campaign = features_->removeAdsCampaign;
    if (!campaign) return Missing("RemoveAdsCampaignController");
    // The index starts at 0 and the popups at 1, so index 2 opens TestPopup3. The default branch
    // takes 3 and anything else.
    switch (index) {
        case 0: campaign->TestPopup1(); break;
        case 1: campaign->TestPopup2(); break;
        case 2: campaign->TestPopup3(); break;
        default: campaign->TestPopup4(); break;
    }
}

void TestPopupManager::OpenRemoveAdsCampaignPopup1() { OpenRemoveAdsCampaign(0); }
void TestPopupManager::OpenRemoveAdsCampaignPopup2() { OpenRemoveAdsCampaign(1); }
void TestPopupManager::OpenRemoveAdsCampaignPopup3() { OpenRemoveAdsCampaign(2); }
void TestPopupManager::OpenRemoveAdsCampaignPopup4() { OpenRemoveAdsCampaign(3); }

// --- daily reward, crowns, battle pass, piggy bank ---

void TestPopupManager::ResetDailyRewardIndex() {
    const auto& model = features_->dailyReward;
    if (!model) return Missing("DailyRewardDataModel");
    // Index and streak are separate values in the model, so a reset has to clear both;
    // SetDailyRewardIndex works one out from the other.
    model->SetDailyRewardIndex(0);
    model->SetDailyRewardStreak(0);
    model->SetIsDailyRewardClaimed(false);
    model->SetIsDailyRewardReady(true);
    model->SetDailyRewardSliderLastValue(0);
    model->SetDailyRewardLoseStreak(false);
}

void TestPopupManager::SetDailyRewardIndex() {
    const auto streak = ParseLoose(dailyRewardInputField);
    if (!streak) return;
    const auto& model = features_->dailyReward;
    if (!model) return Missing("DailyRewardDataModel");
    model->SetDailyRewardStreak(*streak);
    // From a full cycle on, the index is what remains after whole cycles: a streak one past the
    // cycle gives 1, and two full cycles give 0. A streak below the cycle changes only the streak
    // and leaves the index as it was.
    if (*streak == DailyRewardCycle)
        model->SetDailyRewardIndex(0);
    else if (*streak > DailyRewardCycle)
        model->SetDailyRewardIndex(*streak % DailyRewardCycle);
    dailyRewardInputField = DoneText;
}

void TestPopupManager::SetCrownStage() {
    // Text that is not a number ends the handler silently and stays in the field, which is the
    // tester's sign that nothing was set.
    const auto stage = ParseLoose(crownStageInputField);
    if (!stage) return;
    if (!features_->crowns) return Missing("CrownManager");
    features_->crowns->TrySetCrownStage(*stage);
    crownStageInputField = "DONE";
}

void TestPopupManager::ResetCrownStage() {
    if (!features_->crowns) return Missing("CrownManager");
    // Takes the same path as setting a stage but ignores what was typed; the field is used only
    // for the reply.
    features_->crowns->TrySetCrownStage(0);
    crownStageInputField = "DONE";
}

void TestPopupManager::BattlePassSetKeyCount() {
    const auto keys = ParseLoose(battlePassInputField);
    if (!keys) return;
    if (!features_->battlePass) return Missing("BattlePassDataModel");
    // Replaces the count, where BattlePassAddKey adds to it: with 5 keys held and 3 typed, this
    // one gives 3 and the other 8.
    features_->battlePass->SetTempKeyCount(*keys);
    battlePassInputField = DoneText;
}

void TestPopupManager::BattlePassAddKey() {
    const auto keys = ParseLoose(battlePassInputField);
    if (!keys) return;
    if (!features_->battlePass) return Missing("BattlePassDataModel");
    features_->battlePass->SetTempKeyCount(features_->battlePass->TempKeyCount() + *keys);
    battlePassInputField = DoneText;
}

void TestPopupManager::PiggyBankSetStep() {
    const auto step = ParseLoose(piggyBankInputField);
    if (!step) return;
    if (!features_->piggyBank) return Missing("PiggyBankDataModel");
    // A step above the cap is lowered to the cap rather than refused, and the field still reads
    // "Done".
    features_->piggyBank->SetCurrentStep(std::min(*step, PiggyBankStepCap));
    piggyBankInputField = DoneText;
}

void TestPopupManager::PiggyBankSetProgress() {
    const auto progress = ParseLoose(piggyBankInputField);
    if (!progress) return;
    if (!features_->piggyBank) return Missing("PiggyBankDataModel");
    // Shares the field with PiggyBankSetStep, but the number goes to the model as typed, without
    // that method's cap.
    features_->piggyBank->SetCurrentStepTempProgress(*progress);
    piggyBankInputField = DoneText;
}

void TestPopupManager::ResetBattlePass() {
    if (!features_->battlePassController) return Missing("BattlePassController");
    // The old pass pays its unclaimed rewards, and a new one starts now.
    features_->battlePassController->StartBattlePass();
    // The reload comes after the start, so the map that loads finds the new pass already in place.
    ReloadMap();
}

void TestPopupManager::ResetPiggyBank() {
    if (!features_->piggyBankController) return Missing("PiggyBankController");
    // The same order as for the battle pass: the new piggy bank is started first, then the map is
    // loaded again.
    features_->piggyBankController->StartPiggyBank();
    ReloadMap();
}

void TestPopupManager::CloseCrown() {
    if (!features_->crownRecord) return Missing("CrownInitializer");
    // In memory only: the next load of the record opens crowns again.
    if (const auto& record = features_->crownRecord->CurrentData()) record->openingLevel = CrownClosingLevel;
}

void TestPopupManager::ResetTutorialProgress() {
    if (!features_->tutorials) return Missing("TutorialDataModel");
    features_->tutorials->ShownTutorialsClear();
}

// --- daily event ---

void TestPopupManager::SetDailyEventStep() {
    const auto step = ParseLoose(dailyEventInputField);
    if (!step) {
        platform::Log::error("TestPopupManager | DailyEvent | Step set not working!");
        return;
    }
    if (!features_->dailyEvent) return Missing("DailyEventManager");
    auto& controller = features_->dailyEvent->DailyEventController();
    // The size is unsigned, and std::min needs both its arguments to be of one type, hence the
    // cast.
    const auto steps = static_cast<int32_t>(controller.CurrentEvent().eventSteps.size());
    auto& player = controller.PlayerData;
    // Steps never go back, and never past the event's last.
    player.currentStep = std::min(std::max(*step, player.currentStep), steps);
    // `player` is a reference into the controller's own data, so the new step is in place before
    // the save. The panel-change call comes last, when the data is settled.
    controller.ResetTempData();
    controller.SaveData();
    controller.TestPopupDataChange();
    dailyEventInputField = DoneText;
}

void TestPopupManager::SetDailyEventProgress() {
    const auto progress = ParseLoose(dailyEventInputField);
    if (!progress) {
        platform::Log::error("TestPopupManager | DailyEvent | Event type set not working!");
        return;
    }
    if (!features_->dailyEvent) return Missing("DailyEventManager");
    auto& controller = features_->dailyEvent->DailyEventController();
    // The number is added to the present progress: 4 held and 3 typed make 7.
    controller.PlayerData.currentProgress += *progress;
    controller.ResetTempData();
    controller.SaveData();
    // StepUp runs after the new progress is in place, so the controller works from the raised
    // value.
    controller.StepUp();
    controller.TestPopupDataChange();
    dailyEventInputField = DoneText;
}

void TestPopupManager::DailyEventResetData() {
    if (!features_->dailyEvent) return Missing("DailyEventManager");
    auto& controller = features_->dailyEvent->DailyEventController();
    controller.ResetData();
    controller.TestPopupDataChange();
}

void TestPopupManager::SetDailyStepToLast() {
    if (!features_->dailyEvent) return Missing("DailyEventManager");
    auto& controller = features_->dailyEvent->DailyEventController();
    const auto steps = static_cast<int32_t>(controller.CurrentEvent().eventSteps.size());
    // Unlike SetDailyEventStep this can move the player back. Five steps give 4, and an event
    // without steps gives 0 instead of -1.
    controller.PlayerData.currentStep = std::max(steps - 1, 0);
    controller.ResetTempData();
    controller.SaveData();
    controller.TestPopupDataChange();
}

// --- endless treasure, win streak ---

void TestPopupManager::SetEndlessTreasureProgress() {
    // The number is read before the model is looked up, so a wrong entry is logged and nothing in
    // the model changes.
    const auto progress = ParseStrict(endlessTreasureStepProgressInputField, "SetEndlessTreasureProgress");
    if (!progress) return;
    const auto& model = features_->endlessTreasure;
    if (!model) return Missing("EndlessTreasureDataModel");
    model->SetCurrentStepProgress(*progress);
    // 0 is the start of Unix time, so a comparison with the present finds the wait over; together
    // with the watched mark it leaves the rewarded step with nothing to wait for.
    model->SetCurrentRewardedStepFinishUtcUnixSeconds(0);
    model->SetCurrentRewardedStepWatched(true);
}

void TestPopupManager::SetNextEndlessTreasure() {
    if (!features_->endlessTreasure) return Missing("EndlessTreasureDataModel");
    // The finish time is moved into the past before the system is told, so the stored time agrees
    // with the call that follows.
    features_->endlessTreasure->SetCurrentDefaultFinishUtcUnixSeconds(0);
    if (!features_->endlessTreasureSystem) return Missing("EndlessTreasureSystemController");
    // Calls the timer's own end handler directly, so the change of treasure takes the same path as
    // a real expiry.
    features_->endlessTreasureSystem->OnEndlessTreasureWhileActiveDurationTimerFinished();
}

void TestPopupManager::SetWinStreakProgress() {
    const auto progress = ParseStrict(winStreakStepProgressInputField, "SetWinStreakProgress");
    if (!progress) return;
    if (!features_->winStreak) return Missing("WinStreakDataModel");
    // Only the stored model is written here; ResetWinStreakDataAndUIData is the handler that also
    // brings the system's temporary model into line.
    features_->winStreak->SetProgress(*progress);
}

void TestPopupManager::SetWinStreakLife() {
    const auto life = ParseStrict(winStreakLifeInputField, "SetWinStreakLife");
    if (!life) return;
    if (!features_->winStreak) return Missing("WinStreakDataModel");
    features_->winStreak->SetLife(*life);
}

void TestPopupManager::ResetWinStreakDataAndUIData() {
    if (!features_->winStreak) return Missing("WinStreakDataModel");
    // The reset values are progress 1 and life 3, not zeros.
    features_->winStreak->SetProgress(1);
    features_->winStreak->SetLife(3);
    if (!features_->winStreakSystem) return Missing("WinStreakSystemController");
    // The system keeps a temporary model beside the stored one, so the sync has to follow both
    // writes or it would miss them.
    features_->winStreakSystem->GetTempDataModel().SyncTempDataModel();
}

// --- tournaments ---

// The one-day tournament's own testers' panel stands beside this one and does the work.
void TestPopupManager::UseOneDayPanel(tournaments::endless1d::TE1DTestPanel& oneDay) {
    // Kept as a checked reference, not as an owner: users call get() and test the result before
    // each use.
    oneDayPanel_ = platform::Ref<tournaments::endless1d::TE1DTestPanel>(&oneDay);
}

void TestPopupManager::UseOfferTierField(platform::InputField& field) {
    offerTierField_ = platform::Ref<platform::InputField>(&field);
    // The same field is kept twice: the panel writes the tier into it and the offer switches read
    // it from there. This needs the feature services to be in place already.
    features_->offerSwitches.offersTierInputField = offerTierField_;
}

void TestPopupManager::SetStreakIndex(int32_t index) {
    // The controller is not called here. The installer gives it to the one-day panel from the same
    // container, so a scene without it is reported before that panel is asked to act.
    if (!features_->oneDayStreak) return Missing("TE1DMultiplierController");
    auto* oneDay = oneDayPanel_.get();
    if (!oneDay) return Missing("TE1DTestPanel");
    // The index is a position in the list of multipliers, not the multiplier: 2 means X10. The
    // default branch takes 4 and anything else.
    switch (index) {
        case 0: oneDay->X1Set(); break;
        case 1: oneDay->X5Set(); break;
        case 2: oneDay->X10Set(); break;
        case 3: oneDay->X20Set(); break;
        default: oneDay->X100Set(); break;
    }
}

void TestPopupManager::X1Set() { SetStreakIndex(0); }
void TestPopupManager::X5Set() { SetStreakIndex(1); }
void TestPopupManager::X10Set() { SetStreakIndex(2); }
void TestPopupManager::X20Set() { SetStreakIndex(3); }
void TestPopupManager::X100Set() { SetStreakIndex(4); }

void TestPopupManager::TE1DProgressBarSetIndex() {
    if (!features_->oneDay) return Missing("TE1DDataModel");
    auto* oneDay = oneDayPanel_.get();
    if (!oneDay || !oneDay->inputField) return Missing("TE1DTestPanel");
    // This panel's text is lent to the one-day panel's field, its handler reads it there, and
    // whatever text it leaves comes back as this panel's reply.
    oneDay->inputField->setText(te1dProgressBarInputField);
    oneDay->TE1DProgressBarSetIndex();
    te1dProgressBarInputField = oneDay->inputField->text();
}

void TestPopupManager::OpenTE1DSampleBoard() {
    // The sample board's popup is there only while the tournament's controller runs.
    if (!container_ || !container_->tryResolve<tournaments::endless1d::TE1DController>())
        return Missing("TE1DController");
    if (!features_->popups) return Missing("PopupManager");
    features_->popups->OpenPopup(tournaments::endless1d::TE1DPlayerListPopup);
}

template <class Controller>
void TestPopupManager::LevelUpTournament(const std::shared_ptr<Controller>& controller,
                                         std::string TestPopupManager::*field, int32_t levels) {
    // The reply is shown before the request starts and is overwritten when the answer comes.
    // `field` is a pointer to member, so one template serves both tournaments' fields.
    this->*field = InProcessText;
    // The panel may be gone when the server answers; the reply then has nowhere to go.
    auto run = [](std::shared_ptr<Controller> held, platform::Ref<TestPopupManager> panel,
                  std::string TestPopupManager::*reply, int32_t count) -> platform::Task<> {
        // Lives in the coroutine's frame, so it lasts until the task ends, whichever way it ends.
        const TestPopupManager::RunningTask running;
        // The call goes through the common base, so both kinds of controller use the same request.
        auto& base = static_cast<tournaments::TournamentController&>(*held);
        const auto data = co_await base.LevelUpStateAsync(count);
        // An empty answer counts as a failure.
        if (auto* shown = panel.get()) shown->*reply = data ? DoneText : FailedText;
    };
    // The lambda object is gone when this method returns, while the coroutine may still wait. That
    // is why it captures nothing and takes what it needs as parameters, which are copied into its
    // frame; the shared pointer keeps the controller alive until the answer.
    utilities::common::extensions::async::TaskExtensions::FireAndForget(
        run(controller, platform::Ref<TestPopupManager>(this), field, levels));
}

void TestPopupManager::Tournament2DEndlessAddCup() {
    const auto cups = ParseLoose(tournament2dEndlessInputField);
    if (!cups) return;
    if (!features_->twoDimensional) return Missing("TournamentEndless2DController");
    // The typed number of cups is passed as the level count of the shared request, and the field
    // is then used for the progress reply.
    LevelUpTournament(features_->twoDimensional, &TestPopupManager::tournament2dEndlessInputField, *cups);
}

void TestPopupManager::Tournament15LevelUnlimitedLevelUp() {
    if (!features_->fifteenLevel) {
        platform::Log::warning("Tournament15LevelUnlimitedController is null!");
        return;
    }
    // Text that is no number means one level. An empty field gives 1, and so does the "Done" left
    // by the last press, so the control can be pressed again and again.
    const int32_t levels = ParseLoose(tournament15LevelInputField).value_or(1);
    LevelUpTournament(features_->fifteenLevel, &TestPopupManager::tournament15LevelInputField, levels);
}

// --- seven-level challenge, shop rewards ---

void TestPopupManager::ResetC7L1D() {
    if (!features_->challenge) return Missing("C7L1DDataModel");
    features_->challenge->Reset();
}

// The stage rule is the challenge testers' script's; the panel's field stands in for its input.

void TestPopupManager::SetC7L1DStage() {
    // This first reading only lets bad text leave quietly before the model is looked for; SetStage
    // gets the raw text and applies the rule itself.
    if (!features::challenges::C7L1DTestPopupScript::ParseStage(c7L1DStageInputField)) return;
    if (!features_->challenge) return Missing("C7L1DDataModel");
    // SetStage returns the reply for the field, or none, in which case the typed text stays.
    if (const auto done =
            features::challenges::C7L1DTestPopupScript::SetStage(*features_->challenge, c7L1DStageInputField))
        c7L1DStageInputField = *done;
}

void TestPopupManager::ShopRewardsResetClaimData() {
    if (!features_->shopRewards) return Missing("ShopRewardsDataModel");
    // Only the current step is written, and it goes to 1, not 0. ShopRewardsReset leaves the whole
    // reset to the manager instead.
    features_->shopRewards->SetCurrentStep(1);
}

void TestPopupManager::ShopRewardsReset() {
    if (!features_->shopRewardsManager) return Missing("ShopRewardsManager");
    features_->shopRewardsManager->Reset();
}

// --- offers and banners ---

void TestPopupManager::SetCurrentOffer(const std::string& offerType) {
    // An entry that is no number is logged and returns before the switches' field or the offer
    // changes.
    const auto tier = ParseStrict(offersTierInputField, "SetCurrentOffer");
    if (!tier) return;
    auto* field = offerTierField_.get();
    if (!field) return Missing("OffersTestPanelFunctions");
    // The offers' own switches check the tier's range, set it and make the kind the offer.
    field->setText(std::to_string(*tier));
    features_->offerSwitches.SetCurrentOffer(offerType);
}

// The banner handlers need no test here, because the switches are part of the feature services and
// not a pointer.
void TestPopupManager::SetNormalLowBanner() { features_->offerSwitches.SetNormalLowBanner(); }
void TestPopupManager::SetNormalBigBanner() { features_->offerSwitches.SetNormalBigBanner(); }
void TestPopupManager::SetHardLevelLowBanner() { features_->offerSwitches.SetHardLevelLowBanner(); }
void TestPopupManager::SetHardLevelBigBanner() { features_->offerSwitches.SetHardLevelBigBanner(); }
void TestPopupManager::SetVeryHardLevelLowBanner() { features_->offerSwitches.SetVeryHardLevelLowBanner(); }
void TestPopupManager::SetVeryHardLevelBigBanner() { features_->offerSwitches.SetVeryHardLevelBigBanner(); }

// --- stored data ---

namespace {

void DeleteFilesDirectlyIn(const std::filesystem::path& folder) {
    // The files are collected first and deleted afterwards, so the folder does not change while it
    // is being walked. Calls that take an error_code report failures without throwing.
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        // A separate code for the type check keeps one unreadable entry from ending the walk.
        // Subfolders are not regular files, so they and their contents stay.
        std::error_code kind;
        if (entry->is_regular_file(kind)) files.push_back(entry->path());
    }
    // A listing that breaks off midway deletes nothing, not even the files already found.
    if (error) {
        platform::Log::error("TestPopupManager | the data folder could not be listed: " + error.message());
        return;
    }
    for (const auto& file : files) {
        // The name only: the folder lies under the player's home.
        platform::Log::info("File deleted " + file.filename().string());
        std::error_code removal;
        // remove returns false without an error when the file is already gone, so only a real
        // failure is logged.
        if (!std::filesystem::remove(file, removal) && removal)
            platform::Log::error("TestPopupManager | " + file.filename().string() +
                                 " could not be deleted: " + removal.message());
    }
}

void WipeDeviceData() {
    platform::PlayerPrefs::DeleteAll();
    // The deletion is saved at once, so it does not depend on a later save before the game ends.
    platform::PlayerPrefs::Save();
    const std::filesystem::path folder = platform::files::persistentDataPath();
    DeleteFilesDirectlyIn(folder);
    std::error_code error;
    // The first pass does not enter subfolders, so this one gets its own. A missing folder is
    // skipped without a message, and an existing one is emptied but not removed.
    if (std::filesystem::is_directory(folder / "Nkmbckp", error)) DeleteFilesDirectlyIn(folder / "Nkmbckp");
}

// The device's data goes only once the server has let the account go: a refused or unreachable
// deletion leaves the player as they were, still signed in.
platform::Task<> DeleteServerAccountAsync(std::shared_ptr<nakama::NakamaSystem> gameServer) {
    const TestPopupManager::RunningTask running;
    // The exception is carried out of the catch block, so the failures of the steps in the try
    // reach a single report below.
    std::exception_ptr failure;
    try {
        auto session = gameServer->GetExistSession();
        // A missing session or client is thrown like a refusal by the server, so the wipe cannot
        // be reached without an account deletion that went through.
        if (!session) throw std::runtime_error("no game-server session is stored");
        const auto& client = gameServer->Client();
        if (!client) throw std::runtime_error("the game-server client is missing");
        // The session is moved into the request and must not be used after this line. The request
        // stays in a local while it is awaited.
        auto deleting = client->DeleteAccountAsync(std::move(session));
        co_await deleting;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        platform::Log::error("TestPopupManager | the server account could not be deleted: " +
                             platform::describeError(failure));
        co_return;
    }
    // Reached only after the awaited deletion ended without an exception. The quit is asked for
    // last, when the wipe has run to its end.
    WipeDeviceData();
    platform::Log::info("TestPopupManager | the server account was deleted; the game quits");
    platform::QuitRequest::Request();
}

}  // namespace

// Wipes the device only: the server account stays, and the game goes on running.
void TestPopupManager::ClearDeviceData() { WipeDeviceData(); }

void TestPopupManager::DeleteNakamaAllData() {
    // Without the game server there is no account to delete: a failure like any other.
    if (!features_->gameServer) {
        platform::Log::error("TestPopupManager | the server account could not be deleted: the game server is off");
        return;
    }
    // The handler returns at once, so the outcome shows only in the log and, on success, in the
    // game quitting. The task holds its own share of the game server while it waits.
    utilities::common::extensions::async::TaskExtensions::FireAndForget(
        DeleteServerAccountAsync(features_->gameServer));
}

}  // namespace ombrix::devtools
