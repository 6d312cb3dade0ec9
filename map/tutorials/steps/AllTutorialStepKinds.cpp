/*
 * Fills one registry of step kinds by passing it through four registration functions, one for each
 * family of steps. A new family has to be added to this chain for AllTutorialStepKinds to include
 * it.
 */
#include "map/tutorials/steps/AllTutorialStepKinds.h"

#include "map/tutorials/steps/BoardTutorialSteps.h"
#include "map/tutorials/steps/GenericTutorialSteps.h"
#include "map/tutorials/steps/Match3TutorialSteps.h"
#include "map/tutorials/steps/MetaFeatureTutorialSteps.h"

namespace ombrix::map::tutorials {

void RegisterAllTutorialSteps(TutorialStepKinds& kinds) {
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
