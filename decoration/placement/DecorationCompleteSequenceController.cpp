/*
 * Ends a variation choice as a routine, once for the decoration view and once for the room
 * preview. Both set the scene's bar and buttons, look the inspected item up once, start its
 * particle sequence on the item, pause, and then tell that item to finish. The decoration routine
 * waits for the effect before its pause, while the preview's pause runs alongside it. The item can
 * vanish during a wait, so it is held as a reference and tested again before the final call.
 */
#include "decoration/placement/DecorationCompleteSequenceController.h"

#include "decoration/object/ConceptController.h"
#include "decoration/object/IRoomOnScreen.h"
#include "decoration/object/QuestVariationsController.h"
#include "foundation/common/WaitFor.h"
#include "gameplay/integration/decoration/DecorationLotusProgressBarUI.h"
#include "platform/routine/Waits.h"
#include "platform/scene/GameObject.h"

namespace ombrix::decoration {

namespace {

void SetActiveIfAny(const platform::Ref<platform::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

QuestVariationsController* InspectedOf(decoration::ConceptController* room) {
    return room ? room->OnInspectQuestVariationsController() : nullptr;
}

}  // namespace

void DecorationCompleteSequenceController::CompleteCoroutine(bool abort) {
    StartCoroutine(CompleteCoroutineCor(abort));
}

platform::Routine DecorationCompleteSequenceController::CompleteCoroutineCor(bool abort) {
    SetActiveIfAny(selectionBar, false);
    // The item is the one inspected when the choice ended; a later inspection is not this one.
    const platform::Ref<QuestVariationsController> item(
        InspectedOf(_conceptLoader ? _conceptLoader->GetConceptController() : nullptr));
    // Nothing to finish without an inspected item; the bar is hidden by then all the same.
    if (!item) co_return;
    if (abort) {
        item->CompleteQuestInspect(false);
        co_return;
    }
    // Copied for the callback, which then needs nothing from this controller and tests the bar
    // itself when it runs.
    const platform::Ref<gameplay::integration::DecorationLotusProgressBarUI> progressBar =
        _decorationLotusProgressBarUI;
    // The effect runs on the item, so that it ends with the item; this routine waits for it.
    const auto effect = item->StartCoroutine(item->ParticleSequence([progressBar] {
        if (!progressBar) return;
        progressBar->SetProgressBar(1);
        progressBar->SetRewardUI();
    }));
    // A vanished item ends the wait too, since its effect may then never report that it is done.
    const auto effectEnded = platform::waitUntil([item, effect] { return !item || !effect || effect->done(); });
    co_yield effectEnded;
    const auto pause = utilities::common::WaitFor::Seconds(EndDelaySeconds);
    co_yield pause;
    if (item) item->CompleteQuestInspect(true);
}

void DecorationPreviewCompleteSequenceController::CompleteCoroutine() { StartCoroutine(CompleteCoroutineCor()); }

platform::Routine DecorationPreviewCompleteSequenceController::CompleteCoroutineCor() {
    SetActiveIfAny(selectionBar, false);
    SetActiveIfAny(_shareButton, true);
    SetActiveIfAny(_closeButton, true);
    const platform::Ref<QuestVariationsController> item(
        InspectedOf(_conceptPreviewController ? _conceptPreviewController->GetConceptController() : nullptr));
    // The burst runs on the item and is not awaited.
    if (item) item->StartCoroutine(item->ParticleSequence({}));
    // Counted from the start of the burst, not from its end. Without an item the pause still runs,
    // and nothing is stored after it.
    const auto pause = utilities::common::WaitFor::Seconds(EndDelaySeconds);
    co_yield pause;
    if (item) item->CompletePreviewQuestVariationSelect();
}

}  // namespace ombrix::decoration
