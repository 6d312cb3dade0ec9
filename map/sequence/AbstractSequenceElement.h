#pragma once
// The base of an older, report-driven step: a scene component beside its connector. The step's
// `StartElementSequence` does its work and then reports exactly once, completed when it did
// something or no action when there was nothing to do; until then its list waits.
#include "economy/flights/ISequenceKiller.h"
#include "map/sequence/ISequenceElementOnFinish.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ombrix::map::sequence {

class AbstractSequenceElement : public platform::Component,
                                public ISequenceElementOnFinish,
                                public ombrix::economy::flights::ISequenceKiller {
public:
    // The connector on the same object, looked up again once the cached one is gone.
    SequenceElementBase* SequenceElement() override;
    void OnSequenceElementCompleted() override;
    void OnSequenceElementNoAction() override;
    void KillSequence(ombrix::utilities::common::CoroutineRunner* coroutineRunner) override {}

protected:
    platform::Ref<SequenceElementBase> _sequenceElementBase;
};

}  // namespace ombrix::map::sequence
