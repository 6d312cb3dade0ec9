/*
 * Builds the tables that tie each embedded sub-record's fields to the member names used in stored
 * JSON. Every table is a function-local static, built on the first call and then handed out by
 * reference for the rest of the run. Nothing here reads or writes JSON itself; the tables are only
 * the description that such code works from.
 */
#include "match3/model/dataholders/ContentSubRecords.h"

namespace ombrix::gameplay::match3::dataholders {

// The initialisation of a local static is thread-safe in C++, so the first callers may come from
// several threads and still share one table.
const platform::JsonFields<DestroyableData>& DestroyableData::jsonFields() {
    static const auto table = platform::JsonFields<DestroyableData>()
                                  .field("DestroyingEffectName", &DestroyableData::DestroyingEffectName)
                                  .field("ScoreReward", &DestroyableData::ScoreReward)
                                  .field("DestroyingDelay", &DestroyableData::DestroyingDelay);
    return table;
}

// The quoted strings are the stored names and the member pointers are the C++ side. Renaming a
// field in the struct leaves stored data readable only while its string stays as it is.
const platform::JsonFields<LayeredData>& LayeredData::jsonFields() {
    static const auto table = platform::JsonFields<LayeredData>()
                                  .field("LayersCount", &LayeredData::LayersCount)
                                  .field("LayerScoreReward", &LayeredData::LayerScoreReward)
                                  .field("Layer", &LayeredData::Layer)
                                  .field("LayerDownEffectPrefabName", &LayeredData::LayerDownEffectPrefabName);
    return table;
}

const platform::JsonFields<ExplosionParametersData>& ExplosionParametersData::jsonFields() {
    static const auto table = platform::JsonFields<ExplosionParametersData>()
                                  .field("Force", &ExplosionParametersData::Force)
                                  .field("Radius", &ExplosionParametersData::Radius);
    return table;
}

const platform::JsonFields<OnClickHapticData>& OnClickHapticData::jsonFields() {
    static const auto table =
        platform::JsonFields<OnClickHapticData>().field("OnClickGameHapticSo", &OnClickHapticData::OnClickGameHapticSo);
    return table;
}

const platform::JsonFields<ItemBreakHapticData>& ItemBreakHapticData::jsonFields() {
    static const auto table =
        platform::JsonFields<ItemBreakHapticData>().field("BreakGameHapticSo", &ItemBreakHapticData::BreakGameHapticSo);
    return table;
}

// Like the other haptic tables this has a single string member, the preset's asset key. The member
// names differ from record to record, so one haptic record's JSON cannot stand in for another's.
const platform::JsonFields<ItemDestroyHapticData>& ItemDestroyHapticData::jsonFields() {
    static const auto table = platform::JsonFields<ItemDestroyHapticData>().field(
        "DestroyGameHapticSo", &ItemDestroyHapticData::DestroyGameHapticSo);
    return table;
}

const platform::JsonFields<SpecialHapticData>& SpecialHapticData::jsonFields() {
    static const auto table =
        platform::JsonFields<SpecialHapticData>().field("SpecialGameHapticSo", &SpecialHapticData::SpecialGameHapticSo);
    return table;
}

const platform::JsonFields<BoosterMixHapticData>& BoosterMixHapticData::jsonFields() {
    static const auto table = platform::JsonFields<BoosterMixHapticData>().field(
        "BoosterMixGameHapticSo", &BoosterMixHapticData::BoosterMixGameHapticSo);
    return table;
}

}  // namespace ombrix::gameplay::match3::dataholders
