#pragma once
// The top bar's goal widgets as the goals see them: a collected item flies to the widget of
// its goal's key. The game integration implements the controller; the goals receive it through
// Construct.
#include <memory>
#include <string>

#include "platform/base/Vector.h"

namespace ombrix::gameplay::match3 {

class MissionObjectUI {
public:
    virtual ~MissionObjectUI() = default;
    // Where a flying item lands, in world space.
    virtual platform::Vector3 WorldPosition() const = 0;
};

class GameTopBarMissionController {
public:
    virtual ~GameTopBarMissionController() = default;
    // The widget made for the key, or none.
    virtual std::shared_ptr<MissionObjectUI> GetMissionObjectUI(const std::string& key) = 0;
};

// There is no top bar without a window: a goal counts its items and flies nothing.
class NoTopBar final : public GameTopBarMissionController {
public:
    std::shared_ptr<MissionObjectUI> GetMissionObjectUI(const std::string&) override { return nullptr; }
};
}  // namespace ombrix::gameplay::match3
