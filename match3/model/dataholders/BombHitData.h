/*
 * Three records describe a hit by distance, by side or by effect settings, and share a base that
 * carries no data. Each creates explosion settings of its own when it is built, so they can be
 * read before any data is applied.
 */
#pragma once
// What a power-up destroys: an area around the epicentre, lines from it, or the disco's targets.
// A hit object given a sub-record of another kind keeps its own defaults.
#include "core/geometry/Side.h"
#include "core/geometry/int2.h"
#include "match3/model/dataholders/ContentSubRecords.h"

namespace ombrix::gameplay::match3::dataholders {

// Everything has the value of Tap and Swap combined: 1 | 2 = 3.
enum class BombActivationType : int32_t { None = 0, Tap = 1, Swap = 2, Everything = 3 };

// The virtual destructor lets a record be deleted through a pointer to this type. Copying a
// derived record copies its shared_ptr, so both copies then point to the same explosion settings.
class BombHitBaseData {
public:
    BombHitBaseData() = default;
    BombHitBaseData(const BombHitBaseData&) = default;
    BombHitBaseData& operator=(const BombHitBaseData&) = default;
    virtual ~BombHitBaseData() = default;
};

class BombHitData : public BombHitBaseData {
public:
    int32_t Distance = 1;
    int2::DistanceType DistanceType = int2::DistanceType::Eight;
    std::shared_ptr<dataholders::ExplosionParametersData> ExplosionData =
        std::make_shared<dataholders::ExplosionParametersData>();

    static const platform::JsonFields<BombHitData>& jsonFields();
};

class LinedBombHitData : public BombHitBaseData {
public:
    // The type is written with its namespace because the member takes the same name and hides it
    // inside the class.
    match3::Side Side = match3::Side::Null;
    int32_t WaveOffset = 0;
    std::shared_ptr<dataholders::ExplosionParametersData> ExplosionData =
        std::make_shared<dataholders::ExplosionParametersData>();
    float ExtraWait = 0.2f;

    static const platform::JsonFields<LinedBombHitData>& jsonFields();
};

class NodeBombHitData : public BombHitBaseData {
public:
    std::shared_ptr<dataholders::ExplosionParametersData> ExplosionData =
        std::make_shared<dataholders::ExplosionParametersData>();
    std::string DiscoTrailEffectName;
    std::string DiscoChipEffectName;
    float TotalDestroyWaitTime = 1.0f;

    static const platform::JsonFields<NodeBombHitData>& jsonFields();
};

}  // namespace ombrix::gameplay::match3::dataholders
