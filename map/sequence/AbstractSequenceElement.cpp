/*
 * Passes a step's report on to the connector component on the same object, which is looked up at
 * the first need and cached; with no connector there, the report has no effect.
 */
#include "map/sequence/AbstractSequenceElement.h"

#include "map/sequence/SequenceElementBase.h"
#include "platform/scene/GameObject.h"

namespace ombrix::map::sequence {

SequenceElementBase* AbstractSequenceElement::SequenceElement() {
    if (!_sequenceElementBase) _sequenceElementBase = gameObject().getComponent<SequenceElementBase>();
    return _sequenceElementBase.get();
}

void AbstractSequenceElement::OnSequenceElementCompleted() {
    if (SequenceElementBase* connector = SequenceElement()) connector->CompleteEvent();
}

void AbstractSequenceElement::OnSequenceElementNoAction() {
    if (SequenceElementBase* connector = SequenceElement()) connector->NoAction();
}

}  // namespace ombrix::map::sequence
