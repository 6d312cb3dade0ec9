#pragma once
// The side of an older step that its connector talks to: the connector starts it, and the step
// reports through it exactly once, done or nothing to do.
namespace ombrix::map::sequence {

class SequenceElementBase;

class ISequenceElementOnFinish {
public:
    virtual ~ISequenceElementOnFinish() = default;
    virtual SequenceElementBase* SequenceElement() = 0;
    virtual void StartElementSequence() = 0;
    virtual void OnSequenceElementCompleted() = 0;
    virtual void OnSequenceElementNoAction() = 0;
};

}  // namespace ombrix::map::sequence
