#pragma once
// The persisted banner state as the user-property bridge reads it: whether the player bought a
// banner offer. The offers feature implements it and raises OnChanged after each change.
#include "platform/base/Event.h"

namespace ombrix::offers {

class BannersDataModel {
public:
    virtual ~BannersDataModel() = default;
    virtual bool IsBought() const = 0;

    // (the model, a copy of it before the change).
    platform::Event<const BannersDataModel&, const BannersDataModel&> OnChanged;
};

}  // namespace ombrix::offers
