#pragma once
// The travelling waves of a line blast (a rocket's destroying effect, a line combination's
// effect): one wave per line the blast found, placed at the line's sideways shift, turned to its
// side, drawn over the line's cells by its slot renderer, and swept along them one cell per
// 0.05 s of real time by the texture offset, so it keeps pace with the hit's steps.
#include <vector>

#include "match3/presentation/effects/EffectBody.h"
#include "match3/presentation/effects/EffectProviders.h"
#include "match3/runtime/anim/ContentAnimator.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ombrix::gameplay::match3 {

// The waves of one effect body: the template wave is itself the first one, copies of it under
// the same parent the others.
class LinedExplosionEffect : public platform::Cloneable<LinedExplosionEffect> {
public:
    platform::Ref<ContentAnimator> rightWave;
    std::vector<platform::Ref<ContentAnimator>> waves;

    // Wave `index` (from 0), made when there is none yet, back at its neutral placement and
    // hidden; none without a template wave.
    ContentAnimator* GetWave(int32_t index);
    // Hides every wave.
    void Clear();
    void onCloned(const platform::CloneMap& map) override;
};

class LinedExplosionLogicProvider final : public IEffectLogicProvider {
public:
    // The pitch of the board's cells in the effect's space.
    static constexpr float SlotPitch = 0.7f;
    // The time a wave takes to move one cell.
    static constexpr float CellTime = 0.05f;
    // The longest line a wave is drawn over.
    static constexpr int32_t MostCells = 12;
    // The texture offset of a wave that has passed.
    static constexpr float PassedOffset = -100.0f;

    platform::Routine Logic(std::shared_ptr<LiveContext>, EffectCreator::Callbacks,
                            std::weak_ptr<BoardEffect>) override;
};

class LinedExplosionEffectBodyUtil
    : public platform::Cloneable<LinedExplosionEffectBodyUtil,
                                 ListedEffectBodyUtil<LinedExplosionEffect, LinedExplosionLogicProvider>> {};

}  // namespace ombrix::gameplay::match3
