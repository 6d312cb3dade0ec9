/*
 * Builds the JSON tables of the gameplay settings in two steps: values common to level gameplay,
 * then those of the match-three rules. The second table inherits the first, which inherits the
 * base content table, so a match-three record is described from ID through HintDelay to
 * SwapDuration in one table. MatchThreeGameplayData is the one listed in the class table in
 * LevelContentData.cpp, so it is the one that can be created from a "$type".
 */
#include "match3/model/dataholders/LevelGameplayData.h"

namespace ombrix::gameplay::match3::dataholders {

// A field added here becomes part of every gameplay record whose table inherits this one, so its
// name must not clash with a name used further down.
const platform::JsonFields<LevelGameplayData>& LevelGameplayData::jsonFields() {
    static const auto table = platform::JsonFields<LevelGameplayData>()
                                  .inherit(LevelContentData::jsonFields())
                                  .field("HintDelay", &LevelGameplayData::HintDelay)
                                  .field("NullSlotBlockingType", &LevelGameplayData::NullSlotBlockingType)
                                  .field("SlotsBodyPrefabName", &LevelGameplayData::SlotsBodyPrefabName)
                                  .field("ScoreEffectPrefabName", &LevelGameplayData::ScoreEffectPrefabName)
                                  .field("SlotHighlighterPrefabName", &LevelGameplayData::SlotHighlighterPrefabName)
                                  .field("ShuffleText", &LevelGameplayData::ShuffleText)
                                  .field("ShuffleFailReason", &LevelGameplayData::ShuffleFailReason)
                                  .field("WaitBetweenFallingChips", &LevelGameplayData::WaitBetweenFallingChips);
    return table;
}

// Combinations and ChipMixes are lists whose order matters, because the rules try their entries in
// turn; whoever edits the stored data must keep that order. Since a combination's Weight is not in
// its own table, it does not come back with "Combinations" and has to be set again after loading.
const platform::JsonFields<MatchThreeGameplayData>& MatchThreeGameplayData::jsonFields() {
    static const auto table =
        platform::JsonFields<MatchThreeGameplayData>()
            .inherit(LevelGameplayData::jsonFields())
            .field("SquaresMatch", &MatchThreeGameplayData::SquaresMatch)
            .field("SwapDuration", &MatchThreeGameplayData::SwapDuration)
            .field("SwapOffset", &MatchThreeGameplayData::SwapOffset)
            .field("SwapBouncing", &MatchThreeGameplayData::SwapBouncing)
            .field("MatchBouncing", &MatchThreeGameplayData::MatchBouncing)
            .field("SelectBouncing", &MatchThreeGameplayData::SelectBouncing)
            .field("Combinations", &MatchThreeGameplayData::Combinations)
            .field("ChipMixes", &MatchThreeGameplayData::ChipMixes)
            .field("SwapNotPossibleData", &MatchThreeGameplayData::SwapNotPossibleData)
            .field("SwapData", &MatchThreeGameplayData::SwapData)
            .field("SwapThreshold", &MatchThreeGameplayData::SwapThreshold)
            .field("ChipTapBrightness", &MatchThreeGameplayData::ChipTapBrightness)
            .field("VortexCurve", &MatchThreeGameplayData::VortexCurve)
            .field("MaxConsecutiveHints", &MatchThreeGameplayData::MaxConsecutiveHints)
            .field("WaitBeforeDroppingCreatedPowerUp", &MatchThreeGameplayData::WaitBeforeDroppingCreatedPowerUp)
            .field("MergeForPowerUpSound", &MatchThreeGameplayData::MergeForPowerUpSound);
    return table;
}

}  // namespace ombrix::gameplay::match3::dataholders
