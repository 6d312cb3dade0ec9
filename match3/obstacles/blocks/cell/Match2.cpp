#include "match3/obstacles/blocks/cell/Match2.h"

#include "match3/obstacles/framework/ObstacleAnimatorLookup.h"

namespace ombrix::gameplay::match3 {

void Match2::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    Match1::LoadData(data);
    // A record that is no Match1Data was reported once already.
    if (!match1Data || !ValidateData(data, match2Data)) return;
    if (match2Data->LayeredData) LoadLayered(*match2Data->LayeredData);
}

platform::Animator* Match2::GetAnimator() {
    return ObstacleAnimatorLookup::LayeredKind(animator_, LayerTriggers(), layer(), body());
}

}  // namespace ombrix::gameplay::match3
