/*
 * Gives the block its two-by-two rectangle at construction, then takes reward, effect and delay
 * from the record.
 */
#include "match3/obstacles/blocks/BigSimpleBlock.h"

#include "match3/obstacles/blocks/RectBigShape.h"

namespace ombrix::gameplay::match3 {

namespace {

constexpr int2 TwoByTwo{2, 2};

}  // namespace

BigSimpleBlock::BigSimpleBlock() : shape(std::make_shared<RectBigShape>(TwoByTwo)) {}

void BigSimpleBlock::DoOnClickAnimation() {
    // GetAnimator answers null in this class, so nothing plays unless a derived kind overrides it.
    if (platform::Animator* shown = GetAnimator()) shown->SetTrigger(OnClickTrigger);
}

void BigSimpleBlock::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    BigBlock::LoadData(data);
    if (!ValidateData(data, _bigSimpleBlockData)) return;
    // Without destroyable data the reward and delay keep their earlier values.
    if (const auto& destroyable = _bigSimpleBlockData->DestroyableData) {
        SetDestroyingEffect(destroyable->DestroyingEffectName);
        scoreReward_ = destroyable->ScoreReward;
        destroyingDelay = destroyable->DestroyingDelay;
    }
}

}  // namespace ombrix::gameplay::match3
