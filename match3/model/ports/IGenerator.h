#pragma once
// The board's view of a generator obstacle: a content that makes further contents from its cell
// until it closes. Code that relies on a generator going on (a flight aimed at it, say) hears
// when it closes; the obstacle raises the event with itself once, as it stops making contents.
#include "platform/base/Event.h"

namespace ombrix::gameplay::match3 {

class IGenerator {
public:
    virtual ~IGenerator() = default;
    virtual platform::Event<IGenerator&>& OnStopGenerating() = 0;
};

}  // namespace ombrix::gameplay::match3
