#pragma once
// The buttons of a tutorial popup that end the current step when tapped. A step binds its close
// callback here once the popup has opened; binding the same step again replaces its earlier
// binding, so one tap calls it once. When the popup closes (the component is disabled) every
// listener added to the buttons at run time goes, and the authored ones stay: a reopened popup
// starts without close callbacks.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/base/UnityEvent.h"
#include "platform/canvas/Button.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"

namespace ombrix::map::tutorials {

class TapToContinueTutorialStepPopupUI final : public platform::Cloneable<TapToContinueTutorialStepPopupUI> {
public:
    TapToContinueTutorialStepPopupUI() = default;
    // A copy starts without bindings: they belong to the run of the original.
    TapToContinueTutorialStepPopupUI(const TapToContinueTutorialStepPopupUI& other)
        : platform::Cloneable<TapToContinueTutorialStepPopupUI>(other),
          tapToContinueButtons(other.tapToContinueButtons) {}

    std::vector<platform::Button*> tapToContinueButtons;

    // `owner` names the callback (functions cannot be compared): the step that binds it.
    void BindCloseFunction(const void* owner, std::function<void()> callback);

    void onDisable() override;
    // A popup's window is a clone of its template: its buttons are the clone's, not the template's.
    void onCloned(const platform::CloneMap& map) override;

private:
    std::map<std::pair<platform::Button*, const void*>, platform::UnityEvent<>::ListenerId> bound_;
};

}  // namespace ombrix::map::tutorials
