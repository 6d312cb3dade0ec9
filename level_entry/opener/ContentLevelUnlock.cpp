/*
 * Answers the unlocked level from the shared validator, refreshed from the content just before Max
 * is read.
 */
#include "level_entry/opener/ContentLevelUnlock.h"

#include "level_entry/bundles/LevelNumberValidator.h"

namespace ombrix::systems::levels {

int ContentLevelUnlock::UnlockedLevel() const {
    auto& levels = bundles::LevelNumberValidator::Instance();
    levels.Refresh(content_);
    return levels.Max;
}

}  // namespace ombrix::systems::levels
