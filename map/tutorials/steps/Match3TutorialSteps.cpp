/*
 * Sends one signal per tutorial step over the scene's signal bus and keeps a hand object on a
 * moving target. The four steps pass their signal to one shared helper and end without yielding.
 * Two of them carry a flag set on the step asset, the two focus steps carry no data. Registration
 * at the end ties the class names to these kinds and fills the two flags.
 */
#include "map/tutorials/steps/Match3TutorialSteps.h"

#include "foundation/signals/GameSignals.h"
#include "map/tutorials/steps/TutorialStepRecords.h"
#include "platform/scene/GameObject.h"

namespace ombrix::map::tutorials {

namespace {

// A missing bundle or an empty bus drops the signal silently, so the step still ends normally.
template <class Signal>
void FireMatch3TutorialSignal(const std::shared_ptr<TutorialReferences>& references, const Signal& signal) {
    if (references && references->signalBus) references->signalBus->TryFire(signal);
}

}  // namespace

platform::Routine TutorialStepEnableSettingsButton::ShowTutorialStep(std::shared_ptr<TutorialReferences> references) {
    FireMatch3TutorialSignal(references, signals::SignalEnableSettingsButton{enable});
    co_return;
}

platform::Routine TutorialStepDarkenSettingsButton::ShowTutorialStep(std::shared_ptr<TutorialReferences> references) {
    FireMatch3TutorialSignal(references, signals::IEnableButtonsEvent::DarkenSettingsButton{darken});
    co_return;
}

platform::Routine TutorialStepFireFocusEvent::ShowTutorialStep(std::shared_ptr<TutorialReferences> references) {
    FireMatch3TutorialSignal(references, signals::IFocusOnTutorialBalls::Focus{});
    co_return;
}

platform::Routine TutorialStepFireClearFocusEvent::ShowTutorialStep(std::shared_ptr<TutorialReferences> references) {
    FireMatch3TutorialSignal(references, signals::IFocusOnTutorialBalls::ClearFocus{});
    co_return;
}

void HandIconController::update() {
    // Resolved again each frame, so a target destroyed since the last one reads as null here.
    if (platform::Transform* target = _ballTransformToFollow.get())
        gameObject().transform().setPosition(target->position());
}

void RegisterMatch3TutorialSteps(TutorialStepKinds& kinds) {
    using records::Member;
    // The quoted member name is what the record is read by, so renaming the C++ field must leave
    // the string alone.
    records::Register<TutorialStepEnableSettingsButton>(
        kinds, "TutorialStepEnableSettingsButton",
        [](auto& step, const auto& r, auto* i) { Member(r, "enable", step.enable, i); });
    records::Register<TutorialStepDarkenSettingsButton>(
        kinds, "TutorialStepDarkenSettingsButton",
        [](auto& step, const auto& r, auto* i) { Member(r, "darken", step.darken, i); });
    records::Register<TutorialStepFireFocusEvent>(kinds, "TutorialStepFireFocusEvent");
    records::Register<TutorialStepFireClearFocusEvent>(kinds, "TutorialStepFireClearFocusEvent");
}

}  // namespace ombrix::map::tutorials
