/*
 * Holds at most one listener per pair of button and owner by storing the listener id under that
 * pair, so two steps can share a button without displacing each other.
 */
#include "map/tutorials/steps/TapToContinueTutorialStepPopupUI.h"

namespace ombrix::map::tutorials {

void TapToContinueTutorialStepPopupUI::BindCloseFunction(const void* owner, std::function<void()> callback) {
    for (auto* button : tapToContinueButtons) {
        if (!button) continue;
        const auto key = std::make_pair(button, owner);
        // The old listener has to go before its id is overwritten below, since the id is the only
        // way to remove it singly.
        if (const auto earlier = bound_.find(key); earlier != bound_.end())
            button->onClick.RemoveListener(earlier->second);
        bound_[key] = button->onClick.AddListener(callback);
    }
}

void TapToContinueTutorialStepPopupUI::onCloned(const platform::CloneMap& map) {
    // The copy constructor took over the template's pointers, so each is replaced here by its
    // counterpart in the clone.
    for (auto*& button : tapToContinueButtons)
        if (button) button = map.map(platform::Ref<platform::Button>(button)).get();
}

void TapToContinueTutorialStepPopupUI::onDisable() {
    for (auto* button : tapToContinueButtons)
        if (button) button->onClick.RemoveRuntimeListeners();
    bound_.clear();
}

}  // namespace ombrix::map::tutorials
