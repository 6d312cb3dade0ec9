#pragma once
// A decoration room's progress bar: a slider at the completed share of the room's quests, a
// "completed/total" text, and along the bar one marker per quest that pays a meta reward, placed
// at that quest's share of the bar's width: a chest until the player has completed that quest, a
// tick after. It rebuilds itself when a room starts (the old markers are destroyed first), and
// the room's completion steps move it by one quest with an animated fill after which the text
// follows. A room without quests shows an empty bar and puts its markers at the start.
#include <memory>
#include <vector>

#include "platform/di/SignalBus.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class DiContainer;
class GameObject;
class RectTransform;
class Slider;
class Tween;
class UIText;
}  // namespace platform

namespace ombrix::gameplay::integration {

class ConceptLoader;
class MetaRewardController;

class DecorationLotusProgressBarUI final : public platform::Cloneable<DecorationLotusProgressBarUI> {
public:
    DecorationLotusProgressBarUI() = default;
    DecorationLotusProgressBarUI(const DecorationLotusProgressBarUI& other);

    platform::Ref<platform::Slider> progressBarSlider;
    platform::Ref<platform::UIText> progressBarText;
    float progressBarFillDuration = 0.5f;
    platform::Ref<platform::RectTransform> chestContainer;
    // A scene object with an image.
    std::shared_ptr<const platform::GameObject> chestPrefab;
    platform::Sprite tickSprite;
    platform::Sprite chestSprite;

    void Construct(platform::DiContainer& instantiator, std::shared_ptr<ConceptLoader> conceptLoader,
                   std::shared_ptr<MetaRewardController> metaRewardController,
                   std::shared_ptr<platform::SignalBus> signalBus);

    void SetUI();
    void SetProgressBar();
    void SetProgressBar(int offset);
    void SetProgressText(int offset = 0);
    void SetRewardUI();
    void GenerateRewardChests();
    std::vector<int> GetRewardSteps() const;
    float GetOneStepPartWidth(int stepCount) const;

    const std::vector<platform::Ref<platform::GameObject>>& chestObjects() const { return _chestObjects; }
    void onCloned(const platform::CloneMap& map) override;

protected:
    void onDestroy() override;

private:
    // The share of the room's quests, 0 for a room without any.
    float Share(float completed) const;

    platform::DiContainer* _instantiator = nullptr;
    std::shared_ptr<ConceptLoader> _conceptLoader;
    std::shared_ptr<MetaRewardController> _metaRewardController;
    std::shared_ptr<platform::SignalBus> _signalBus;
    platform::SignalSubscription conceptStarted_;

    float _currentProgress = 0.0f;
    float _capacity = 0.0f;
    std::vector<int> _currentDecorationRewardStepsList;
    std::vector<platform::Ref<platform::GameObject>> _chestObjects;
    std::shared_ptr<platform::Tween> fill_;
};

}  // namespace ombrix::gameplay::integration
