/*
 * Keeps the player's banner state and tells listeners of each set value, passing the new state and
 * a copy of the old one.
 */
#include "offers/banners/BannersDataModel.h"

namespace ombrix::offers::banners {

// Leaves the listeners out, so the old-state snapshots the setters take, like any other copy,
// start with none.
BannersDataModel::BannersDataModel(const BannersDataModel& other)
    : data::IHasOnChangedEvent<BannersDataModel>(),
      playon::IPlayOnBannerViews(),
      _isBought(other._isBought),
      _numberOfViews(other._numberOfViews) {}

void BannersDataModel::SetIsBought(bool value) {
    const BannersDataModel old(*this);
    _isBought = value;
    onChanged_.raise(*this, old);
}

void BannersDataModel::SetNumberOfViews(int32_t value) {
    const BannersDataModel old(*this);
    _numberOfViews = value;
    onChanged_.raise(*this, old);
}

const platform::JsonFields<BannersDataModel>& BannersDataModel::jsonFields() {
    static const auto table = platform::JsonFields<BannersDataModel>()
                                  .field("_isBought", &BannersDataModel::_isBought)
                                  .field("_numberOfViews", &BannersDataModel::_numberOfViews);
    return table;
}

// The model must not be null. A change of the view count is passed on too, with the same flag
// before and after.
BannersBoughtState::BannersBoughtState(std::shared_ptr<BannersSavedModel> model) : model_(std::move(model)) {
    watch_ = model_->OnChanged().connect(
        [this](BannersSavedModel&, const BannersSavedModel& old) { OnChanged.raise(*this, Before(old.IsBought())); });
}

}  // namespace ombrix::offers::banners
