#pragma once
// How the level flow asks for the pools of a level's contents: a pool of `count` pre-warmed
// objects of the template named `id`; nothing for an empty name or one without a template.
#include <cstdint>
#include <string>

#include "foundation/pools/PoolData.h"

namespace ombrix::gameplay::integration {

class ILevelContentObjectPoolsCreator {
public:
    virtual ~ILevelContentObjectPoolsCreator() = default;
    virtual void CreatePool(const std::string& id, int32_t count,
                            utilities::pooling::PoolPersistence poolPersistence) = 0;
};

}  // namespace ombrix::gameplay::integration
