#pragma once
// Whether the player has made the first move of the level, and the services that act on it:
// the move limit of the board reports the first move once, and every listener of OnFirstInput
// (the life spent on leaving, the refund of a level without moves, the pre-level power-ups)
// hears it then. For test users a developer switch turns a press of the main pointer button
// into a developer click.
#include <memory>

#include "match3/rules/ports/FirstMovePort.h"
#include "platform/base/Event.h"

namespace ombrix::data {
class CoreDataModel;
}  // namespace ombrix::data

namespace ombrix::gameplay::integration {

class IFirstInputReceivedGetter {
public:
    virtual ~IFirstInputReceivedGetter() = default;
    virtual bool IsFirstInputReceived() const = 0;
};

class GameInputManager final : public match3::GameInputManager, public IFirstInputReceivedGetter {
public:
    void Construct(std::shared_ptr<data::CoreDataModel> coreDataModel) { _coreDataModel = std::move(coreDataModel); }

    void OnFirstInputReceived() override;
    bool IsFirstInputReceived() const override { return FirstInputReceived; }
    bool CanAcceptInput() const { return true; }
    void OnToggleRightClicker(bool isOn) { _isRightClickDebugToggleOn = isOn; }

    // One frame's look at the main pointer button: a test user with the switch on who pressed it
    // in this frame gets a developer click.
    void Update(bool mainButtonWentDown);

    bool FirstInputReceived = false;
    platform::Event<> OnDebugClick;
    platform::Event<> OnFirstInput;

private:
    std::shared_ptr<data::CoreDataModel> _coreDataModel;
    bool _isRightClickDebugToggleOn = false;
};

}  // namespace ombrix::gameplay::integration
