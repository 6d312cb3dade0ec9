/*
 * Decides whether a rewarded ad can be played, and either explains the refusal or passes the
 * caller's callbacks on to the ads service.
 */
#include "store/campaigns/CampaignWatchAd.h"

#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "gameplay/loop/ports/AdsController.h"
#include "platform/base/Log.h"

namespace ombrix::store::campaigns {

void CampaignWatchAd::ShowRewarded(std::function<void()> onRewardedSuccess, std::function<void()> onRewardedFail,
                                   const std::string& tag) {
    const char* noticeKey = nullptr;
    // A missing connection checker counts as offline. This test comes first, so an offline player
    // gets the connection notice whatever the state of the ads.
    if (!connection_ || !connection_->CanConnect()) {
        noticeKey = NoInternetConnectionKey;
    } else if (!ads_ || !ads_->IsRewardedAdReady()) {
        noticeKey = AdsNotReadyKey;
    }
    if (noticeKey) {
        platform::Log::info("CampaignWatchAd | no rewarded ad for " + tag + ": " + noticeKey);
        if (notice_) notice_(localization::GetTranslationFromLocalizedTexts::GetLocalizedText(noticeKey));
        return;
    }
    // `ads_` is set here, since a null one has already chosen a notice.
    ads_->ShowRewardedAds(std::move(onRewardedSuccess), std::move(onRewardedFail), {}, tag);
}

}  // namespace ombrix::store::campaigns
