/*
 * Decides from the level and the player's rating whether to offer a rating, and names the record's
 * JSON keys. Levels up to the last listed one must be in the list; later ones must lie a whole
 * number of intervals beyond it.
 */
#include "decoration/rateus/RateUs.h"

#include <algorithm>

#include "foundation/data/CoreDataModel.h"

namespace ombrix::decoration {

bool RateUs::CanShowRateUs(int32_t level, const data::CoreDataModel& coreDataModel) const {
    if (coreDataModel.ratingByUser() > 0) return false;
    // The last entry is taken as the highest, so the list has to be ascending. An empty list
    // counts intervals from level 0.
    const int32_t last = _staticOpeningLevels.empty() ? 0 : _staticOpeningLevels.back();
    if (last >= level)
        return std::find(_staticOpeningLevels.begin(), _staticOpeningLevels.end(), level) != _staticOpeningLevels.end();
    // Also keeps the remainder below from dividing by zero.
    if (_openAfterEveryXLevels == 0) return false;
    // Wide enough that neither the distance nor the size of the smallest interval overflows.
    const int64_t distance = static_cast<int64_t>(level) - static_cast<int64_t>(last);
    const int64_t interval = _openAfterEveryXLevels < 0 ? -static_cast<int64_t>(_openAfterEveryXLevels)
                                                        : static_cast<int64_t>(_openAfterEveryXLevels);
    // With 20 listed last and an interval of 15, levels 35 and 50 pass; level 40 leaves 5 and
    // doesn't.
    return distance % interval == 0;
}

const platform::JsonFields<RateUs>& RateUs::jsonFields() {
    static const auto table = platform::JsonFields<RateUs>()
                                  .field("version", &RateUs::_version)
                                  .field("staticOpeningLevels", &RateUs::_staticOpeningLevels)
                                  .field("openAfterEveryXLevels", &RateUs::_openAfterEveryXLevels);
    return table;
}

}  // namespace ombrix::decoration
