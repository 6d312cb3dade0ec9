/*
 * Runs the remove-ads campaign's stages over the saved model and loads its designer list.
 * StartActions sets stage -1, SetTimer moves to the next stage or resumes the running one, and
 * CalculateTimer keeps TimeLeft current and clears the running flag when a stage is over. That
 * flag links the two: while it is set, SetTimer resumes; once cleared, SetTimer advances.
 */
#include "store/campaigns/RemoveAdsCampaign.h"

#include <charconv>
#include <utility>

#include "foundation/config/ConfigRecordFiles.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/time/Extensions.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "platform/base/Log.h"
#include "platform/json/Json.h"
#include "store/campaigns/RemoveAds.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::store::campaigns {

const platform::JsonFields<RemoveAdsCampaignData>& RemoveAdsCampaignData::jsonFields() {
    using M = RemoveAdsCampaignData;
    static const auto table = platform::JsonFields<M>()
                                  .field("removeAdsProducts", &M::removeAdsProducts)
                                  .field("removeAdsPopup", &M::removeAdsPopup);
    return table;
}

std::shared_ptr<RemoveAdsCampaignData> RemoveAdsCampaignData::Load() {
    auto list = std::make_shared<RemoveAdsCampaignData>();
    const auto text = config::ConfigRecordFiles::ReadResource(ResourceName);
    const bool read = text && platform::fromJsonText(*text, *list);
    // Both lists are indexed by stage, so each must hold exactly four entries; if either is short
    // or long, both are emptied.
    if (!read || list->removeAdsProducts.size() != StageCount || list->removeAdsPopup.size() != StageCount) {
        platform::Log::error(std::string("RemoveAdsCampaignData | the list ") + ResourceName +
                             " cannot be read or lacks a stage: the campaign offers no product");
        list->removeAdsProducts.clear();
        list->removeAdsPopup.clear();
    }
    return list;
}

RemoveAdsCampaignController::RemoveAdsCampaignController(
    std::shared_ptr<const data::CoreDataModel> coreDataModel, std::shared_ptr<RemoveAdsDataModel> removeAdsDataModel,
    std::shared_ptr<const utilities::common::IDateTimeNowProvider> gameClock,
    std::shared_ptr<const utilities::common::IDateTimeNowProvider> deviceClock)
    : _coreDataModel(std::move(coreDataModel)),
      _removeAdsDataModel(std::move(removeAdsDataModel)),
      gameClock_(std::move(gameClock)),
      deviceClock_(std::move(deviceClock)) {}

platform::DateTime RemoveAdsCampaignController::UtcNow() const {
    // Without a core data model the game clock is used.
    return _coreDataModel && _coreDataModel->isTestUser() ? deviceClock_->utcNow() : gameClock_->utcNow();
}

int64_t RemoveAdsCampaignController::NowSeconds() const {
    return utilities::common::Extensions::ToUnixTimeSeconds(UtcNow());
}

void RemoveAdsCampaignController::StartActions() {
    // The saved flag makes later calls harmless; running the rest again would throw the campaign
    // back to stage -1.
    if (_removeAdsDataModel->IsDateTimeCreated()) return;
    _removeAdsDataModel->SetFirstTimeRemoveAdsInit(std::to_string(NowSeconds()));
    _removeAdsDataModel->SetIsDateTimeCreated(true);
    _removeAdsDataModel->SetIsCurrentTimerStarted(false);
    // SetTimer adds 1 before a stage runs, so -1 makes the first stage 0.
    _removeAdsDataModel->SetCampaignIndex(-1);
    platform::Log::info("RemoveAds || DateTime created");
}

void RemoveAdsCampaignController::SetTimer() {
    if (_removeAdsDataModel->CampaignIndex() == FinalStage) return;
    if (_removeAdsDataModel->IsCurrentTimerStarted()) {
        const std::string& stored = _removeAdsDataModel->NextRemoveAdsPopupTime();
        int64_t end = 0;
        const auto [rest, failure] = std::from_chars(stored.data(), stored.data() + stored.size(), end);
        // Both checks are needed: empty text fails to parse, while "17x" parses as 17 but leaves
        // "x" over.
        if (failure != std::errc() || rest != stored.data() + stored.size()) {
            // A save edited by hand: the stage counts as over, so the next one starts cleanly.
            platform::Log::error("RemoveAds || unreadable stage end '" + stored + "': the stage is over");
            end = NowSeconds();
        }
        nextPopupTime_ = end;
        TimeLeft = nextPopupTime_ - NowSeconds();
        return;
    }
    // A stage started at 1000 ends at 1000 + 432000 = 433000, and TimeLeft begins near 432000.
    nextPopupTime_ = NowSeconds() + StageSeconds;
    _removeAdsDataModel->SetNextRemoveAdsPopupTime(std::to_string(nextPopupTime_));
    TimeLeft = nextPopupTime_ - NowSeconds();
    // With the flag saved, a later run resumes this end instead of advancing another stage.
    _removeAdsDataModel->SetIsCurrentTimerStarted(true);
    _removeAdsDataModel->SetCampaignIndex(_removeAdsDataModel->CampaignIndex() + 1);
}

void RemoveAdsCampaignController::CalculateTimer() {
    if (_removeAdsDataModel->CampaignIndex() == FinalStage) return;
    // Tests the value from the previous call, so a stage whose TimeLeft drops to 0 now is marked
    // over by the next call. SetTimer must come first: TimeLeft starts at 0 in a new controller,
    // which would end a running stage here.
    if (TimeLeft < 1) _removeAdsDataModel->SetIsCurrentTimerStarted(false);
    TimeLeft = nextPopupTime_ - NowSeconds();
}

void RemoveAdsCampaignController::TestPopup(int32_t stage) {
    _removeAdsDataModel->SetCampaignIndex(stage);
    // The manager is held weakly, so a scene that has gone simply opens no popup.
    if (const auto popups = _popupManager.lock()) popups->OpenPopup(CampaignPopup, true);
}

}  // namespace ombrix::store::campaigns
