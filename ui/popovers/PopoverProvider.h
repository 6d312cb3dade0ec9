#pragma once
// Keeps at most one popover alive in its container: a new one first destroys the one showing, and
// a touch anywhere (the popover itself included) closes it. The touch that was down when a
// popover opened (the tap on its element) does not: the provider waits for that touch to end
// first, whichever of the tap's handling and this tick runs first in the frame.
#include <memory>
#include <string>

#include "foundation/data/ConsumableData.h"
#include "platform/di/Lifecycle.h"
#include "platform/scene/Ref.h"

namespace platform {
class DiContainer;
class Transform;
}  // namespace platform

namespace ombrix::ui::popovers {

class PopoverUI;

class PopoverProvider final : public platform::ITickable {
public:
    explicit PopoverProvider(platform::DiContainer& instantiator) : _instantiator(&instantiator) {}

    // `popover` is the template, `parent` where the instance goes (an anchor by the element), `x`
    // the element's world x. Answers the instance, or null when the parent is in no scene.
    PopoverUI* CreatePopover(const PopoverUI& popover, bool topPopover, const std::string& text,
                             platform::Transform& parent, float x);
    PopoverUI* CreatePopover(const PopoverUI& popover, bool topPopover,
                             std::shared_ptr<const data::ConsumableData> consumableData, platform::Transform& parent,
                             float x);

    void Tick() override;

    PopoverUI* current() const { return _currentPopoverUI.get(); }

private:
    PopoverUI* Create(const PopoverUI& popover, bool topPopover, std::shared_ptr<const data::ConsumableData> data,
                      const std::string& text, bool isTextPopover, platform::Transform& parent, float x);
    void DestroyCurrent();

    platform::DiContainer* _instantiator;
    platform::Ref<PopoverUI> _currentPopoverUI;
    bool waitsForOpeningTouchToEnd_ = false;
};

// Binds the scene's provider as itself, made when the container is complete, so its tick runs
// from the first frame.
void PopoverProviderInstaller(platform::DiContainer& container);

}  // namespace ombrix::ui::popovers
