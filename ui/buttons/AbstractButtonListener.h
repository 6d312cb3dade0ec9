#pragma once
// The base of every button handler: it wires the UI button on its own object to the subclass's
// click behaviour and, after it, the common click sound ("buttonSound" of the bank "UISounds"),
// and lets callers switch the button on and off. A button that is not interactable runs neither.
// The wiring is made once, at start-up, and stays for the object's lifetime.
#include <memory>
#include <string>
#include <vector>

#include "foundation/audio/AudioController.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
}

namespace ombrix::ui {

class AbstractButtonListener : public platform::Component {
public:
    AbstractButtonListener() = default;
    AbstractButtonListener(const AbstractButtonListener& other)
        : platform::Component(other), _audioController(other._audioController) {}

    void Construct(std::shared_ptr<audio::AudioController> audioController) {
        _audioController = std::move(audioController);
    }

    virtual void OnClickListener() = 0;
    virtual void TryActivateButton();
    virtual void TryDeActivateButton();
    bool GetInteractable();
    // The scene names of the editor's drop-down; empty at run time.
    std::vector<std::string> Scenes() const;

    std::shared_ptr<audio::AudioController> _audioController;

protected:
    // Subclasses that override it call the base.
    void start() override;
    // The UI button on this object, looked up on first use and kept; expected to exist.
    platform::Button* Button();

private:
    void PlayClickSound();

    platform::Ref<platform::Button> _button;
    bool wired_ = false;
};

}  // namespace ombrix::ui
