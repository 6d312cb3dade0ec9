/*
 * Subscribes each component, at its start, to its own inspection signal and plays the constant
 * pattern when it arrives; Construct must have handed over the signal bus before that, or the
 * component stays silent.
 */
#include "decoration/object/QuestInspectHaptics.h"

#include "foundation/signals/GameSignals.h"
#include "platform/scene/Ref.h"

namespace ombrix::decoration {

void QuestAnimationStartedUIHaptic::start() {
    if (!_signalBus) return;
    // The callback holds a handle, so a signal that outlives the component does nothing.
    const platform::Ref<QuestAnimationStartedUIHaptic> self(this);
    subscription_ = _signalBus->Subscribe<signals::IConceptEvents::QuestInspectStarted>([self] {
        if (self) self->StartConstant();
    });
}

void QuestAnimationEndedUIHaptic::start() {
    if (!_signalBus) return;
    const platform::Ref<QuestAnimationEndedUIHaptic> self(this);
    subscription_ = _signalBus->Subscribe<signals::IConceptEvents::QuestInspectCompleted>([self] {
        if (self) self->StartConstant();
    });
}

}  // namespace ombrix::decoration
