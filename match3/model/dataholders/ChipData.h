/*
 * Lays out the piece records as a tree with two branches under the common chip: matching pieces
 * and power-ups. Records built on AbstractRecord give only Names, while those built on
 * ConcreteRecord also give a Class and an Asset. The member initialisers are the values a record
 * has before any data is applied; some sub-records start null and others start filled, so check
 * which before following a pointer.
 */
#pragma once
// The pieces the player swaps: plain and special chips and the power-up pieces.
#include "match3/model/dataholders/BombHitData.h"
#include "match3/model/dataholders/SlotContentData.h"

namespace ombrix::gameplay::match3::dataholders {

class ChipData : public AbstractRecord<ChipData, SlotContentData> {
public:
    static constexpr std::string_view Names = "Chip";

    // A piece can be swapped unless its data says otherwise.
    bool IsSwapable = true;

    static const platform::JsonFields<ChipData>& jsonFields();
};

class B_Match1Data : public ConcreteRecord<B_Match1Data, ChipData>, public HasDestroyable<B_Match1Data> {
public:
    static constexpr std::string_view Class = "B_Match1Data";
    static constexpr std::string_view Names = "B_Match1";
    static constexpr std::string_view Asset = "B_Match1";

    // Null until something sets it. The namespace in the type is needed because the member's name
    // hides the type in this class.
    std::shared_ptr<dataholders::DestroyableData> DestroyableData;

    static const platform::JsonFields<B_Match1Data>& jsonFields();
};

class SimpleChipData : public ConcreteRecord<SimpleChipData, B_Match1Data> {
public:
    static constexpr std::string_view Class = "SimpleChipData";
    static constexpr std::string_view Names = "SimpleChip";
    static constexpr std::string_view Asset = "SimpleChip";

    std::vector<std::string> Icons;

    static const platform::JsonFields<SimpleChipData>& jsonFields();
};

// Adds no field; Icons and the JSON table come from SimpleChipData. The three names still have to
// be declared again, or a lookup through this class would find the parent's, such as "SimpleChip"
// for Names.
class SpecialChipData : public ConcreteRecord<SpecialChipData, SimpleChipData> {
public:
    static constexpr std::string_view Class = "SpecialChipData";
    static constexpr std::string_view Names = "SpecialChip";
    static constexpr std::string_view Asset = "SpecialChip";
};

class BombChipBaseData : public AbstractRecord<BombChipBaseData, ChipData>, public HasDestroyable<BombChipBaseData> {
public:
    static constexpr std::string_view Names = "BombChipBase";

    std::string Overlay;
    // Starts as None, so a power-up that reacts to a tap or a swap must have this set.
    BombActivationType ActivationType = BombActivationType::None;
    std::shared_ptr<dataholders::DestroyableData> DestroyableData;

    static const platform::JsonFields<BombChipBaseData>& jsonFields();
};

class BombData : public ConcreteRecord<BombData, BombChipBaseData> {
public:
    static constexpr std::string_view Class = "BombData";
    static constexpr std::string_view Names = "Bomb";
    static constexpr std::string_view Asset = "Bomb";

    // Null by default, unlike the rocket's Hit, so it needs a check before Distance is read.
    std::shared_ptr<dataholders::BombHitData> Hit;

    static const platform::JsonFields<BombData>& jsonFields();
};

class RocketData : public ConcreteRecord<RocketData, BombChipBaseData> {
public:
    static constexpr std::string_view Class = "RocketData";
    static constexpr std::string_view Names = "Rocket";
    static constexpr std::string_view Asset = "Rocket";

    // Present from the start with its own defaults: Side is Null, WaveOffset 0 and ExtraWait 0.2,
    // and the ExplosionData inside it exists too.
    std::shared_ptr<dataholders::LinedBombHitData> Hit = std::make_shared<dataholders::LinedBombHitData>();

    static const platform::JsonFields<RocketData>& jsonFields();
};

class JumpingBombData : public AbstractRecord<JumpingBombData, BombChipBaseData> {
public:
    static constexpr std::string_view Names = "JumpingBomb";

    std::string JumpingEffectPrefabName;
    std::string JumpingExplosionEffectPrefabName;
    std::string HitEffectPrefabName;
    // Starts null, while the two explosions below each get an object of their own, so changing the
    // start explosion leaves the end one as it was.
    std::shared_ptr<dataholders::BombHitData> HitData;
    std::shared_ptr<dataholders::ExplosionParametersData> StartExplosion =
        std::make_shared<dataholders::ExplosionParametersData>();
    std::shared_ptr<dataholders::ExplosionParametersData> EndExplosion =
        std::make_shared<dataholders::ExplosionParametersData>();
    int32_t MixPriority = 0;

    static const platform::JsonFields<JumpingBombData>& jsonFields();
};

// A jumping bomb under names of its own: its settings, MixPriority included, are the parent's
// fields and are bound by the parent's table.
class PropellerData : public ConcreteRecord<PropellerData, JumpingBombData> {
public:
    static constexpr std::string_view Class = "PropellerData";
    static constexpr std::string_view Names = "Propeller";
    static constexpr std::string_view Asset = "Propeller";
};

class NodeBombBaseData : public AbstractRecord<NodeBombBaseData, BombChipBaseData>,
                         public HasSpecialHaptic<NodeBombBaseData> {
public:
    // Differs from the class name, so a search for one does not turn up the other.
    static constexpr std::string_view Names = "DiscoBase";

    std::shared_ptr<dataholders::NodeBombHitData> Hit = std::make_shared<dataholders::NodeBombHitData>();
    std::string DiscoEffectPrefabName;
    std::string DiscoDiscoAnimationEffectPrefabName;
    float DiscoDiscoAnimationWaitTime = 2.0f;
    // Null when a piece has no haptic settings, unlike Hit above, which is created with the
    // record.
    std::shared_ptr<dataholders::SpecialHapticData> SpecialHapticData;

    static const platform::JsonFields<NodeBombBaseData>& jsonFields();
};

class DiscoData : public ConcreteRecord<DiscoData, NodeBombBaseData> {
public:
    static constexpr std::string_view Class = "DiscoData";
    static constexpr std::string_view Names = "Disco";
    static constexpr std::string_view Asset = "Disco";

    // Declared apart from JumpingBombData's MixPriority. BombChipBaseData has no such field, so
    // the two priorities have to be read through their own classes.
    int32_t MixPriority = 0;

    static const platform::JsonFields<DiscoData>& jsonFields();
};

}  // namespace ombrix::gameplay::match3::dataholders
