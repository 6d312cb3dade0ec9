/*
 * Passes each change of a shared record on as a pair of plain numbers, new count first, so that
 * listeners need not handle the record.
 */
#include "store/ads/InterstitialShownModel.h"

#include <stdexcept>
#include <utility>

namespace ombrix::store::ads {

const platform::JsonFields<InterstitialShownRecord>& InterstitialShownRecord::jsonFields() {
    static const auto table = platform::JsonFields<InterstitialShownRecord>().field(
        "_shownInterstitialCount", &InterstitialShownRecord::_shownInterstitialCount);
    return table;
}

InterstitialShownModel::InterstitialShownModel(std::shared_ptr<InterstitialShownRecord> record)
    : record_(std::move(record)) {
    if (!record_) throw std::invalid_argument("InterstitialShownModel needs its record");
    // The record raises on every set without comparing, so writing 4 over 4 still reports (4, 4).
    changed_ =
        record_->OnChanged().connect([this](InterstitialShownRecord& updated, const InterstitialShownRecord& old) {
            OnChanged.raise(updated.ShownInterstitialCount(), old.ShownInterstitialCount());
        });
}

}  // namespace ombrix::store::ads
