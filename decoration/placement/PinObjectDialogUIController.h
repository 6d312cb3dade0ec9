#pragma once
// The pin over an item after a dialogue: a dialogue's start hides it with its green circle; its
// end shows it again only when the "Decoration" tutorial has been shown, the decoration view is
// open and the item shows no variation (tested in that order), the circle exactly when the stars
// held cover the item's price. When a test fails nothing changes. Without a room loader (a scene
// that shows no room) a dialogue's end leaves the pin as it is.
#include <memory>

#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace ombrix::data {
class PlayerData;
}  // namespace ombrix::data

namespace ombrix::gameplay::integration {
class TutorialDataModel;
}  // namespace ombrix::gameplay::integration

namespace ombrix::decoration {

class IRoomOnScreen;
class QuestVariationsController;

class PinObjectDialogUIController final : public platform::Cloneable<PinObjectDialogUIController> {
public:
    static constexpr const char* DecorationTutorial = "Decoration";

    PinObjectDialogUIController() = default;
    PinObjectDialogUIController(const PinObjectDialogUIController& other)
        : platform::Cloneable<PinObjectDialogUIController>(other),
          _pinObject(other._pinObject),
          _greenCircle(other._greenCircle),
          _questVariationsController(other._questVariationsController) {}

    // The loader may be null.
    void Construct(std::shared_ptr<const gameplay::integration::TutorialDataModel> tutorialDataModel,
                   const IRoomOnScreen* conceptLoader, std::shared_ptr<data::PlayerData> playerData);
    void EnablePinObject();
    void DisablePinObject();

    // Set by the room template.
    platform::Ref<platform::GameObject> _pinObject;
    platform::Ref<platform::GameObject> _greenCircle;
    platform::Ref<QuestVariationsController> _questVariationsController;

protected:
    void start() override;
    void onDestroy() override;

private:
    std::shared_ptr<const gameplay::integration::TutorialDataModel> _tutorialDataModel;
    const IRoomOnScreen* _conceptLoader = nullptr;
    std::shared_ptr<data::PlayerData> _playerData;
    platform::Connection _dialogueStarted;
    platform::Connection _dialogueEnded;
};

}  // namespace ombrix::decoration
