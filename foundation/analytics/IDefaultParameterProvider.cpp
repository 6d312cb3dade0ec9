/*
 * Forwards level queries to the progress model without caching, so each call sees its current
 * values; the model pointer is used unchecked and must not be null.
 */
#include "foundation/analytics/IDefaultParameterProvider.h"

#include "foundation/data/CoreDataModel.h"

namespace ombanalytics {

int32_t AnalyticsEventDefaultParameterMiddleMan::CurrentLevel() const { return coreData_->currentLevel(); }

int32_t AnalyticsEventDefaultParameterMiddleMan::SubLevel() const { return coreData_->currentLevelSubLevels(); }

int32_t AnalyticsEventDefaultParameterMiddleMan::RevisionNumber() const { return coreData_->currentLevelRevision(); }

}  // namespace ombanalytics
