#pragma once
// The seven-level challenge's row of the map scene: its button, popups, timer and post-level step
// (C7L1DMap.h), when the challenge is bound.
#include "map/scene/MapRowInstaller.h"

namespace ombrix::features::challenges {

class C7L1DMapRow final : public map::MapRowInstaller {
public:
    void Build(map::MapRows& rows) override;
};

}  // namespace ombrix::features::challenges
