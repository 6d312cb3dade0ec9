/*
 * Describes each mix as a record under one base that holds what they share, an effect name and
 * haptic settings. The base answers the haptic settings through an interface, so a caller can ask
 * for them without knowing which mix it has. The concrete records add hits, waits, a count or
 * names, and their initialisers give the values in force before data is applied.
 */
#pragma once
// Settings of the mix contents made when two power-up pieces are swapped together.
#include "match3/model/dataholders/BombHitData.h"
#include "match3/model/dataholders/LevelContentData.h"

namespace ombrix::gameplay::match3::dataholders {

class ChipMixData : public AbstractRecord<ChipMixData, LevelContentData>, public IHasBoosterMixHapticData {
public:
    static constexpr std::string_view Names = "ChipMix";

    std::string EffectPrefabName;
    // Null until settings are given, and the accessor below passes that null on.
    std::shared_ptr<dataholders::BoosterMixHapticData> BoosterMixHapticData;

    // Answers the stored object itself, not a copy, as a pointer to const: the caller shares its
    // ownership but cannot change the settings through it.
    std::shared_ptr<const dataholders::BoosterMixHapticData> GetBoosterMixHapticData() const override {
        return BoosterMixHapticData;
    }

    static const platform::JsonFields<ChipMixData>& jsonFields();
};

class BombBombMixData : public ConcreteRecord<BombBombMixData, ChipMixData> {
public:
    static constexpr std::string_view Class = "BombBombMixData";
    static constexpr std::string_view Names = "BombBombMix";
    static constexpr std::string_view Asset = "BombBombMix";

    // Starts null, unlike the line mix's Hit, so it needs a check before use.
    std::shared_ptr<dataholders::BombHitData> Hit;
    float AnimationWaitTime = 0.0f;

    static const platform::JsonFields<BombBombMixData>& jsonFields();
};

class LineExplosionMixData : public ConcreteRecord<LineExplosionMixData, ChipMixData> {
public:
    static constexpr std::string_view Class = "LineExplosionMixData";
    static constexpr std::string_view Names = "LineExplosionMix";
    static constexpr std::string_view Asset = "LineExplosionMix";

    // Created with the record, its ExplosionData included, so Hit->ExplosionData can be followed
    // in a mix that no data has touched.
    std::shared_ptr<dataholders::LinedBombHitData> Hit = std::make_shared<dataholders::LinedBombHitData>();
    float AnimationWaitTime = 0.0f;
    float EffectDestroyWaitTime = 0.0f;

    static const platform::JsonFields<LineExplosionMixData>& jsonFields();
};

class JumpingMixData : public ConcreteRecord<JumpingMixData, ChipMixData> {
public:
    static constexpr std::string_view Class = "JumpingMixData";
    static constexpr std::string_view Names = "JumpingMix";
    static constexpr std::string_view Asset = "JumpingMix";

    // Stays 3 unless data or code sets another value.
    int32_t Count = 3;
    std::shared_ptr<dataholders::ExplosionParametersData> StartExplosion =
        std::make_shared<dataholders::ExplosionParametersData>();
    // A second object, not shared with StartExplosion, so each can be tuned alone.
    std::shared_ptr<dataholders::ExplosionParametersData> EndExplosion =
        std::make_shared<dataholders::ExplosionParametersData>();
    std::string NodeEffectPrefabName;
    std::string HitEffectPrefabName;

    static const platform::JsonFields<JumpingMixData>& jsonFields();
};

class DiscoBoosterMixData : public ConcreteRecord<DiscoBoosterMixData, ChipMixData> {
public:
    static constexpr std::string_view Class = "DiscoBoosterMixData";
    static constexpr std::string_view Names = "DiscoBoosterMix";
    static constexpr std::string_view Asset = "DiscoBoosterMix";

    // Holds ids only, so whoever uses the list has to look each one up; it starts empty.
    std::vector<std::string> DiscoMixContentInfoIDs;

    static const platform::JsonFields<DiscoBoosterMixData>& jsonFields();
};

class DiscoDiscoMixData : public ConcreteRecord<DiscoDiscoMixData, ChipMixData> {
public:
    static constexpr std::string_view Class = "DiscoDiscoMixData";
    static constexpr std::string_view Names = "DiscoDiscoMix";
    static constexpr std::string_view Asset = "DiscoDiscoMixData";

    float DiscoDiscoAnimationWaitTime = 0.0f;
    std::string DiscoDiscoSoundKey;

    static const platform::JsonFields<DiscoDiscoMixData>& jsonFields();
};

class PaperPlaneBoosterMixData : public ConcreteRecord<PaperPlaneBoosterMixData, ChipMixData> {
public:
    static constexpr std::string_view Class = "PaperPlaneBoosterMixData";
    static constexpr std::string_view Names = "PaperPlaneBoosterMix";
    // Asset does not follow Names here, so neither can be derived from the other.
    static constexpr std::string_view Asset = "MixableChipMix";

    std::string PaperPlaneBoosterMixEffectPrefabName;

    static const platform::JsonFields<PaperPlaneBoosterMixData>& jsonFields();
};

}  // namespace ombrix::gameplay::match3::dataholders
