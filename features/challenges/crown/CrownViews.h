#pragma once
// The views of the crown stage:
// - CrownMapObjectUI, the crown object (on the map with its info button, and in the game): the
//   stage as a filling ring, a text such as 2/3, the stage's base object and its animation;
// - CrownBarUI, a crown object with a slider that animates the last stage change and then marks
//   it shown (the one view that writes the model: it clears Change);
// - CrownInfoPopup on "Popup_CrownInfo": the ring, a tick per stage reached, a target text per
//   stage still to reach and an effect behind the crown reached;
// - CrownLevelPlayObjectInfoButtonListener, which opens that popup.
//
// The tricky case: `crownChanged` is one flag for every crown object of the run. The first model
// change after an object is enabled sets it (unless the stage before it was already the
// highest); only the game scene's animation clears it. A crown bar never remembers its stage, so
// where it ends on the game scene's branch it works from 0.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/buttons/AbstractButtonListener.h"

namespace platform {
class Animator;
class GameObject;
class Image;
class Slider;
class Transform;
class Tween;
class UIText;
}  // namespace platform

namespace ombrix::data {
class CoreDataModel;
}
namespace ombrix::ui::popups {
class PopupManager;
}

namespace ombrix::features::challenges {

class CrownDataModel;
class CrownManager;

struct CrownAnimationData {
    int32_t CurrentStage = 0;
    // The animator trigger of the stage.
    std::string AnimationName;
};

struct CrownSceneNames {
    static constexpr const char* Map = "Map";
    static constexpr const char* Game = "Game";
    static constexpr const char* InfoPopup = "Popup_CrownInfo";
};

class CrownMapObjectUI : public platform::Cloneable<CrownMapObjectUI> {
public:
    // How long the ring takes to reach the stage.
    static constexpr float FillDuration = 1.0f;

    void Construct(std::shared_ptr<CrownManager> crownManager, std::shared_ptr<CrownDataModel> crownDataModel,
                   std::shared_ptr<data::CoreDataModel> coreDataModel);

    // One entry per stage 1..3, sprites per stage 0..3, base objects per stage 1..3.
    std::vector<CrownAnimationData> _crownAnimationDatas;
    std::vector<platform::Sprite> crownStageSprites;
    std::vector<platform::Ref<platform::GameObject>> crownBaseObjects;
    platform::Ref<platform::Image> crownStageImg;
    platform::Ref<platform::Image> _fillBar;
    platform::Ref<platform::UIText> crownStageText;
    platform::Ref<platform::GameObject> infoButtonGameObject;

    static inline bool crownChanged = false;
    int32_t currentStage = 0;

    void SetCrownStageImage(int32_t stage);
    void SetBaseCrownImages(int32_t stage);
    // 0.3, 0.66 and 1.0 for the stages 1 to 3, else 0.
    static float CalculateCurrentFillBar(int32_t stage);
    void DisableIfProgressInsufficient();

    void onCloned(const platform::CloneMap& map) override;

protected:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;

    std::string SceneName() const;
    void FireStageTrigger(int32_t stage);
    void KillTween();
    // Sets the ring's fill over the duration, then runs `done`.
    void TweenFill(platform::Image& bar, float to, float duration, std::function<void()> done);

    std::shared_ptr<CrownManager> _crownManager;
    std::shared_ptr<CrownDataModel> CrownDataModel_;
    std::shared_ptr<data::CoreDataModel> CoreDataModel_;
    platform::Ref<platform::Animator> _animator;
    std::shared_ptr<platform::Tween> tween_;
};

class CrownBarUI final : public platform::Cloneable<CrownBarUI, CrownMapObjectUI> {
public:
    platform::Ref<platform::Slider> stageSlider;
    platform::Ref<platform::UIText> stageText;
    float updateTime = 0.5f;

    void InitUI(int32_t previousCrownStage);
    void UpdateUI();
    void UpdateCrownStageProgress(int32_t stage);
    void UpdateCrownStageText(int32_t stage);
    void UpdateCrownStageObjs(int32_t crownStage);
    void OnProgressFillFinished();

    void onCloned(const platform::CloneMap& map) override;

protected:
    void onEnable() override;
};

struct CrownData {
    platform::Ref<platform::GameObject> TickImage;
    platform::Ref<platform::GameObject> TargetText;
    platform::Ref<platform::Transform> CrownImagePos;
};

class CrownInfoPopup final : public platform::Cloneable<CrownInfoPopup> {
public:
    void Construct(std::shared_ptr<CrownDataModel> crownDataModel, std::shared_ptr<CrownManager> crownManager);

    std::vector<CrownData> crownDatas;
    platform::Ref<platform::Image> _fillBar;
    // A template outside the scene; the reached crown gets a copy behind it.
    std::shared_ptr<const platform::GameObject> particle;
    platform::Ref<platform::Transform> particleSpawnPos;

    void SetCrownStageImage(int32_t stage);
    void SetCrownTargetText();
    void SetTickImage();
    void InstantiateParticle();
    void CloseObjects();
    // 0.125, 0.5 and 1.0 for the stages 1 to 3, else 0.
    static float CalculateCurrentFillBar(int32_t stage);

    void onCloned(const platform::CloneMap& map) override;

protected:
    void onEnable() override;
    void onDestroy() override;

private:
    int32_t Stage() const;

    std::shared_ptr<CrownDataModel> _crownDataModel;
    std::shared_ptr<CrownManager> _crownManager;
    std::shared_ptr<platform::Tween> tween_;
};

class CrownLevelPlayObjectInfoButtonListener final
    : public platform::Cloneable<CrownLevelPlayObjectInfoButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager) { _popupManager = std::move(popupManager); }
    void OnClickListener() override;

private:
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
};

}  // namespace ombrix::features::challenges
