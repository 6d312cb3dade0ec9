/*
 * Brings text and bundle requests onto one path: the popover on show is destroyed, the template is
 * copied under the parent, and the copy is filled, woken and remembered. Tick then compares the
 * input's running count of begun touches with the count noted at opening, and destroys the popover
 * once it has grown.
 */
#include "ui/popovers/PopoverProvider.h"

#include "foundation/extensions/ContainerExtensions.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "ui/popovers/PopoverUI.h"

namespace ombrix::ui::popovers {

PopoverUI* PopoverProvider::CreatePopover(const PopoverUI& popover, bool topPopover, const std::string& text,
                                          platform::Transform& parent, float x) {
    // The flag alone says which kind is shown, so an empty text or a null bundle does not change
    // the choice.
    return Create(popover, topPopover, nullptr, text, true, parent, x);
}

PopoverUI* PopoverProvider::CreatePopover(const PopoverUI& popover, bool topPopover,
                                          std::shared_ptr<const data::ConsumableData> consumableData,
                                          platform::Transform& parent, float x) {
    return Create(popover, topPopover, std::move(consumableData), {}, false, parent, x);
}

PopoverUI* PopoverProvider::Create(const PopoverUI& popover, bool topPopover,
                                   std::shared_ptr<const data::ConsumableData> data, const std::string& text,
                                   bool isTextPopover, platform::Transform& parent, float x) {
    // Runs before the scene check, so a request that fails still closes the popover on show.
    DestroyCurrent();
    platform::Scene* scene = parent.gameObject().scene();
    if (!scene) {
        platform::Log::error("PopoverProvider | the popover's parent is in no scene.");
        return nullptr;
    }
    PopoverUI& made = extentionsassembly::ContainerExtensions::InstantiatePrefab(*_instantiator, popover, *scene,
                                                                                 &parent.gameObject());
    made.Construct(topPopover, std::move(data), text, isTextPopover, x);
    // Templates are kept hidden in their windows: the shown copy is woken here, once filled.
    if (!made.gameObject().activeSelf()) made.gameObject().setActive(true);
    _currentPopoverUI = &made;
    // If 7 touches have begun by now, the opening tap among them, the popover stays while the
    // count is 7 and goes at 8.
    touchesBegunAtOpening_ = platform::Input::touchesBegun();
    return &made;
}

void PopoverProvider::DestroyCurrent() {
    if (_currentPopoverUI) _currentPopoverUI->gameObject().destroy();
    // Cleared at once, so that current() answers null from here on, whenever the object itself
    // goes.
    _currentPopoverUI = nullptr;
}

void PopoverProvider::Tick() {
    if (_currentPopoverUI && platform::Input::touchesBegun() > touchesBegunAtOpening_) DestroyCurrent();
}

void PopoverProviderInstaller(platform::DiContainer& container) {
    container.bindFactory<PopoverProvider>(
        [](platform::DiContainer& owner) { return std::make_shared<PopoverProvider>(owner); },
        platform::BindOptions{.id = {}, .lifetime = platform::BindLifetime::Single, .eager = true});
}

}  // namespace ombrix::ui::popovers
