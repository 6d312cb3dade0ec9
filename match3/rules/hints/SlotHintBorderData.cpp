/*
 * Finds the settings entry in force for a level by one shared scan and reads a single field from
 * it, falling back to an empty string or zero.
 */
#include "match3/rules/hints/SlotHintBorderData.h"

namespace ombrix::gameplay::match3 {

const HighLightObjectData* SlotHintBorderDataSO::EntryFor(int32_t level) const {
    const HighLightObjectData* found = nullptr;
    // The scan has no early exit, because a later match must replace an earlier one: with
    // conditions 1, 10 and 20, level 15 ends on the entry of 10.
    for (const HighLightObjectData& entry : highLightObjectDatas)
        if (entry.LevelCondition <= level) found = &entry;
    return found;
}

std::string SlotHintBorderDataSO::GetPrefabWithGivenLevel(int32_t level) const {
    const HighLightObjectData* entry = EntryFor(level);
    return entry ? entry->borderTopPrefab : std::string();
}

float SlotHintBorderDataSO::ChangeDelayBeforeHighlight(int32_t level) const {
    const HighLightObjectData* entry = EntryFor(level);
    return entry ? entry->DelayBeforeHighlight : 0.0f;
}

float SlotHintBorderDataSO::ChangeHighlightDurationBetweenHighlights(int32_t level) const {
    const HighLightObjectData* entry = EntryFor(level);
    return entry ? entry->highlightDurationBetweenHighlights : 0.0f;
}

}  // namespace ombrix::gameplay::match3
