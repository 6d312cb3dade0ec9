/*
 * Builds the JSON key tables of the pieces, one for each record that adds fields. A table starts
 * from its direct parent's and appends its own keys, so the inherit() calls mirror the class
 * hierarchy, and the first request for a deep record also builds the tables above it. A new field
 * is bound only once it is listed here, and it then reaches the records derived from that one too.
 */
#include "match3/model/dataholders/ChipData.h"

namespace ombrix::gameplay::match3::dataholders {

// DestroyableData is not bound at this level, since the matching pieces and the power-ups each
// declare a member of their own for it.
const platform::JsonFields<ChipData>& ChipData::jsonFields() {
    static const auto table = platform::JsonFields<ChipData>()
                                  .inherit(SlotContentData::jsonFields())
                                  .field("IsSwapable", &ChipData::IsSwapable);
    return table;
}

const platform::JsonFields<B_Match1Data>& B_Match1Data::jsonFields() {
    static const auto table = platform::JsonFields<B_Match1Data>()
                                  .inherit(ChipData::jsonFields())
                                  .field("DestroyableData", &B_Match1Data::DestroyableData);
    return table;
}

// Serves SpecialChipData as well, which declares no table: a call through that class finds this
// function and gets a JsonFields<SimpleChipData>.
const platform::JsonFields<SimpleChipData>& SimpleChipData::jsonFields() {
    static const auto table = platform::JsonFields<SimpleChipData>()
                                  .inherit(B_Match1Data::jsonFields())
                                  .field("Icons", &SimpleChipData::Icons);
    return table;
}

// The bomb, rocket, jumping and disco tables all start from this one, so they take Overlay,
// ActivationType and DestroyableData without listing them.
const platform::JsonFields<BombChipBaseData>& BombChipBaseData::jsonFields() {
    static const auto table = platform::JsonFields<BombChipBaseData>()
                                  .inherit(ChipData::jsonFields())
                                  .field("Overlay", &BombChipBaseData::Overlay)
                                  .field("ActivationType", &BombChipBaseData::ActivationType)
                                  .field("DestroyableData", &BombChipBaseData::DestroyableData);
    return table;
}

const platform::JsonFields<BombData>& BombData::jsonFields() {
    static const auto table =
        platform::JsonFields<BombData>().inherit(BombChipBaseData::jsonFields()).field("Hit", &BombData::Hit);
    return table;
}

const platform::JsonFields<RocketData>& RocketData::jsonFields() {
    static const auto table =
        platform::JsonFields<RocketData>().inherit(BombChipBaseData::jsonFields()).field("Hit", &RocketData::Hit);
    return table;
}

// The area hit has the key HitData here, while bombs, rockets and disco pieces use Hit, so a block
// moved from one kind to the other needs its key changed. PropellerData has no table of its own
// and uses this one.
const platform::JsonFields<JumpingBombData>& JumpingBombData::jsonFields() {
    static const auto table =
        platform::JsonFields<JumpingBombData>()
            .inherit(BombChipBaseData::jsonFields())
            .field("JumpingEffectPrefabName", &JumpingBombData::JumpingEffectPrefabName)
            .field("JumpingExplosionEffectPrefabName", &JumpingBombData::JumpingExplosionEffectPrefabName)
            .field("HitEffectPrefabName", &JumpingBombData::HitEffectPrefabName)
            .field("HitData", &JumpingBombData::HitData)
            .field("StartExplosion", &JumpingBombData::StartExplosion)
            .field("EndExplosion", &JumpingBombData::EndExplosion)
            .field("MixPriority", &JumpingBombData::MixPriority);
    return table;
}

const platform::JsonFields<NodeBombBaseData>& NodeBombBaseData::jsonFields() {
    static const auto table =
        platform::JsonFields<NodeBombBaseData>()
            .inherit(BombChipBaseData::jsonFields())
            .field("Hit", &NodeBombBaseData::Hit)
            .field("DiscoEffectPrefabName", &NodeBombBaseData::DiscoEffectPrefabName)
            .field("DiscoDiscoAnimationEffectPrefabName", &NodeBombBaseData::DiscoDiscoAnimationEffectPrefabName)
            .field("DiscoDiscoAnimationWaitTime", &NodeBombBaseData::DiscoDiscoAnimationWaitTime)
            .field("SpecialHapticData", &NodeBombBaseData::SpecialHapticData);
    return table;
}

// Starts from the node table, not from BombChipBaseData's: one level higher would lose Hit, the
// disco effect names, the wait time and SpecialHapticData.
const platform::JsonFields<DiscoData>& DiscoData::jsonFields() {
    static const auto table = platform::JsonFields<DiscoData>()
                                  .inherit(NodeBombBaseData::jsonFields())
                                  .field("MixPriority", &DiscoData::MixPriority);
    return table;
}

}  // namespace ombrix::gameplay::match3::dataholders
