#pragma once
#include <vector>

#include "core/geometry/Side.h"
#include "core/geometry/int2.h"
#include "match3/model/contents/ContentInfoData.h"
#include "match3/model/level/Int2Json.h"
#include "match3/model/slots/BlockingType.h"

namespace ombrix::gameplay::match3 {

// One slot of a board record: where it is, how it blocks, and its contents bottom to top.
struct SlotInfoData {
    int2 coordinates;
    BlockingType blockingType = BlockingType::Obstacle;
    std::vector<ContentInfoData> contentsInfoData;

    SlotInfoData Copy() const { return *this; }
    bool operator==(const SlotInfoData&) const = default;

    static const platform::JsonFields<SlotInfoData>& jsonFields() {
        static const auto table = platform::JsonFields<SlotInfoData>()
                                      .field("coordinates", &SlotInfoData::coordinates)
                                      .field("blockingType", &SlotInfoData::blockingType)
                                      .field("contentsInfoData", &SlotInfoData::contentsInfoData);
        return table;
    }
};

}  // namespace ombrix::gameplay::match3
