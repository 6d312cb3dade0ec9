/*
 * Joins two inputs into one mute flag: the volume is applied once when the SDK is ready, and again
 * on each real change of the setting. Without an SDK nothing is connected, which is why Apply can
 * use sdk_ unchecked.
 */
#include "store/ads/AdSoundControllerFromPlayerSettings.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/base/Log.h"

namespace ombrix::store::ads {

namespace {

bool Approximately(float a, float b) {
    const float scale = std::max(std::fabs(a), std::fabs(b));
    // The denormal term keeps two zeros equal, since 0 < 0 would count as a change; 0 against
    // 0.001 still differs, far above 1e-9.
    return std::fabs(a - b) < std::max(1e-6f * scale, std::numeric_limits<float>::denorm_min() * 8);
}

}  // namespace

AdSoundControllerFromPlayerSettings::AdSoundControllerFromPlayerSettings(
    std::shared_ptr<platform::services::AdMediationSdk> sdk, std::shared_ptr<data::SettingsDataModel> settingsDataModel)
    : sdk_(std::move(sdk)), _settingsDataModel(std::move(settingsDataModel)) {
    if (!sdk_) return;
    const auto applyCurrent = [this] {
        if (_settingsDataModel) Apply(_settingsDataModel->sound());
    };
    if (sdk_->IsInitialized())
        applyCurrent();
    else
        initialized_ = sdk_->OnSdkInitialized.connect(applyCurrent);
    if (!_settingsDataModel) {
        platform::Log::error("Player Data is null!");
        return;
    }
    changed_ = _settingsDataModel->OnChanged().connect(
        [this](data::SettingsDataModel& updated, const data::SettingsDataModel& old) {
            if (!Approximately(updated.sound(), old.sound())) Apply(updated.sound());
        });
}

void AdSoundControllerFromPlayerSettings::Apply(float sound) { sdk_->SetMuted(sound <= 0); }

}  // namespace ombrix::store::ads
