#pragma once
// The level-reach progress on the win screen: a slider and its "progress/range" text. Each time
// the bar shows while a step of the table applies, it starts one level short of the player's
// progress, then fills the last level in 0.8 s and writes the full count. Outside every step it
// keeps what the scene gave it.
#include <memory>

#include "gameplay/integration/rewards/LevelReachController.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/UIText.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"
#include "platform/scene/RoutineBehaviour.h"

namespace ombrix::gameplay::integration {

class LevelReachProgressBarUI final : public platform::Cloneable<LevelReachProgressBarUI, platform::RoutineBehaviour> {
public:
    static constexpr float FillSeconds = 0.8f;

    LevelReachProgressBarUI() = default;
    LevelReachProgressBarUI(const LevelReachProgressBarUI& other);
    void onCloned(const platform::CloneMap& map) override;

    void Construct(std::shared_ptr<LevelReachController> levelReachController) {
        _levelReachController = std::move(levelReachController);
    }
    platform::Routine LevelReachCor();

    platform::Ref<platform::Slider> levelReachSlider;
    platform::Ref<platform::UIText> levelReachSliderText;

protected:
    void onEnable() override;

private:
    std::shared_ptr<LevelReachController> _levelReachController;
};

}  // namespace ombrix::gameplay::integration
