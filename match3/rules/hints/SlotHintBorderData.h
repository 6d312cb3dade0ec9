#pragma once
// The hint settings of the game scene, one entry per range of levels: how long the board waits
// before its first hint, the pause between two hints and the template of the edge marker drawn
// around a hinted group. An entry applies from its level on, until a later entry takes over; the
// entries are kept in ascending level order, as the designers write them.
#include <cstdint>
#include <string>
#include <vector>

namespace ombrix::gameplay::match3 {

struct HighLightObjectData {
    // The entry applies from this level number on.
    int32_t LevelCondition = 0;
    // Seconds from the start of a hint routine to its first shown move.
    float DelayBeforeHighlight = 3.0f;
    // Seconds of pause after each shown move.
    float highlightDurationBetweenHighlights = 3.0f;
    // The body template of the edge marker, drawn for the top edge and turned for the others;
    // empty for none.
    std::string borderTopPrefab;
};

class SlotHintBorderDataSO {
public:
    std::vector<HighLightObjectData> highLightObjectDatas;

    // Each lookup takes the last entry whose level condition is not above the level; for a level
    // below every entry: no template and no delay.
    std::string GetPrefabWithGivenLevel(int32_t level) const;
    float ChangeDelayBeforeHighlight(int32_t level) const;
    float ChangeHighlightDurationBetweenHighlights(int32_t level) const;

private:
    // Scanned in list order without sorting: the list is written in ascending order.
    const HighLightObjectData* EntryFor(int32_t level) const;
};

}  // namespace ombrix::gameplay::match3
