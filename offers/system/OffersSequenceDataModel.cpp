/*
 * Holds the four flags that decide which offer popup the map may still open. The setters all pass
 * through Store, which writes one flag and raises one change with the state before and after.
 * OffersSequenceControllerNew reads the flags to choose a popup and sets them once it has opened.
 */
#include "offers/system/OffersSequenceDataModel.h"

namespace ombrix::offers {

OffersSequenceDataModel::OffersSequenceDataModel(const OffersSequenceDataModel& other)
    : data::IHasOnChangedEvent<OffersSequenceDataModel>(),
      _isAnyPopupShownInCurrentSession(other._isAnyPopupShownInCurrentSession),
      _isPopupShownForAFirstTime(other._isPopupShownForAFirstTime),
      _isPopupShownForFirstLoseInCurrentSession(other._isPopupShownForFirstLoseInCurrentSession),
      _isPopupShownForAtFirst12Hours(other._isPopupShownForAtFirst12Hours) {}

// The pointer to member names the flag to write, so snapshot, write and raise stand in one place.
// It raises even when the value does not change.
void OffersSequenceDataModel::Store(bool OffersSequenceDataModel::*member, bool value) {
    const OffersSequenceDataModel old(*this);
    this->*member = value;
    onChanged_.raise(*this, old);
}

void OffersSequenceDataModel::SetIsAnyPopupShownInCurrentSession(bool value) {
    Store(&OffersSequenceDataModel::_isAnyPopupShownInCurrentSession, value);
}
void OffersSequenceDataModel::SetIsPopupShownForAFirstTime(bool value) {
    Store(&OffersSequenceDataModel::_isPopupShownForAFirstTime, value);
}
void OffersSequenceDataModel::SetIsPopupShownForFirstLoseInCurrentSession(bool value) {
    Store(&OffersSequenceDataModel::_isPopupShownForFirstLoseInCurrentSession, value);
}
void OffersSequenceDataModel::SetIsPopupShownForAtFirst12Hours(bool value) {
    Store(&OffersSequenceDataModel::_isPopupShownForAtFirst12Hours, value);
}

// Listeners run between these calls and see the flags partly cleared. The session flag goes last:
// if it was up, OffersSequenceControllerNew::ShowableOffer keeps refusing until the other three
// are down, so a popup cannot be chosen from a half-reset state.
void OffersSequenceDataModel::ResetData() {
    SetIsPopupShownForAFirstTime(false);
    SetIsPopupShownForAtFirst12Hours(false);
    SetIsPopupShownForFirstLoseInCurrentSession(false);
    SetIsAnyPopupShownInCurrentSession(false);
}

const platform::JsonFields<OffersSequenceDataModel>& OffersSequenceDataModel::jsonFields() {
    using M = OffersSequenceDataModel;
    // Built on the first call and shared by later ones. The keys are written out as text, so
    // renaming a member does not rename its key in the saved data.
    static const auto table =
        platform::JsonFields<M>()
            .field("_isAnyPopupShownInCurrentSession", &M::_isAnyPopupShownInCurrentSession)
            .field("_isPopupShownForAFirstTime", &M::_isPopupShownForAFirstTime)
            .field("_isPopupShownForFirstLoseInCurrentSession", &M::_isPopupShownForFirstLoseInCurrentSession)
            .field("_isPopupShownForAtFirst12Hours", &M::_isPopupShownForAtFirst12Hours);
    return table;
}

}  // namespace ombrix::offers
