/*
 * Builds the JSON tables of the booster records that add fields of their own. Each table starts
 * from its parent's through inherit, so a lollipop booster is described by the base content
 * fields, then the common booster fields, then HitBouncing. Booster classes without a table here
 * use the nearest one they inherit.
 */
#include "match3/model/dataholders/GPBoosterData.h"

namespace ombrix::gameplay::match3::dataholders {

const platform::JsonFields<GPBoosterData>& GPBoosterData::jsonFields() {
    static const auto table = platform::JsonFields<GPBoosterData>()
                                  .inherit(LevelContentData::jsonFields())
                                  .field("AnimationPrefabName", &GPBoosterData::AnimationPrefabName)
                                  .field("Description", &GPBoosterData::Description)
                                  .field("ItemDestroyHapticData", &GPBoosterData::ItemDestroyHapticData);
    return table;
}

// Calling the parent's jsonFields() inside the initialiser makes sure the parent table exists
// first, whatever the order in which records are used.
const platform::JsonFields<LinedBoosterBaseData>& LinedBoosterBaseData::jsonFields() {
    static const auto table = platform::JsonFields<LinedBoosterBaseData>()
                                  .inherit(GPBoosterData::jsonFields())
                                  .field("Hit", &LinedBoosterBaseData::Hit);
    return table;
}

const platform::JsonFields<LollipopBoosterData>& LollipopBoosterData::jsonFields() {
    static const auto table = platform::JsonFields<LollipopBoosterData>()
                                  .inherit(GPBoosterData::jsonFields())
                                  .field("HitBouncing", &LollipopBoosterData::HitBouncing);
    return table;
}

// Also serves ShuffleBoosterForTutorialData, which declares no table of its own.
const platform::JsonFields<ShuffleBoosterData>& ShuffleBoosterData::jsonFields() {
    static const auto table = platform::JsonFields<ShuffleBoosterData>()
                                  .inherit(GPBoosterData::jsonFields())
                                  .field("PutChipBouncing", &ShuffleBoosterData::PutChipBouncing);
    return table;
}

}  // namespace ombrix::gameplay::match3::dataholders
