/*
 * Declares the booster records as a class tree: abstract levels hold shared fields, and concrete
 * leaves mostly add just their three names. ConcreteRecord turns those names into the virtual
 * answers: Class is the stored "$type", Names the runtime class, and Asset the ending of the
 * default asset name. Cloning and JSON work go through the same base, using whichever jsonFields()
 * the leaf declares or inherits. A new concrete booster must also be entered in the class table in
 * LevelContentData.cpp, or it cannot be created by name.
 */
#pragma once
// Settings of the in-level boosters the player applies from the booster bar, and of the
// booster-set level extensions that say which boosters a level offers.
#include "match3/model/dataholders/BombHitData.h"
#include "match3/model/dataholders/LevelExtensionData.h"

namespace ombrix::gameplay::match3::dataholders {

// Cannot be instantiated: AbstractRecord answers only ReferenceType(), and the class name, cloning
// and JSON functions stay pure virtual until a ConcreteRecord supplies them.
class GPBoosterData : public AbstractRecord<GPBoosterData, LevelContentData>, public IHasItemDestroyHapticData {
public:
    static constexpr std::string_view Names = "GPBooster";

    std::string AnimationPrefabName;
    std::string Description;
    // Starts as null, unlike the Hit and bouncing members further down, so
    // GetItemDestroyHapticData() returns null until the data or code fills it. The type is written
    // with its namespace because the member has the same name and hides it inside the class.
    std::shared_ptr<dataholders::ItemDestroyHapticData> ItemDestroyHapticData;

    std::shared_ptr<const dataholders::ItemDestroyHapticData> GetItemDestroyHapticData() const override {
        return ItemDestroyHapticData;
    }

    static const platform::JsonFields<GPBoosterData>& jsonFields();
};

class LinedBoosterBaseData : public AbstractRecord<LinedBoosterBaseData, GPBoosterData> {
public:
    static constexpr std::string_view Names = "LinedBoosterBase";

    // Created up front, so a record whose data lacks "Hit" still has default values to read.
    // CloneData() copies the pointer and not the object, so a clone shares this hit data with its
    // original.
    std::shared_ptr<dataholders::LinedBombHitData> Hit = std::make_shared<dataholders::LinedBombHitData>();

    static const platform::JsonFields<LinedBoosterBaseData>& jsonFields();
};

class LinedBoosterHorizontalData : public ConcreteRecord<LinedBoosterHorizontalData, LinedBoosterBaseData> {
public:
    static constexpr std::string_view Class = "LinedBoosterHorizontalData";
    static constexpr std::string_view Names = "LinedBoosterHorizontal";
    static constexpr std::string_view Asset = "LinedBoosterHorizontal";
};

// Derives from a record that is already concrete, so the outer ConcreteRecord overrides every name
// again. CloneData() therefore makes a tutorial record, and its "$type" is the tutorial class
// name. Each constant must be declared again here, as a missing one would silently resolve to the
// parent's.
class LinedBoosterHorizontalForTutorialData
    : public ConcreteRecord<LinedBoosterHorizontalForTutorialData, LinedBoosterHorizontalData> {
public:
    static constexpr std::string_view Class = "LinedBoosterHorizontalForTutorialData";
    static constexpr std::string_view Names = "LinedBoosterHorizontalForTutorial";
    static constexpr std::string_view Asset = "LinedBoosterHorizontalForTutorial";
};

class LinedBoosterVerticalData : public ConcreteRecord<LinedBoosterVerticalData, LinedBoosterBaseData> {
public:
    static constexpr std::string_view Class = "LinedBoosterVerticalData";
    static constexpr std::string_view Names = "LinedBoosterVertical";
    static constexpr std::string_view Asset = "LinedBoosterVertical";
};

class LinedBoosterVerticalForTutorialData
    : public ConcreteRecord<LinedBoosterVerticalForTutorialData, LinedBoosterVerticalData> {
public:
    static constexpr std::string_view Class = "LinedBoosterVerticalForTutorialData";
    static constexpr std::string_view Names = "LinedBoosterVerticalForTutorial";
    static constexpr std::string_view Asset = "LinedBoosterVerticalForTutorial";
};

class LollipopBoosterData : public ConcreteRecord<LollipopBoosterData, GPBoosterData> {
public:
    static constexpr std::string_view Class = "LollipopBoosterData";
    static constexpr std::string_view Names = "LollipopBooster";
    static constexpr std::string_view Asset = "LollipopBooster";

    // Filled with a default object for the same reason as Hit, and likewise shared between a
    // record and its clones.
    std::shared_ptr<dataholders::ExplosionParametersData> HitBouncing =
        std::make_shared<dataholders::ExplosionParametersData>();

    static const platform::JsonFields<LollipopBoosterData>& jsonFields();
};

class LollipopBoosterForTutorialData : public ConcreteRecord<LollipopBoosterForTutorialData, LollipopBoosterData> {
public:
    static constexpr std::string_view Class = "LollipopBoosterForTutorialData";
    static constexpr std::string_view Names = "LollipopBoosterForTutorial";
    static constexpr std::string_view Asset = "LollipopBoosterForTutorial";
};

class ShuffleBoosterData : public ConcreteRecord<ShuffleBoosterData, GPBoosterData> {
public:
    static constexpr std::string_view Class = "ShuffleBoosterData";
    static constexpr std::string_view Names = "ShuffleBooster";
    static constexpr std::string_view Asset = "ShuffleBooster";

    std::shared_ptr<dataholders::ExplosionParametersData> PutChipBouncing =
        std::make_shared<dataholders::ExplosionParametersData>();

    static const platform::JsonFields<ShuffleBoosterData>& jsonFields();
};

// Names is the same as in ShuffleBoosterData, so both records report the runtime class
// "ShuffleBooster"; they differ in Class and Asset.
class ShuffleBoosterForTutorialData : public ConcreteRecord<ShuffleBoosterForTutorialData, ShuffleBoosterData> {
public:
    static constexpr std::string_view Class = "ShuffleBoosterForTutorialData";
    static constexpr std::string_view Names = "ShuffleBooster";
    static constexpr std::string_view Asset = "ShuffleBoosterForTutorial";
};

class GPBoosterSetBaseData : public AbstractRecord<GPBoosterSetBaseData, LevelExtensionData> {
public:
    static constexpr std::string_view Names = "GPBoosterSetBase";
};

// Adds no fields, and neither do its abstract parents, so its JSON table is the one of
// LevelContentData with ID and BodyPrefabName.
class GPBoosterSetAllData : public ConcreteRecord<GPBoosterSetAllData, GPBoosterSetBaseData> {
public:
    static constexpr std::string_view Class = "GPBoosterSetAllData";
    static constexpr std::string_view Names = "GPBoosterSetAll";
    static constexpr std::string_view Asset = "GPBoosterSetAll";
};

}  // namespace ombrix::gameplay::match3::dataholders
