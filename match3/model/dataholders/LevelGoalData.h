/*
 * Defines data-only records in several small inheritance trees, where a child carries its parents'
 * fields and adds few or none. Abstract records declare just a Names text, while concrete ones
 * declare Class, Names and Asset. Classes with fields of their own also declare a static
 * jsonFields(), and the rest find the one of a base by name lookup. Several concrete classes have
 * no fields, so their type and their three texts are what set them apart.
 */
#pragma once
// Goals, chip generators, the chip physics model, the colour palette, portals and the
// throwing-object blocker.
#include "match3/model/dataholders/LevelExtensionData.h"
#include "match3/model/dataholders/SlotContentData.h"
#include "platform/base/Color.h"

namespace ombrix::gameplay::match3::dataholders {

class LevelGoalData : public AbstractRecord<LevelGoalData, LevelExtensionData> {
public:
    static constexpr std::string_view Names = "LevelGoal";

    // Sits at the root of the goal tree, so the colour and content goals below both carry it.
    std::string FailReason;

    static const platform::JsonFields<LevelGoalData>& jsonFields();
};

// Collects what the colour and content branches share. With FailReason from the parent, a concrete
// goal below has two strings from this tree, both empty by default.
class CollectionGoalData : public AbstractRecord<CollectionGoalData, LevelGoalData> {
public:
    static constexpr std::string_view Names = "CollectionGoal";

    std::string CollectingEffectName;

    static const platform::JsonFields<CollectionGoalData>& jsonFields();
};

class ColorCollectionGoalData : public ConcreteRecord<ColorCollectionGoalData, CollectionGoalData> {
public:
    static constexpr std::string_view Class = "ColorCollectionGoalData";
    static constexpr std::string_view Names = "ColorCollectionGoal";
    static constexpr std::string_view Asset = "ColorCollectionGoal";
};

// Derives from a record that is itself concrete, so it can stand wherever a
// ColorCollectionGoalData is expected. Test for this type before its parent when telling them
// apart, or the parent's test will match first.
class ColoredCollectionGoalForCollectorItemData
    : public ConcreteRecord<ColoredCollectionGoalForCollectorItemData, ColorCollectionGoalData> {
public:
    static constexpr std::string_view Class = "ColoredCollectionGoalForCollectorItemData";
    static constexpr std::string_view Names = "ColoredCollectionGoalForCollectorItem";
    static constexpr std::string_view Asset = "ColoredCollectionGoalForCollectorItem";
};

// A sibling of ColorCollectionGoalData, not a child: the two meet at CollectionGoalData, so shared
// handling belongs at that level.
class ContentCollectionGoalData : public ConcreteRecord<ContentCollectionGoalData, CollectionGoalData> {
public:
    static constexpr std::string_view Class = "ContentCollectionGoalData";
    static constexpr std::string_view Names = "ContentCollectionGoal";
    static constexpr std::string_view Asset = "ContentCollectionGoal";
};

// Redeclares the three texts because a static member left out here would silently resolve to the
// parent's value.
class ContentCollectionGoalForCollectorItemData
    : public ConcreteRecord<ContentCollectionGoalForCollectorItemData, ContentCollectionGoalData> {
public:
    static constexpr std::string_view Class = "ContentCollectionGoalForCollectorItemData";
    static constexpr std::string_view Names = "ContentCollectionGoalForCollectorItem";
    static constexpr std::string_view Asset = "ContentCollectionGoalForCollectorItem";
};

// Gives both generators a common type below SlotContentData without adding fields.
class ChipGeneratorData : public AbstractRecord<ChipGeneratorData, SlotContentData> {
public:
    static constexpr std::string_view Names = "ChipGenerator";
};

class DefaultChipGeneratorData : public ConcreteRecord<DefaultChipGeneratorData, ChipGeneratorData> {
public:
    static constexpr std::string_view Class = "DefaultChipGeneratorData";
    static constexpr std::string_view Names = "DefaultChipGenerator";
    static constexpr std::string_view Asset = "DefaultChipGenerator";
};

// Not derived from DefaultChipGeneratorData, so a setting added there would not reach this class;
// a shared one belongs in ChipGeneratorData.
class ExtendedChipGeneratorData : public ConcreteRecord<ExtendedChipGeneratorData, ChipGeneratorData> {
public:
    static constexpr std::string_view Class = "ExtendedChipGeneratorData";
    static constexpr std::string_view Names = "ExtendedChipGenerator";
    static constexpr std::string_view Asset = "ExtendedChipGenerator";
};

class ChipPhysicData : public AbstractRecord<ChipPhysicData, LevelContentData> {
public:
    static constexpr std::string_view Names = "ChipPhysic";

    // With these defaults, a steady acceleration of 20 takes speed from 4 to 17 in (17 - 4) / 20 =
    // 0.65 time units.
    float Acceleration = 20.0f;
    float SpeedMax = 17.0f;
    float SpeedInitial = 4.0f;
    // Starts equal to SpeedInitial but is a field of its own, so changing one does not move the
    // other.
    float SpeedInitialGen = 4.0f;
    bool Bouncing = false;
    // The defaults form an ordered range, 0.5 to 6.0; keep the minimum at or below the maximum
    // when changing either.
    float ImpulseMin = 0.5f;
    float ImpulseMax = 6.0f;
    // Created along with the record even though Bouncing starts false, so a non-null pointer does
    // not mean bouncing is on.
    std::shared_ptr<dataholders::ExplosionParametersData> LandBouncingData =
        std::make_shared<dataholders::ExplosionParametersData>();

    static const platform::JsonFields<ChipPhysicData>& jsonFields();
};

class RealisticChipPhysicData : public ConcreteRecord<RealisticChipPhysicData, ChipPhysicData> {
public:
    static constexpr std::string_view Class = "RealisticChipPhysicData";
    static constexpr std::string_view Names = "RealisticChipPhysic";
    static constexpr std::string_view Asset = "RealisticChipPhysic";
};

// Has the same fields and defaults as RealisticChipPhysicData, so code must choose between them by
// type.
class StraightChipPhysicData : public ConcreteRecord<StraightChipPhysicData, ChipPhysicData> {
public:
    static constexpr std::string_view Class = "StraightChipPhysicData";
    static constexpr std::string_view Names = "StraightChipPhysic";
    static constexpr std::string_view Asset = "StraightChipPhysic";
};

class ItemColorPaletteData : public ConcreteRecord<ItemColorPaletteData, LevelContentData> {
public:
    static constexpr std::string_view Class = "ItemColorPaletteData";
    static constexpr std::string_view Names = "ItemColorPalette";
    static constexpr std::string_view Asset = "ItemColorPalette";

    // Starts empty, so check the size before indexing by a colour number.
    std::vector<platform::Color> Colors;

    static const platform::JsonFields<ItemColorPaletteData>& jsonFields();
};

class PortalData : public ConcreteRecord<PortalData, SlotContentData> {
public:
    static constexpr std::string_view Class = "PortalData";
    static constexpr std::string_view Names = "Portal";
    static constexpr std::string_view Asset = "Portal";

    std::string SourceBodyPrefabName;

    static const platform::JsonFields<PortalData>& jsonFields();
};

// Derives straight from SlotContentData and not from BlockData, so code that takes a BlockData
// will not accept it.
class ThrowingObjectBlockerData : public ConcreteRecord<ThrowingObjectBlockerData, SlotContentData> {
public:
    static constexpr std::string_view Class = "ThrowingObjectBlockerData";
    static constexpr std::string_view Names = "ThrowingObjectBlocker";
    static constexpr std::string_view Asset = "ThrowingObjectBlocker";
};

}  // namespace ombrix::gameplay::match3::dataholders
