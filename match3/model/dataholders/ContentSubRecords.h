/*
 * Defines plain value structs for effects, layers, explosions and haptics, each with its own JSON
 * table, and pairs most of them with an interface that returns the sub-record as a shared pointer
 * to const. Generic code asks a record for such an interface and reads the values without being
 * able to change them through it. The Has... templates at the end implement three of the
 * interfaces by reaching into the deriving record's field of the same name.
 */
#pragma once
// The small sub-records many settings records embed, and the interfaces through which generic
// code (the pool-preparing step, the content loaders) finds them without knowing the record.
// A haptic preset travels as the asset key of its GameHapticConstantScriptableObject.
#include <memory>
#include <string>

#include "platform/json/JsonFields.h"

namespace ombrix::gameplay::match3::dataholders {

// A default-constructed record has no effect name, no score and no delay, so members absent from
// the data leave these neutral values in place.
struct DestroyableData {
    std::string DestroyingEffectName;
    int32_t ScoreReward = 0;
    float DestroyingDelay = 0.0f;
    static const platform::JsonFields<DestroyableData>& jsonFields();
};

struct LayeredData {
    int32_t LayersCount = 0;
    int32_t LayerScoreReward = 0;
    int32_t Layer = 0;
    std::string LayerDownEffectPrefabName;
    static const platform::JsonFields<LayeredData>& jsonFields();
};

// Has no matching interface below; records hold it directly, as the boosters do for their bouncing
// values.
struct ExplosionParametersData {
    float Force = 0.0f;
    float Radius = 0.0f;
    static const platform::JsonFields<ExplosionParametersData>& jsonFields();
};

struct OnClickHapticData {
    std::string OnClickGameHapticSo;
    static const platform::JsonFields<OnClickHapticData>& jsonFields();
};

struct ItemBreakHapticData {
    std::string BreakGameHapticSo;
    static const platform::JsonFields<ItemBreakHapticData>& jsonFields();
};

struct ItemDestroyHapticData {
    std::string DestroyGameHapticSo;
    static const platform::JsonFields<ItemDestroyHapticData>& jsonFields();
};

struct SpecialHapticData {
    std::string SpecialGameHapticSo;
    static const platform::JsonFields<SpecialHapticData>& jsonFields();
};

struct BoosterMixHapticData {
    std::string BoosterMixGameHapticSo;
    static const platform::JsonFields<BoosterMixHapticData>& jsonFields();
};

// The virtual destructor lets a record be released through the interface pointer. A getter may
// return null when the record's field was never filled, so test the result before use.
class IHasDestroyableData {
public:
    virtual ~IHasDestroyableData() = default;
    virtual std::shared_ptr<const dataholders::DestroyableData> GetDestroyableData() const = 0;
};

class IHasLayeredData {
public:
    virtual ~IHasLayeredData() = default;
    virtual std::shared_ptr<const dataholders::LayeredData> GetLayeredData() const = 0;
};

class IHasSpecialHapticData {
public:
    virtual ~IHasSpecialHapticData() = default;
    virtual std::shared_ptr<const dataholders::SpecialHapticData> GetSpecialHapticData() const = 0;
};

// No template below implements this one, nor the item-break, item-destroy and booster-mix
// interfaces. A record that offers them writes the getter itself, as GPBoosterData does for
// item-destroy.
class IHasOnClickHapticData {
public:
    virtual ~IHasOnClickHapticData() = default;
    virtual std::shared_ptr<const dataholders::OnClickHapticData> GetOnClickHapticData() const = 0;
};

class IHasItemBreakHapticData {
public:
    virtual ~IHasItemBreakHapticData() = default;
    virtual std::shared_ptr<const dataholders::ItemBreakHapticData> GetItemBreakHapticData() const = 0;
};

class IHasItemDestroyHapticData {
public:
    virtual ~IHasItemDestroyHapticData() = default;
    virtual std::shared_ptr<const dataholders::ItemDestroyHapticData> GetItemDestroyHapticData() const = 0;
};

class IHasBoosterMixHapticData {
public:
    virtual ~IHasBoosterMixHapticData() = default;
    virtual std::shared_ptr<const dataholders::BoosterMixHapticData> GetBoosterMixHapticData() const = 0;
};

// The interface of a record that declares the sub-record itself; a record that only inherits the
// field inherits the interface with it.
template <class Self>
class HasDestroyable : public IHasDestroyableData {
public:
    // The cast is valid only if Self derives from HasDestroyable<Self>. Self must also have a
    // member named exactly DestroyableData, because the name after the dot is looked up in the
    // record and not in this namespace.
    std::shared_ptr<const DestroyableData> GetDestroyableData() const override {
        return static_cast<const Self&>(*this).DestroyableData;
    }
};

// Takes the record as a template argument, so the getter needs no extra virtual call to find the
// field.
template <class Self>
class HasLayered : public IHasLayeredData {
public:
    std::shared_ptr<const LayeredData> GetLayeredData() const override {
        return static_cast<const Self&>(*this).LayeredData;
    }
};

template <class Self>
class HasSpecialHaptic : public IHasSpecialHapticData {
public:
    // Copies the shared pointer, so the caller keeps the sub-record alive even if the record
    // itself goes away.
    std::shared_ptr<const SpecialHapticData> GetSpecialHapticData() const override {
        return static_cast<const Self&>(*this).SpecialHapticData;
    }
};

}  // namespace ombrix::gameplay::match3::dataholders
