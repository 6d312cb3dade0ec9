#pragma once
// A text that shows where the interstitial pacing stands, refreshed a few times a second: that the
// player owns "RemoveAds", that the opening level is still ahead, or the gameplay seconds since
// the last full-screen ad against the time of the level's range ("Spent Time: 42 / 120"). It reads
// the level and the settings block in force when it is given its services, and shows nothing when
// the ads pace by anything but gameplay time or no block was in force then.
#include <memory>
#include <optional>

#include "foundation/common/SlowBehaviour.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "gameplay/loop/ports/AdsController.h"
#include "platform/canvas/UIText.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Ref.h"
#include "store/ads/InterstitialShowPerTime.h"

namespace ombrix::store::ads {

class AdTimerTextCounter final : public platform::Cloneable<AdTimerTextCounter, utilities::common::SlowBehaviour> {
public:
    AdTimerTextCounter() = default;
    AdTimerTextCounter(const AdTimerTextCounter& other) : Cloneable(other), textTimer(other.textTimer) {}
    void onCloned(const platform::CloneMap& map) override { textTimer = map.map(textTimer); }

    void Construct(std::shared_ptr<data::PlayerData> playerData, std::shared_ptr<data::CoreDataModel> coreDataModel,
                   std::shared_ptr<gameplay::loop::AdsController> adsController);

    platform::Ref<platform::UIText> textTimer;

protected:
    void SlowUpdate() override;

private:
    std::shared_ptr<data::PlayerData> _playerData;
    int32_t _currentLevel = 0;
    std::shared_ptr<const InterstitialShowPerTime> _interstitialShowPerTime;
    std::optional<InterstitialPerTime> _interstitialPerTime;
    bool isPerTime = false;
};

}  // namespace ombrix::store::ads
