/*
 * Two sequence steps that pay and show the reward for the item last completed in the loaded room.
 * Both ask MetaRewardController by room and item number, and report either completion or no action
 * to the sequence. GiveMetaReward reports before it returns; MetaRewardChestClaim, once its flight
 * has started, leaves the report to the flight's end callback.
 */
#include "decoration/rewards/MetaRewardSteps.h"

#include "economy/flights/InOutController.h"
#include "gameplay/integration/rewards/MetaRewardController.h"
#include "map/ports/IConceptController.h"
#include "map/ports/IConceptLoader.h"
#include "map/sequence/ConceptCompleteSteps.h"
#include "platform/base/Log.h"

namespace ombrix::decoration {

void GiveMetaReward::StartElementSequence() {
    map::IConceptController* room = map::sequence::LoadedConcept(_conceptLoader, "GiveMetaReward");
    // Without a room or a reward table there is nothing promised to pay.
    if (!room || !_metaRewardController) return OnSequenceElementCompleted();
    const int conceptIndex = room->ConceptIndex();
    const int questIndex = room->LastCompletedQuestIndex();
    if (!_metaRewardController->IsRewardExist(conceptIndex, questIndex)) return OnSequenceElementCompleted();
    // A reward that exists but isn't given ends as no action, while having no reward at all counts
    // as completed.
    if (_metaRewardController->GiveReward(conceptIndex, questIndex)) return OnSequenceElementCompleted();
    OnSequenceElementNoAction();
}

void MetaRewardChestClaim::StartElementSequence() {
    map::IConceptController* room = map::sequence::LoadedConcept(_conceptLoader, "MetaRewardChestClaim");
    // Here a missing room or table is no action, where GiveMetaReward reports completion.
    if (!room || !_metaRewardController) return OnSequenceElementNoAction();
    const auto [found, reward] =
        _metaRewardController->GetRewardIfExist(room->ConceptIndex(), room->LastCompletedQuestIndex());
    if (!found || !reward) return OnSequenceElementNoAction();
    if (!conceptChestInOutController) {
        // The list would otherwise wait for a flight that never starts.
        platform::Log::warning("MetaRewardChestClaim has no reward flight");
        return OnSequenceElementNoAction();
    }
    conceptChestInOutController->UsingButtonActivator = false;
    // The flight may outlast this step, so the callback holds a Ref and reports only if the step
    // still exists.
    platform::Ref<MetaRewardChestClaim> self = this;
    economy::flights::InOutController::EndAction ended = [self] {
        if (self) self->OnSequenceElementCompleted();
    };
    conceptChestInOutController->StartInoutSequence(*reward, {0.0f, 0.0f, 0.0f}, ended, _inOutControllerReferences,
                                                    Source, LayerOrder);
}

}  // namespace ombrix::decoration
