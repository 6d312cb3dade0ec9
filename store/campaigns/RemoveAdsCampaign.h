#pragma once
// The remove-ads campaign: the remove-ads product offered in four stages, 0 to 3, each with its
// own catalog product and popup artwork (RemoveAdsCampaignData). Stages 0, 1 and 2 last five days
// each; stage 3 is the last and has no end. The controller keeps the stage and its countdown's end
// in the saved RemoveAdsDataModel ("rva"), as UTC Unix seconds in decimal text, and computes the
// seconds left for the countdowns that show it.
//
// The countdowns call StartActions once, then SetTimer and CalculateTimer, then CalculateTimer
// every frame. A stage's end is noticed by the CalculateTimer after it, and the next SetTimer
// starts the following stage from that moment, so time with no countdown on screen lengthens a
// stage.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/DateTime.h"
#include "platform/json/JsonFields.h"

namespace ombrix::data {
class CoreDataModel;
}
namespace ombrix::ui::popups {
class PopupManager;
}
namespace ombrix::utilities::common {
class IDateTimeNowProvider;
}

namespace ombrix::store::campaigns {

class RemoveAdsDataModel;

// The designer list, by stage 0 to 3.
struct RemoveAdsCampaignData {
    static constexpr const char* ResourceName = "RemoveAdsCampaignData";
    static constexpr int StageCount = 4;
    // Catalog product ids.
    std::vector<std::string> removeAdsProducts;
    // The artwork templates shown inside the campaign popup.
    std::vector<std::string> removeAdsPopup;
    const std::vector<std::string>& RemoveAdsProducts() const { return removeAdsProducts; }
    const std::vector<std::string>& RemoveAdsPopup() const { return removeAdsPopup; }
    // The shipped list; an empty one (logged) when it cannot be read or lacks a stage.
    static std::shared_ptr<RemoveAdsCampaignData> Load();
    static const platform::JsonFields<RemoveAdsCampaignData>& jsonFields();
};

class RemoveAdsCampaignController {
public:
    static constexpr const char* CampaignPopup = "Popup_RemoveAdsCampaign";
    static constexpr int32_t FinalStage = 3;
    static constexpr int64_t StageSeconds = 5 * 24 * 60 * 60;

    // `gameClock` answers everyone but test users, who read `deviceClock`.
    RemoveAdsCampaignController(std::shared_ptr<const data::CoreDataModel> coreDataModel,
                                std::shared_ptr<RemoveAdsDataModel> removeAdsDataModel,
                                std::shared_ptr<const utilities::common::IDateTimeNowProvider> gameClock,
                                std::shared_ptr<const utilities::common::IDateTimeNowProvider> deviceClock);

    // The scene whose popups the test actions open; none leaves them setting the stage only.
    void SetPopupManager(std::weak_ptr<ui::popups::PopupManager> popupManager) {
        _popupManager = std::move(popupManager);
    }

    // Records the campaign's start once: stage -1, no stage running.
    void StartActions();
    // Resumes the running stage's countdown, or starts the next stage now; nothing at stage 3.
    void SetTimer();
    // Recomputes TimeLeft; a stage whose last TimeLeft was below 1 is marked ended first.
    void CalculateTimer();
    platform::DateTime UtcNow() const;

    // The developer panel's actions: stage 0, 1, 2 or 3 set directly (the countdown keeps its end)
    // and the campaign popup opened.
    void TestPopup1() { TestPopup(0); }
    void TestPopup2() { TestPopup(1); }
    void TestPopup3() { TestPopup(2); }
    void TestPopup4() { TestPopup(3); }

    // Seconds left in the running stage, as last computed.
    int64_t TimeLeft = 0;

private:
    void TestPopup(int32_t stage);
    int64_t NowSeconds() const;

    std::shared_ptr<const data::CoreDataModel> _coreDataModel;
    std::shared_ptr<RemoveAdsDataModel> _removeAdsDataModel;
    std::shared_ptr<const utilities::common::IDateTimeNowProvider> gameClock_;
    std::shared_ptr<const utilities::common::IDateTimeNowProvider> deviceClock_;
    std::weak_ptr<ui::popups::PopupManager> _popupManager;
    // The running stage's end, UTC Unix seconds.
    int64_t nextPopupTime_ = 0;
};

}  // namespace ombrix::store::campaigns
