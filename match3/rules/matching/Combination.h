#pragma once
// One row of the table of match shapes that create a power-up: the power-up's content id, the
// shape, the least number of matched pieces and the row's weight (the first row weighs most).
#include <cstdint>
#include <string>

#include "match3/model/dataholders/CombinationData.h"

namespace ombrix::gameplay::match3 {

struct Combination {
    std::string bomb;
    dataholders::CombinationType type = static_cast<dataholders::CombinationType>(0);
    int32_t count = 4;
    int32_t weight = 0;

    static Combination From(const dataholders::CombinationData& row) {
        return {row.Bomb, row.CombinationType, row.Count, row.Weight};
    }
};

}  // namespace ombrix::gameplay::match3
