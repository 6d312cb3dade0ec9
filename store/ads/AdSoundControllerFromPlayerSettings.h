#pragma once
// Keeps the ad SDK muted while the player's sound volume is 0: set once the SDK is up, and again
// whenever the sound setting really changes.
#include <memory>

#include "foundation/data/SettingsDataModel.h"
#include "platform/base/Event.h"
#include "platform/services/AdMediation.h"

namespace ombrix::store::ads {

class AdSoundControllerFromPlayerSettings final {
public:
    AdSoundControllerFromPlayerSettings(std::shared_ptr<platform::services::AdMediationSdk> sdk,
                                        std::shared_ptr<data::SettingsDataModel> settingsDataModel);

private:
    void Apply(float sound);

    std::shared_ptr<platform::services::AdMediationSdk> sdk_;
    std::shared_ptr<data::SettingsDataModel> _settingsDataModel;
    platform::Connection initialized_;
    platform::Connection changed_;
};

}  // namespace ombrix::store::ads
