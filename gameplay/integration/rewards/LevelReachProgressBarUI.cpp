/*
 * Animates the level-reach bar by one level whenever the object is enabled. onEnable checks that a
 * step applies and starts LevelReachCor, which sets the previous level's state, plays a tween on
 * the slider and waits for it before writing the final text.
 */
#include "gameplay/integration/rewards/LevelReachProgressBarUI.h"

#include <memory>
#include <string>

#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "ui/tweens/UiTween.h"

namespace ombrix::gameplay::integration {

namespace {

std::string Count(int32_t progress, int32_t range) { return std::to_string(progress) + "/" + std::to_string(range); }

}  // namespace

// The copied references still point at the source's slider and text; onCloned then redirects them
// to the clone's own. The controller is shared between both.
LevelReachProgressBarUI::LevelReachProgressBarUI(const LevelReachProgressBarUI& other)
    : Cloneable<LevelReachProgressBarUI, platform::RoutineBehaviour>(other),
      levelReachSlider(other.levelReachSlider),
      levelReachSliderText(other.levelReachSliderText),
      _levelReachController(other._levelReachController) {}

void LevelReachProgressBarUI::onCloned(const platform::CloneMap& map) {
    levelReachSlider = map.map(levelReachSlider);
    levelReachSliderText = map.map(levelReachSliderText);
}

void LevelReachProgressBarUI::onEnable() {
    // Also guards the arithmetic in the routine: an available system has a range of at least 1,
    // while (0, 0) would make it divide by zero.
    if (!_levelReachController || !_levelReachController->IsSystemAvailable()) return;
    StartCoroutine(LevelReachCor().share());
}

platform::Routine LevelReachProgressBarUI::LevelReachCor() {
    if (levelReachSlider) levelReachSlider->gameObject().setActive(true);
    const auto [progress, range] = _levelReachController->GetProgress();
    const float total = static_cast<float>(range);
    // At progress 3 of 5 the bar starts at 0.4 with "2/5", fills to 0.6 and ends on "3/5". At
    // progress 1 it starts empty.
    if (levelReachSlider) levelReachSlider->setValue(static_cast<float>(progress - 1) / total);
    if (levelReachSliderText) levelReachSliderText->text = Count(progress - 1, range);
    // Held by its handle: a bar destroyed mid-fill is no longer written.
    const platform::Ref<platform::Slider> slider = levelReachSlider;
    auto fill = std::make_shared<ui::tweens::UiTween<float>>([slider] { return slider ? slider->value() : 0.0f; },
                                                             [slider](const float& value) {
                                                                 if (auto* bar = slider.get()) bar->setValue(value);
                                                             },
                                                             static_cast<float>(progress) / total, FillSeconds);
    // The tween may outlive this routine: the flag it sets is shared.
    const auto filled = std::make_shared<bool>(false);
    fill->onComplete([filled] { *filled = true; });
    ui::tweens::Play(fill);
    while (!*filled && !fill->isKilled()) co_yield nullptr;
    // Reached after a killed tween too, since the wait above ends on either condition; otherwise
    // the text would stay one level behind.
    if (levelReachSliderText) levelReachSliderText->text = Count(progress, range);
}

}  // namespace ombrix::gameplay::integration
