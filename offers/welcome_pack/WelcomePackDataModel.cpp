/*
 * Holds the saved schedule and announces its changes. Each setter copies the old state, writes the
 * new one and raises the event with both, even when the value is the same.
 */
#include "offers/welcome_pack/WelcomePackDataModel.h"

namespace ombrix::offers {

// Leaves `onChanged_` empty: a copy, such as the setters' `old`, has the values but none of the
// listeners.
WelcomePackDataModel::WelcomePackDataModel(const WelcomePackDataModel& other)
    : data::IHasOnChangedEvent<WelcomePackDataModel>(),
      _sessionCount(other._sessionCount),
      _popupShown(other._popupShown) {}

void WelcomePackDataModel::SetSessionCount(int value) {
    const WelcomePackDataModel old(*this);
    _sessionCount = value;
    onChanged_.raise(*this, old);
}

void WelcomePackDataModel::SetPopupShown(bool value) {
    const WelcomePackDataModel old(*this);
    _popupShown = value;
    onChanged_.raise(*this, old);
}

void WelcomePackDataModel::Set(const WelcomePackDataModel& other) {
    const WelcomePackDataModel old(*this);
    _sessionCount = other._sessionCount;
    _popupShown = other._popupShown;
    onChanged_.raise(*this, old);
}

const platform::JsonFields<WelcomePackDataModel>& WelcomePackDataModel::jsonFields() {
    // These names are the keys in the saved data; renaming one loses the players' stored value.
    static const auto table = platform::JsonFields<WelcomePackDataModel>()
                                  .field("_sessionCount", &WelcomePackDataModel::_sessionCount)
                                  .field("_popupShown", &WelcomePackDataModel::_popupShown);
    return table;
}

}  // namespace ombrix::offers
