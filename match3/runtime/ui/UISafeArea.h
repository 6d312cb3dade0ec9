#pragma once
// Fits its layout rectangle to the screen's safe area (inside notches and rounded corners)
// whenever the screen changes, while it is enabled.
#include "match3/runtime/behaviours/BaseBehaviour.h"
#include "platform/base/Event.h"

namespace ombrix::gameplay::match3 {

class UISafeArea : public platform::Cloneable<UISafeArea, BaseBehaviour> {
public:
    UISafeArea() = default;
    UISafeArea(const UISafeArea& other) : Cloneable(other) {}

    void ApplySafeArea();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    platform::Connection onResize_;
};

}  // namespace ombrix::gameplay::match3
