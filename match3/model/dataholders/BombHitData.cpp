/*
 * Maps JSON keys to the fields of the three hit records. Each table is built the first time its
 * jsonFields() is called and then kept, so callers may hold on to the returned reference. None of
 * the tables inherits another, because the common base record has no fields.
 */
#include "match3/model/dataholders/BombHitData.h"

namespace ombrix::gameplay::match3::dataholders {

const platform::JsonFields<BombHitData>& BombHitData::jsonFields() {
    static const auto table = platform::JsonFields<BombHitData>()
                                  .field("Distance", &BombHitData::Distance)
                                  .field("DistanceType", &BombHitData::DistanceType)
                                  .field("ExplosionData", &BombHitData::ExplosionData);
    return table;
}

// ExplosionData is listed here as in the other two tables: each record declares its own member of
// that name, so a key meant for all hits has to be added three times.
const platform::JsonFields<LinedBombHitData>& LinedBombHitData::jsonFields() {
    static const auto table = platform::JsonFields<LinedBombHitData>()
                                  .field("Side", &LinedBombHitData::Side)
                                  .field("WaveOffset", &LinedBombHitData::WaveOffset)
                                  .field("ExplosionData", &LinedBombHitData::ExplosionData)
                                  .field("ExtraWait", &LinedBombHitData::ExtraWait);
    return table;
}

const platform::JsonFields<NodeBombHitData>& NodeBombHitData::jsonFields() {
    static const auto table = platform::JsonFields<NodeBombHitData>()
                                  .field("ExplosionData", &NodeBombHitData::ExplosionData)
                                  .field("DiscoTrailEffectName", &NodeBombHitData::DiscoTrailEffectName)
                                  .field("DiscoChipEffectName", &NodeBombHitData::DiscoChipEffectName)
                                  .field("TotalDestroyWaitTime", &NodeBombHitData::TotalDestroyWaitTime);
    return table;
}

}  // namespace ombrix::gameplay::match3::dataholders
