#pragma once
// The shipped reward-flight assets: one flying-item template per kind, drawn with the atlas's
// flight icons; the visuals lookup with an entry for every name of the consumable catalogue, so
// any grant can fly; and one default and one float controller over that lookup.
#include <memory>
#include <string>
#include <vector>

#include "economy/flights/ConsumableItemInOut.h"
#include "economy/flights/ConsumableVisuals.h"
#include "economy/flights/DefaultInOutController.h"
#include "platform/scene/GameObject.h"

namespace ombrix::economy::flights {

// The flying kind of a catalogue name: coins, stars, lives (and the life bank), unlimited
// lives, unlimited power-ups, and boosters for every other count (the in-level boosters, the
// power-ups, the ad removal).
InOutKind KindOfConsumable(const std::string& name, bool isUnlimited);
// The atlas sprite of a kind's icon.
const char* FlightSpriteOf(InOutKind kind);

class InOutAssets {
public:
    static constexpr int kCoinIcons = 5;

    // Builds the templates and the lookup from the consumable catalogue.
    InOutAssets();

    const platform::GameObject& Template(InOutKind kind) const { return *templates_.at(static_cast<size_t>(kind)); }
    const std::shared_ptr<ConsumableItemUIHelper>& Visuals() const { return visuals_; }
    const std::shared_ptr<DefaultInOutController>& Default() const { return defaultController_; }
    const std::shared_ptr<FloatInOutController>& Float() const { return floatController_; }

private:
    std::vector<std::unique_ptr<platform::GameObject>> templates_;
    std::shared_ptr<ConsumableItemUIHelper> visuals_ = std::make_shared<ConsumableItemUIHelper>();
    std::shared_ptr<DefaultInOutController> defaultController_ = std::make_shared<DefaultInOutController>();
    std::shared_ptr<FloatInOutController> floatController_ = std::make_shared<FloatInOutController>();
};

}  // namespace ombrix::economy::flights
