/*
 * Fills one registry with the step kinds of the four tutorial step families, from which
 * TutorialAssets makes steps by their "$type".
 */
#include "map/tutorials/AllTutorialStepKinds.h"

#include "map/tutorials/BoardTutorialSteps.h"
#include "map/tutorials/GenericTutorialSteps.h"
#include "map/tutorials/Match3TutorialSteps.h"
#include "map/tutorials/MetaFeatureTutorialSteps.h"

namespace ombrix::map::tutorials {

void RegisterAllTutorialSteps(TutorialStepKinds& kinds) {
    // Register overwrites an earlier factory of the same class name, so on a clash the later call
    // wins.
    RegisterBoardTutorialSteps(kinds);
    RegisterGenericTutorialSteps(kinds);
    RegisterMatch3TutorialSteps(kinds);
    RegisterMetaFeatureTutorialSteps(kinds);
}

std::shared_ptr<TutorialStepKinds> AllTutorialStepKinds() {
    auto kinds = std::make_shared<TutorialStepKinds>();
    RegisterAllTutorialSteps(*kinds);
    return kinds;
}

}  // namespace ombrix::map::tutorials
