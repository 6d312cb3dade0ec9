#pragma once
// The pin over an item of the room: shown while the decoration view is open (or a preview
// inspection has ended) on an item that shows no variation, with its green circle when the stars
// held cover the item's price; hidden while an item is inspected and when the view closes.
#include <memory>
#include <vector>

#include "platform/di/SignalBus.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace ombrix::data {
class PlayerData;
}  // namespace ombrix::data

namespace ombrix::decoration {

class QuestVariationsController;

class PinObjectUIController final : public platform::Cloneable<PinObjectUIController> {
public:
    PinObjectUIController() = default;
    PinObjectUIController(const PinObjectUIController& other)
        : platform::Cloneable<PinObjectUIController>(other),
          _pinObject(other._pinObject),
          _greenCircle(other._greenCircle),
          _questVariationsController(other._questVariationsController) {}

    void Construct(platform::SignalBus* signalBus, std::shared_ptr<data::PlayerData> playerData);
    void EnablePinObject();
    void DisablePinObject();

    // Set by the room template.
    platform::Ref<platform::GameObject> _pinObject;
    platform::Ref<platform::GameObject> _greenCircle;
    platform::Ref<QuestVariationsController> _questVariationsController;

protected:
    void onDestroy() override;

private:
    platform::SignalBus* _signalBus = nullptr;
    std::shared_ptr<data::PlayerData> _playerData;
    std::vector<platform::SignalSubscription> _subscriptions;
};

}  // namespace ombrix::decoration
