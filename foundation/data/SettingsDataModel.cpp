/*
 * Holds the setters, copying and JSON mapping of the settings. The setters all go through Store,
 * which snapshots the object, writes one field and raises the event with the new and the old
 * state.
 */
#include "foundation/data/SettingsDataModel.h"

namespace ombrix::data {

// The base and onChanged_ start fresh, so a copy carries the four values but none of the
// original's listeners.
SettingsDataModel::SettingsDataModel(const SettingsDataModel& other)
    : IHasOnChangedEvent<SettingsDataModel>(),
      _music(other._music),
      _sound(other._sound),
      _vibration(other._vibration),
      _notification(other._notification) {}

template <class M>
void SettingsDataModel::Store(M SettingsDataModel::*member, M value) {
    // The snapshot must precede the write: when music goes from 100 to 0, listeners get 0 in the
    // first argument and 100 in the second.
    const SettingsDataModel old(*this);
    this->*member = value;
    onChanged_.raise(*this, old);
}

void SettingsDataModel::SetMusic(float value) { Store(&SettingsDataModel::_music, value); }
void SettingsDataModel::SetSound(float value) { Store(&SettingsDataModel::_sound, value); }
void SettingsDataModel::SetVibration(bool value) { Store(&SettingsDataModel::_vibration, value); }
void SettingsDataModel::SetNotification(bool value) { Store(&SettingsDataModel::_notification, value); }

// The names are the keys in the stored JSON, so renaming one cuts the link to values already saved
// under it.
const platform::JsonFields<SettingsDataModel>& SettingsDataModel::jsonFields() {
    static const auto table = platform::JsonFields<SettingsDataModel>()
                                  .field("_music", &SettingsDataModel::_music)
                                  .field("_sound", &SettingsDataModel::_sound)
                                  .field("_vibration", &SettingsDataModel::_vibration)
                                  .field("_notification", &SettingsDataModel::_notification);
    return table;
}

}  // namespace ombrix::data
