/*
 * Builds the tables that tie JSON keys to the members of the goal, chip physics, palette and
 * portal records. A table is made on the first call of its function: the parent's table is fetched
 * first through inherit(), then the class adds its own keys. Later calls return the same const
 * object, so callers may keep the reference. The quoted keys are separate from the C++ names, so
 * renaming a member does not rename its key in the data.
 */
#include "match3/model/dataholders/LevelGoalData.h"

#include "platform/json/JsonEngineTypes.h"

namespace ombrix::gameplay::match3::dataholders {

const platform::JsonFields<LevelGoalData>& LevelGoalData::jsonFields() {
    // Initialization of a local static runs once even when threads race to the first call. Plain
    // auto stores the table by value, so nothing refers to the temporaries of the chain after it
    // ends.
    static const auto table = platform::JsonFields<LevelGoalData>()
                                  .inherit(LevelExtensionData::jsonFields())
                                  .field("FailReason", &LevelGoalData::FailReason);
    return table;
}

const platform::JsonFields<CollectionGoalData>& CollectionGoalData::jsonFields() {
    static const auto table = platform::JsonFields<CollectionGoalData>()
                                  .inherit(LevelGoalData::jsonFields())
                                  .field("CollectingEffectName", &CollectionGoalData::CollectingEffectName);
    return table;
}

// The two concrete physics records declare no table, so looking up jsonFields() on them leads to
// this one.
const platform::JsonFields<ChipPhysicData>& ChipPhysicData::jsonFields() {
    static const auto table = platform::JsonFields<ChipPhysicData>()
                                  .inherit(LevelContentData::jsonFields())
                                  .field("Acceleration", &ChipPhysicData::Acceleration)
                                  .field("SpeedMax", &ChipPhysicData::SpeedMax)
                                  .field("SpeedInitial", &ChipPhysicData::SpeedInitial)
                                  .field("SpeedInitialGen", &ChipPhysicData::SpeedInitialGen)
                                  .field("Bouncing", &ChipPhysicData::Bouncing)
                                  .field("ImpulseMin", &ChipPhysicData::ImpulseMin)
                                  .field("ImpulseMax", &ChipPhysicData::ImpulseMax)
                                  .field("LandBouncingData", &ChipPhysicData::LandBouncingData);
    return table;
}

const platform::JsonFields<ItemColorPaletteData>& ItemColorPaletteData::jsonFields() {
    static const auto table = platform::JsonFields<ItemColorPaletteData>()
                                  .inherit(LevelContentData::jsonFields())
                                  .field("Colors", &ItemColorPaletteData::Colors);
    return table;
}

// A portal starts from the slot content table, whereas the palette above starts from the level
// content table.
const platform::JsonFields<PortalData>& PortalData::jsonFields() {
    static const auto table = platform::JsonFields<PortalData>()
                                  .inherit(SlotContentData::jsonFields())
                                  .field("SourceBodyPrefabName", &PortalData::SourceBodyPrefabName);
    return table;
}

}  // namespace ombrix::gameplay::match3::dataholders
