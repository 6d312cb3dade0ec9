#pragma once
// Keeps at most one popover alive in its container: a new one first destroys the one showing, and
// a touch anywhere (the popover itself and the buttons of the UI included) closes it. A touch
// that landed before the popover opened (the tap on its element) does not, whichever of the tap's
// handling and this tick runs first in the frame: only a touch that began after the opening
// closes it.
#include <cstdint>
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
    // The input's count of begun touches when the current popover opened.
    uint64_t touchesBegunAtOpening_ = 0;
};

// Binds the scene's provider as itself, made when the container is complete, so its tick runs
// from the first frame.
void PopoverProviderInstaller(platform::DiContainer& container);

}  // namespace ombrix::ui::popovers
