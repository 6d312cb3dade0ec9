/*
 * Connects the button on the component's own object to the subclass's click handler and to the
 * shared click sound. The button is looked up lazily, so it can be switched on or off before start
 * has run. Start then adds both listeners, at most once.
 */
#include "ui/buttons/AbstractButtonListener.h"

#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/scene/GameObject.h"
#include "ui/buttons/SceneHelpers.h"

namespace ombrix::ui {

namespace {

constexpr const char* kClickBank = "UISounds";
constexpr const char* kClickSound = "buttonSound";

}  // namespace

platform::Button* AbstractButtonListener::Button() {
    // A failed lookup is not remembered, so a button added later is still found.
    if (!_button) _button = gameObject().getComponent<platform::Button>();
    return _button.get();
}

void AbstractButtonListener::start() {
    if (wired_) return;
    platform::Button* button = Button();
    if (!button) {
        platform::Log::error("AbstractButtonListener | no button on " + gameObject().name());
        return;
    }
    // Set only once a button was found, so a failed start does not block a later attempt.
    wired_ = true;
    // The handler first, then the sound; the button calls neither while not interactable.
    button->onClick.AddListener([this] { OnClickListener(); });
    button->onClick.AddListener([this] { PlayClickSound(); });
}

void AbstractButtonListener::PlayClickSound() {
    // Without an audio controller the click is silent, but the handler still runs.
    if (_audioController) _audioController->PlayOneShot(kClickBank, kClickSound);
}

void AbstractButtonListener::TryActivateButton() {
    if (platform::Button* button = Button()) button->interactable = true;
}

void AbstractButtonListener::TryDeActivateButton() {
    if (platform::Button* button = Button()) button->interactable = false;
}

bool AbstractButtonListener::GetInteractable() {
    platform::Button* button = Button();
    return button && button->interactable;
}

std::vector<std::string> AbstractButtonListener::Scenes() const { return SceneDropdownHelper::GetAllScenes(); }

}  // namespace ombrix::ui
