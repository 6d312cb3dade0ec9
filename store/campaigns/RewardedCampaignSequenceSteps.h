#pragma once
// The rewarded campaign's steps in the older, report-driven form of the map's lists:
//   RewardedCampaignSessionSequenceController  opens "Popup_RewardedCampaign" when the campaign
//                                              may open on the session's list;
//   RewardedCampaignMapSequenceController      the same on the after-level list, which also needs
//                                              the popup closed fewer than 11 times.
// With nothing to show a step reports no action. Otherwise it marks the popup shown and reports
// completed once the popup closed, or, when the campaign's ad was watched meanwhile, once the
// reward's flight has landed. Other popups closing above it change nothing.
#include <memory>

#include "map/sequence/AbstractSequenceElement.h"
#include "platform/base/Event.h"
#include "platform/di/SignalBus.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::store::campaigns {

class RewardedCampaignSystemController;
class RewardedCampaignDataModel;

class RewardedCampaignSequenceController : public map::sequence::AbstractSequenceElement {
public:
    static constexpr const char* SequencePopup = "Popup_RewardedCampaign";

    RewardedCampaignSequenceController() = default;
    // A copy shares the services; it has not run.
    RewardedCampaignSequenceController(const RewardedCampaignSequenceController& other)
        : AbstractSequenceElement(other),
          _popupManager(other._popupManager),
          _rewardedCampaignSystemController(other._rewardedCampaignSystemController),
          _rewardedCampaignDataModel(other._rewardedCampaignDataModel),
          _signalBus(other._signalBus) {}

    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<RewardedCampaignSystemController> rewardedCampaignSystemController,
                   std::shared_ptr<RewardedCampaignDataModel> rewardedCampaignDataModel,
                   std::shared_ptr<platform::SignalBus> signalBus);
    void StartElementSequence() override;

    void OpenCampaignPopup();
    void CurrentAvailableRewardedCampaignWatched() { _isRewardedWatched = true; }
    void OnPopupClosed(const ui::popups::PopupManager::PopupPtr& popup);
    void CompleteSequence();

protected:
    // Whether this kind's list may open the popup now.
    virtual bool CanOpen() const = 0;
    void onDestroy() override { Unsubscribe(); }

    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<RewardedCampaignSystemController> _rewardedCampaignSystemController;
    std::shared_ptr<RewardedCampaignDataModel> _rewardedCampaignDataModel;
    std::shared_ptr<platform::SignalBus> _signalBus;

private:
    void Unsubscribe();

    bool _isRewardedWatched = false;
    platform::SignalSubscription watched_;
    platform::SignalSubscription flightEnded_;
    platform::Connection closed_;
};

class RewardedCampaignSessionSequenceController final
    : public platform::Cloneable<RewardedCampaignSessionSequenceController, RewardedCampaignSequenceController> {
protected:
    bool CanOpen() const override;
};

class RewardedCampaignMapSequenceController final
    : public platform::Cloneable<RewardedCampaignMapSequenceController, RewardedCampaignSequenceController> {
protected:
    bool CanOpen() const override;
};

}  // namespace ombrix::store::campaigns
