#pragma once
// Something on the map that can play a reward pop-in: it says whether it has one to show (and
// starts it) and how long a caller should wait for it.
#include <functional>

namespace ombrix::economy::flights {

class IHasInOut {
public:
    virtual ~IHasInOut() = default;
    // True when it started a pop-in; `inoutFinished` (may be empty) runs when it is over.
    virtual bool CheckInOut(std::function<void()> inoutFinished) = 0;
    virtual float GetInOutTime() = 0;
};

}  // namespace ombrix::economy::flights
