#pragma once
// A clock whose behaviour for test users can be chosen (see TestUserTimeOption).
#include "foundation/time/TestUserTimeOption.h"

namespace ombrix::utilities::common {

class IHasTestUserTimeOption {
public:
    virtual ~IHasTestUserTimeOption() = default;
    virtual TestUserTimeOption testUserTimeOption() const = 0;
    virtual void SetTestUserTimeOption(TestUserTimeOption value) = 0;
};

}  // namespace ombrix::utilities::common
