#pragma once
// The testers' level-up of the fifteen-level tournament: the field's whole number of levels (1
// when it reads anything else) is sent as one level-up, not awaited, and the field then reads
// "Done". Without the controller it only warns.
#include <memory>

#include "platform/canvas/InputField.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ombrix::features::tournaments {

class Tournament15LevelUnlimitedController;

class Tournament15LevelUnlimitedTestFunctions final
    : public platform::Cloneable<Tournament15LevelUnlimitedTestFunctions> {
public:
    static constexpr const char* DoneText = "Done";

    Tournament15LevelUnlimitedTestFunctions() = default;
    Tournament15LevelUnlimitedTestFunctions(const Tournament15LevelUnlimitedTestFunctions& other)
        : Cloneable(other),
          tournament15LevelInputField(other.tournament15LevelInputField),
          _tournament15LevelUnlimitedController(other._tournament15LevelUnlimitedController) {}

    void Construct(std::shared_ptr<Tournament15LevelUnlimitedController> controller) {
        _tournament15LevelUnlimitedController = std::move(controller);
    }
    void Tournament15LevelUnlimitedLevelUp();

    platform::Ref<platform::InputField> tournament15LevelInputField;

private:
    std::shared_ptr<Tournament15LevelUnlimitedController> _tournament15LevelUnlimitedController;
};

}  // namespace ombrix::features::tournaments
