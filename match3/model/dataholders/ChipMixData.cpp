/*
 * Builds the JSON key tables of the mixes. Six tables extend the common mix table, which itself
 * extends the level content's, so each mix takes the effect name and the haptic settings besides
 * its own keys. No concrete mix inherits another: a key that two of them use, such as Hit, is
 * listed in both and bound to each class's own member.
 */
#include "match3/model/dataholders/ChipMixData.h"

namespace ombrix::gameplay::match3::dataholders {

// A key added here reaches all six mixes at once, so its name must differ from the keys they list
// themselves.
const platform::JsonFields<ChipMixData>& ChipMixData::jsonFields() {
    static const auto table = platform::JsonFields<ChipMixData>()
                                  .inherit(LevelContentData::jsonFields())
                                  .field("EffectPrefabName", &ChipMixData::EffectPrefabName)
                                  .field("BoosterMixHapticData", &ChipMixData::BoosterMixHapticData);
    return table;
}

// Hit leads to an area record here, with Distance and DistanceType in it; under the same key the
// line mix expects Side, WaveOffset and ExtraWait.
const platform::JsonFields<BombBombMixData>& BombBombMixData::jsonFields() {
    static const auto table = platform::JsonFields<BombBombMixData>()
                                  .inherit(ChipMixData::jsonFields())
                                  .field("Hit", &BombBombMixData::Hit)
                                  .field("AnimationWaitTime", &BombBombMixData::AnimationWaitTime);
    return table;
}

const platform::JsonFields<LineExplosionMixData>& LineExplosionMixData::jsonFields() {
    static const auto table = platform::JsonFields<LineExplosionMixData>()
                                  .inherit(ChipMixData::jsonFields())
                                  .field("Hit", &LineExplosionMixData::Hit)
                                  .field("AnimationWaitTime", &LineExplosionMixData::AnimationWaitTime)
                                  .field("EffectDestroyWaitTime", &LineExplosionMixData::EffectDestroyWaitTime);
    return table;
}

// StartExplosion and EndExplosion are also keys of the jumping bomb's table, but a mix does not
// derive from a piece, so these are separate members. A change meant for both has to be made in
// both tables.
const platform::JsonFields<JumpingMixData>& JumpingMixData::jsonFields() {
    static const auto table = platform::JsonFields<JumpingMixData>()
                                  .inherit(ChipMixData::jsonFields())
                                  .field("Count", &JumpingMixData::Count)
                                  .field("StartExplosion", &JumpingMixData::StartExplosion)
                                  .field("EndExplosion", &JumpingMixData::EndExplosion)
                                  .field("NodeEffectPrefabName", &JumpingMixData::NodeEffectPrefabName)
                                  .field("HitEffectPrefabName", &JumpingMixData::HitEffectPrefabName);
    return table;
}

const platform::JsonFields<DiscoBoosterMixData>& DiscoBoosterMixData::jsonFields() {
    static const auto table = platform::JsonFields<DiscoBoosterMixData>()
                                  .inherit(ChipMixData::jsonFields())
                                  .field("DiscoMixContentInfoIDs", &DiscoBoosterMixData::DiscoMixContentInfoIDs);
    return table;
}

// The disco piece's table has a DiscoDiscoAnimationWaitTime key too. The fields are independent,
// with a default of 0 here and 2 there, so setting one leaves the other unchanged.
const platform::JsonFields<DiscoDiscoMixData>& DiscoDiscoMixData::jsonFields() {
    static const auto table = platform::JsonFields<DiscoDiscoMixData>()
                                  .inherit(ChipMixData::jsonFields())
                                  .field("DiscoDiscoAnimationWaitTime", &DiscoDiscoMixData::DiscoDiscoAnimationWaitTime)
                                  .field("DiscoDiscoSoundKey", &DiscoDiscoMixData::DiscoDiscoSoundKey);
    return table;
}

// This effect name comes in addition to the inherited EffectPrefabName, so the data of this mix
// can carry both.
const platform::JsonFields<PaperPlaneBoosterMixData>& PaperPlaneBoosterMixData::jsonFields() {
    static const auto table = platform::JsonFields<PaperPlaneBoosterMixData>()
                                  .inherit(ChipMixData::jsonFields())
                                  .field("PaperPlaneBoosterMixEffectPrefabName",
                                         &PaperPlaneBoosterMixData::PaperPlaneBoosterMixEffectPrefabName);
    return table;
}

}  // namespace ombrix::gameplay::match3::dataholders
