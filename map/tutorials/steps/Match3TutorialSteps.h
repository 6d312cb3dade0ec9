#pragma once
// The four signal steps the level scene's and the map's tutorials share, each firing one signal
// and ending in the frame it starts: switch the settings button, darken it, and begin or end the
// tutorial focus (the controls carrying a focus modifier are dimmed and locked, then restored;
// the signals name no control). And the pointing hand that follows a target on the screen.
#include <memory>

#include "map/tutorials/steps/GenericTutorialSteps.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace ombrix::map::tutorials {

class TutorialStepEnableSettingsButton final : public ActingTutorialStep {
public:
    bool enable = false;
    platform::Routine ShowTutorialStep(std::shared_ptr<TutorialReferences> references) override;
};

class TutorialStepDarkenSettingsButton final : public ActingTutorialStep {
public:
    bool darken = false;
    platform::Routine ShowTutorialStep(std::shared_ptr<TutorialReferences> references) override;
};

class TutorialStepFireFocusEvent final : public ActingTutorialStep {
public:
    platform::Routine ShowTutorialStep(std::shared_ptr<TutorialReferences> references) override;
};

class TutorialStepFireClearFocusEvent final : public ActingTutorialStep {
public:
    platform::Routine ShowTutorialStep(std::shared_ptr<TutorialReferences> references) override;
};

// Each frame the hand takes its target's world position exactly (rotation and scale stay); with
// no target, or one destroyed, it stays where it was.
class HandIconController final : public platform::Cloneable<HandIconController> {
public:
    void SetTargetBallToFollow(platform::Transform* target) { _ballTransformToFollow = target; }

protected:
    void update() override;

private:
    platform::Ref<platform::Transform> _ballTransformToFollow;
};

void RegisterMatch3TutorialSteps(TutorialStepKinds& kinds);

}  // namespace ombrix::map::tutorials
