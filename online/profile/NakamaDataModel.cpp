/*
 * Holds the profile values and reports each change to listeners. The setters all pass through
 * Write, which raises the event with the new and the old state, and the provider creates the file
 * handler for the model.
 */
#include "online/profile/NakamaDataModel.h"

#include <utility>

namespace ombrix::nakama {

// Listeners are not copied, so the snapshot made in Write has none of its own.
NakamaDataModel::NakamaDataModel(const NakamaDataModel& other)
    : IHasOnChangedEvent(),
      _userID(other._userID),
      _displayName(other._displayName),
      _avatarURL(other._avatarURL),
      _nameChangedFree(other._nameChangedFree) {}

template <class M>
void NakamaDataModel::Write(M NakamaDataModel::*field, M value) {
    // Must be taken before the assignment, or listeners would find the new value in the old state
    // too.
    const NakamaDataModel old(*this);
    this->*field = std::move(value);
    onChanged_.raise(*this, old);
}

void NakamaDataModel::SetUserID(Text value) { Write(&NakamaDataModel::_userID, std::move(value)); }
void NakamaDataModel::SetDisplayName(Text value) { Write(&NakamaDataModel::_displayName, std::move(value)); }
void NakamaDataModel::SetAvatarURL(Text value) { Write(&NakamaDataModel::_avatarURL, std::move(value)); }
void NakamaDataModel::SetNameChangedFree(bool value) { Write(&NakamaDataModel::_nameChangedFree, value); }

const platform::JsonFields<NakamaDataModel>& NakamaDataModel::jsonFields() {
    static const auto table = platform::JsonFields<NakamaDataModel>()
                                  .field("_userID", &NakamaDataModel::_userID)
                                  .field("_displayName", &NakamaDataModel::_displayName)
                                  .field("_avatarURL", &NakamaDataModel::_avatarURL)
                                  .field("_nameChangedFree", &NakamaDataModel::_nameChangedFree);
    return table;
}

// fileName_ is set before the body runs, and PrepareDataHandler relies on that.
NakamaDataProvider::NakamaDataProvider(std::string fileName) : fileName_(std::move(fileName)) { PrepareDataHandler(); }

void NakamaDataProvider::PrepareDataHandler() { InitData(std::make_shared<NakamaDataHandler>(fileName_)); }

}  // namespace ombrix::nakama
