/*
 * Gives multi-slot blocks their two-by-two shape and loads the plain block's score and destroying
 * data after the base has checked the record.
 */
#include "match3/obstacles/blocks/multi_slot/BigSimpleBlock.h"

#include "match3/obstacles/blocks/multi_slot/RectBigShape.h"

namespace ombrix::gameplay::match3 {

namespace {

constexpr int2 TwoByTwo{2, 2};

}  // namespace

BigSimpleBlockBase::BigSimpleBlockBase() : shape(std::make_shared<RectBigShape>(TwoByTwo)) {}

void BigSimpleBlockBase::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    BigBlock::LoadData(data);
    ValidateData(data, _bigSimpleBlockData);
}

void BigSimpleBlock::DoOnClickAnimation() {
    // GetAnimator returns none in this class, so a tap shows nothing unless a derived kind
    // overrides it.
    if (platform::Animator* shown = GetAnimator()) shown->SetTrigger(OnClickTrigger);
}

void BigSimpleBlock::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    BigSimpleBlockBase::LoadData(data);
    if (!_bigSimpleBlockData) return;
    LoadOwnDestroyableData(*this, scoreReward_, _bigSimpleBlockData->DestroyableData);
}

}  // namespace ombrix::gameplay::match3
