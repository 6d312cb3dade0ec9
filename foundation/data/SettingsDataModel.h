#pragma once
// The player's settings as a saved model: music and sound volume (0 to 100; above 0 is on) and
// the vibration and notification switches. Every setter raises OnChanged, also for an
// unchanged value.
#include <memory>

#include "foundation/data/IHasOnChangedEvent.h"
#include "platform/base/Event.h"
#include "platform/json/JsonFields.h"

namespace ombrix::data {

class SettingsDataModel final : public IHasOnChangedEvent<SettingsDataModel> {
public:
    static constexpr float FullVolume = 100.0f;

    SettingsDataModel() = default;
    SettingsDataModel(const SettingsDataModel& other);
    SettingsDataModel& operator=(const SettingsDataModel&) = delete;

    float music() const { return _music; }
    void SetMusic(float value);
    float sound() const { return _sound; }
    void SetSound(float value);
    bool vibration() const { return _vibration; }
    void SetVibration(bool value);
    bool notification() const { return _notification; }
    void SetNotification(bool value);

    std::shared_ptr<SettingsDataModel> Copy() const { return std::make_shared<SettingsDataModel>(*this); }

    OnChangeHandler& OnChanged() override { return onChanged_; }

    static const platform::JsonFields<SettingsDataModel>& jsonFields();

private:
    template <class M>
    void Store(M SettingsDataModel::*member, M value);

    float _music = FullVolume;
    float _sound = FullVolume;
    bool _vibration = true;
    bool _notification = true;
    OnChangeHandler onChanged_;
};

}  // namespace ombrix::data
