#pragma once
// Whether the welcome pack's card may show in the store now (the pack's own controller answers:
// a non-buyer inside the pack's level window).
namespace ombrix::store {

class IWelcomePackController {
public:
    virtual ~IWelcomePackController() = default;
    virtual bool CanWelcomePackInstantiate() const = 0;
};

}  // namespace ombrix::store
