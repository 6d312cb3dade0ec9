#pragma once
// One list of the older runner: alternative steps tried in order until `maxPlayableSequence`
// of them have completed. The completed count lives here, not in a runner, so it carries over
// from run to run for as long as the record lives; entries may be empty and are passed over.
#include <vector>

#include "platform/scene/Ref.h"

namespace ombrix::map::sequence {

class AbstractSequenceElement;

struct SequenceElementList {
    int playedSequence = 0;
    int maxPlayableSequence = 1;
    std::vector<platform::Ref<AbstractSequenceElement>> sequenceElements;
};

}  // namespace ombrix::map::sequence
