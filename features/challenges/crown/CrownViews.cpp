/*
 * Draws the crown's stage from the shared crown model in three places: the crown object, the
 * level-play bar and the info popup. On enable a view reads the stage, puts its parts in a
 * starting state and then lets a tween run to the stage's fill; texts, ticks or animator triggers
 * that mark the arrival wait for the tween's completion. A view keeps one tween handle, killed
 * before a new one starts and when the view is destroyed. Completion callbacks hold a Ref and look
 * the view up again, because it may be gone by then.
 */
#include "features/challenges/crown/CrownViews.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "features/challenges/crown/CrownDataModel.h"
#include "features/challenges/crown/CrownManager.h"
#include "foundation/data/CoreDataModel.h"
#include "platform/anim/Animator.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::features::challenges {

namespace {

// The divisor of the texts and of StageShare. It is separate from the manager's MaxCrownStage, so
// a change in the number of stages has to reach both.
constexpr int32_t ShownMaxStage = 3;

std::string StageOverMax(int32_t stage) { return std::to_string(stage) + "/" + std::to_string(ShownMaxStage); }
std::string SpacedStageOverMax(int32_t stage) { return fmt::format(fmt::runtime("{0} / {1}"), stage, ShownMaxStage); }
// The casts matter: as integers, stages 1 and 2 would both give 0, while here stage 2 gives about
// 0.667.
float StageShare(int32_t stage) { return static_cast<float>(stage) / static_cast<float>(ShownMaxStage); }

void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (auto* held = object.get()) held->setActive(shown);
}

// Starts from whatever the ring shows now, read through the getter, not from a fixed value. Both
// lambdas check the Ref, so a step after the image is gone does nothing.
std::shared_ptr<platform::Tween> FillTween(platform::Image& bar, float to, float duration) {
    const platform::Ref<platform::Image> filled(&bar);
    return platform::TweenManager::main().to<float>([filled] { return filled ? filled->fillAmount() : 0.0f; },
                                                    [filled](const float& value) {
                                                        if (filled) filled->setFillAmount(value);
                                                    },
                                                    to, duration);
}

}  // namespace

// ---- The crown object ----

void CrownMapObjectUI::Construct(std::shared_ptr<CrownManager> crownManager,
                                 std::shared_ptr<CrownDataModel> crownDataModel,
                                 std::shared_ptr<data::CoreDataModel> coreDataModel) {
    _crownManager = std::move(crownManager);
    CrownDataModel_ = std::move(crownDataModel);
    CoreDataModel_ = std::move(coreDataModel);
}

// Points the copy's references at its own parts instead of the source's. The animator is cleared
// because awake looks it up on the copy, and the tween handle is dropped without a kill, which
// would stop the source's animation.
void CrownMapObjectUI::onCloned(const platform::CloneMap& map) {
    for (auto& base : crownBaseObjects) base = map.map(base);
    crownStageImg = map.map(crownStageImg);
    _fillBar = map.map(_fillBar);
    crownStageText = map.map(crownStageText);
    infoButtonGameObject = map.map(infoButtonGameObject);
    _animator = {};
    tween_.reset();
}

std::string CrownMapObjectUI::SceneName() const {
    const auto* scene = gameObject().scene();
    return scene ? scene->name() : std::string();
}

void CrownMapObjectUI::awake() {
    DisableIfProgressInsufficient();
    _animator = gameObject().getComponent<platform::Animator>();
}

// Hides but does not show again. The game scene asks for one level more than the map: with an
// opening level of 10, the map keeps the crown from level 10 and the game from level 11.
void CrownMapObjectUI::DisableIfProgressInsufficient() {
    if (!_crownManager || !CoreDataModel_) return;
    const int32_t level = CoreDataModel_->currentLevel();
    if (SceneName() == CrownSceneNames::Game) {
        if (infoButtonGameObject) infoButtonGameObject->setActive(false);
        if (level < _crownManager->MinOpeningLevel() + 1) gameObject().setActive(false);
        return;
    }
    if (level < _crownManager->MinOpeningLevel()) gameObject().setActive(false);
}

void CrownMapObjectUI::onEnable() {
    if (!CrownDataModel_) return;
    // Stored before any drawing, because the game scene's animation aims at this field and not at
    // its argument.
    currentStage = CrownDataModel_->Stage;
    SetBaseCrownImages(currentStage);
    // Only the first change after this enable counts; the handler goes with it.
    const int32_t highest = _crownManager ? _crownManager->MaxCrownStage : ShownMaxStage;
    // The connection exists only once connect returns, yet the handler has to end it, so both
    // share it through this pointer. The handler captures no view and can therefore run after this
    // object is gone.
    auto once = std::make_shared<platform::Connection>();
    *once = CrownDataModel_->OnChanged().connect([once, highest](CrownDataModel&, const CrownDataModel& old) {
        // With a highest stage of 3, a change away from stage 2 sets the flag, while a change away
        // from stage 3 writes false.
        crownChanged = old.Stage != highest;
        once->disconnect();
    });
    SetCrownStageImage(currentStage);
}

void CrownMapObjectUI::onDestroy() { KillTween(); }

void CrownMapObjectUI::KillTween() {
    if (tween_) tween_->kill();
    tween_.reset();
}

// Hides the stage image and the base objects first, so at most one ends up visible: the image for
// stage 0, entry 1 of the list for stage 2, nothing for a stage outside the list.
void CrownMapObjectUI::SetBaseCrownImages(int32_t stage) {
    if (crownStageImg) crownStageImg->gameObject().setActive(false);
    for (const auto& base : crownBaseObjects) SetShown(base, false);
    if (stage >= 1 && static_cast<size_t>(stage) <= crownBaseObjects.size()) {
        SetShown(crownBaseObjects[static_cast<size_t>(stage - 1)], true);
        return;
    }
    if (stage == 0 && crownStageImg) crownStageImg->gameObject().setActive(true);
}

// Used where the ring is set at once; the tweens of the crown object aim at StageShare instead.
float CrownMapObjectUI::CalculateCurrentFillBar(int32_t stage) {
    switch (stage) {
        case 1: return 0.3f;
        case 2: return 0.66f;
        case 3: return 1.0f;
        default: return 0.0f;
    }
}

// Picks the entry by position, stage 2 taking entry 1, and does not read CurrentStage, so the list
// must stay in stage order. Stage 0 has no trigger.
void CrownMapObjectUI::FireStageTrigger(int32_t stage) {
    if (stage == 0 || !_animator) return;
    if (stage < 1 || static_cast<size_t>(stage) > _crownAnimationDatas.size()) return;
    _animator->SetTrigger(_crownAnimationDatas[static_cast<size_t>(stage - 1)].AnimationName);
}

void CrownMapObjectUI::TweenFill(platform::Image& bar, float to, float duration, std::function<void()> done) {
    // Two running tweens would write the same fill, so the old one ends first.
    KillTween();
    tween_ = FillTween(bar, to, duration);
    tween_->onComplete(std::move(done));
}

// Branches on the scene's name; in a scene that is neither the map nor the game, nothing is drawn.
void CrownMapObjectUI::SetCrownStageImage(int32_t stage) {
    const std::string scene = SceneName();
    const platform::Ref<CrownMapObjectUI> self(this);
    if (scene == CrownSceneNames::Map) {
        if (!_fillBar) return;
        // On the map the text and the trigger wait until the ring has arrived, so the number does
        // not run ahead of the fill.
        TweenFill(*_fillBar, StageShare(stage), FillDuration, [self, stage] {
            auto* crown = self.get();
            if (!crown) return;
            if (crown->crownStageText) crown->crownStageText->text = StageOverMax(stage);
            crown->FireStageTrigger(stage);
        });
        return;
    }
    if (scene != CrownSceneNames::Game) return;
    // Replays the step up to the stage. For stage 2 the text starts at 1/3 and the ring at 0.3,
    // the ring runs to two thirds, and then the text turns to 2/3 and the trigger fires. Stage 0
    // starts from 0, not from -1.
    if (crownChanged) {
        const int32_t previous = std::max(stage - 1, 0);
        if (crownStageText) crownStageText->text = StageOverMax(previous);
        if (!_fillBar) return;
        _fillBar->setFillAmount(CalculateCurrentFillBar(previous));
        TweenFill(*_fillBar, StageShare(currentStage), FillDuration, [self] {
            auto* crown = self.get();
            if (!crown) return;
            if (crown->crownStageText) crown->crownStageText->text = StageOverMax(crown->currentStage);
            // Cleared on completion, so an animation killed halfway leaves the flag set for the
            // next crown object to play.
            crownChanged = false;
            crown->FireStageTrigger(crown->currentStage);
        });
        return;
    }
    // Nothing new to show: text, sprite and ring take the stage at once, without a tween or a
    // trigger.
    if (crownStageText) crownStageText->text = StageOverMax(stage);
    if (crownStageImg && stage >= 0 && static_cast<size_t>(stage) < crownStageSprites.size())
        crownStageImg->sprite = crownStageSprites[static_cast<size_t>(stage)];
    if (_fillBar) _fillBar->setFillAmount(CalculateCurrentFillBar(stage));
}

// ---- The crown bar ----

void CrownBarUI::onCloned(const platform::CloneMap& map) {
    // Remaps the inherited ring, texts and images; without this call the copied bar would keep the
    // source's.
    CrownMapObjectUI::onCloned(map);
    stageSlider = map.map(stageSlider);
    stageText = map.map(stageText);
}

// Replaces the base's enable without calling it, so currentStage stays 0 and no change handler is
// connected. With Stage 2 and Change 1 the bar starts at stage 1, a third full with the text "1 /
// 3", and then moves on.
void CrownBarUI::onEnable() {
    if (!CrownDataModel_) return;
    InitUI(CrownDataModel_->Stage - CrownDataModel_->Change);
    UpdateUI();
}

void CrownBarUI::InitUI(int32_t previousCrownStage) {
    UpdateCrownStageProgress(previousCrownStage);
    UpdateCrownStageText(previousCrownStage);
    UpdateCrownStageObjs(previousCrownStage);
}

void CrownBarUI::UpdateCrownStageProgress(int32_t stage) {
    if (stageSlider) stageSlider->setValueWithoutNotify(StageShare(stage));
}

void CrownBarUI::UpdateCrownStageText(int32_t stage) {
    if (stageText) stageText->text = SpacedStageOverMax(stage);
}

void CrownBarUI::UpdateCrownStageObjs(int32_t crownStage) {
    if (crownStageImg && crownStage >= 0 && static_cast<size_t>(crownStage) < crownStageSprites.size())
        crownStageImg->sprite = crownStageSprites[static_cast<size_t>(crownStage)];
}

void CrownBarUI::UpdateUI() {
    // With no change, InitUI has already drawn the current stage. Without a slider no tween runs,
    // so Change is not cleared either.
    if (!CrownDataModel_ || CrownDataModel_->Change == 0 || !stageSlider) return;
    KillTween();
    const platform::Ref<platform::Slider> slider = stageSlider;
    // Kept in the inherited handle, so the base's onDestroy ends this tween too.
    tween_ = platform::TweenManager::main().to<float>([slider] { return slider ? slider->value() : 0.0f; },
                                                      [slider](const float& value) {
                                                          if (slider) slider->setValue(value);
                                                      },
                                                      StageShare(CrownDataModel_->Stage), updateTime);
    const platform::Ref<CrownBarUI> self(this);
    tween_->onComplete([self] {
        if (auto* bar = self.get()) bar->OnProgressFillFinished();
    });
}

void CrownBarUI::OnProgressFillFinished() {
    if (!CrownDataModel_) return;
    const int32_t stage = CrownDataModel_->Stage;
    // Clearing Change marks the step as shown. It happens at the end of the slider's run, so a bar
    // closed earlier plays the step again on its next enable.
    CrownDataModel_->UpdateModel(stage, 0);
    UpdateCrownStageText(stage);
    // Starts the ring after the slider; both use the same tween handle, so they run one after the
    // other.
    SetCrownStageImage(stage);
}

// ---- The info popup ----

void CrownInfoPopup::Construct(std::shared_ptr<CrownDataModel> crownDataModel,
                               std::shared_ptr<CrownManager> crownManager) {
    _crownDataModel = std::move(crownDataModel);
    _crownManager = std::move(crownManager);
}

// The particle template is not remapped, as it lies outside the copied tree.
void CrownInfoPopup::onCloned(const platform::CloneMap& map) {
    for (auto& data : crownDatas) {
        data.TickImage = map.map(data.TickImage);
        data.TargetText = map.map(data.TargetText);
        data.CrownImagePos = map.map(data.CrownImagePos);
    }
    _fillBar = map.map(_fillBar);
    particleSpawnPos = map.map(particleSpawnPos);
    tween_.reset();
}

// Without a model the popup acts as at stage 0: no ticks, and a target text for each crown.
int32_t CrownInfoPopup::Stage() const { return _crownDataModel ? _crownDataModel->Stage : 0; }

float CrownInfoPopup::CalculateCurrentFillBar(int32_t stage) {
    switch (stage) {
        case 1: return 0.125f;
        case 2: return 0.5f;
        case 3: return 1.0f;
        default: return 0.0f;
    }
}

void CrownInfoPopup::onEnable() {
    // Must come first, since it hides ticks and target texts; called after SetCrownTargetText it
    // would hide the texts just shown.
    SetCrownStageImage(Stage());
    SetCrownTargetText();
    InstantiateParticle();
}

void CrownInfoPopup::onDestroy() {
    if (tween_) tween_->kill();
}

void CrownInfoPopup::CloseObjects() {
    for (const auto& data : crownDatas) {
        SetShown(data.TickImage, false);
        SetShown(data.TargetText, false);
    }
}

void CrownInfoPopup::SetCrownStageImage(int32_t stage) {
    CloseObjects();
    // Ticks appear when the ring's tween completes, so without a ring they stay hidden.
    if (!_fillBar) return;
    if (tween_) tween_->kill();
    tween_ = FillTween(*_fillBar, CalculateCurrentFillBar(stage), CrownMapObjectUI::FillDuration);
    const platform::Ref<CrownInfoPopup> self(this);
    tween_->onComplete([self] {
        if (auto* popup = self.get()) popup->SetTickImage();
    });
}

// Reads the stage afresh when the ring is full. Stage 2 ticks entries 0 and 1; the manager's
// lowest stage ticks nothing.
void CrownInfoPopup::SetTickImage() {
    const int32_t lowest = _crownManager ? _crownManager->MinCrownStage : 0;
    const int32_t stage = Stage();
    if (stage == lowest || stage < 1) return;
    for (int32_t reached = 1; reached <= stage && static_cast<size_t>(reached) <= crownDatas.size(); ++reached)
        SetShown(crownDatas[static_cast<size_t>(reached - 1)].TickImage, true);
}

// Begins one past the stage reached: stage 2 shows entry 2, and stage 3 of three crowns shows
// none. The lower bound of 1 keeps the index from going below 0.
void CrownInfoPopup::SetCrownTargetText() {
    for (int32_t next = std::max(Stage() + 1, 1); static_cast<size_t>(next) <= crownDatas.size(); ++next)
        SetShown(crownDatas[static_cast<size_t>(next - 1)].TargetText, true);
}

void CrownInfoPopup::InstantiateParticle() {
    const int32_t lowest = _crownManager ? _crownManager->MinCrownStage : 0;
    const int32_t stage = Stage();
    if (stage == lowest || !particle || !particleSpawnPos) return;
    // Guards the index used below, where stage 2 reads entry 1.
    if (stage < 1 || static_cast<size_t>(stage) > crownDatas.size()) return;
    auto* scene = gameObject().scene();
    if (!scene) return;
    // The copy is parented to the spawn point and then moved to the reached crown; if that crown
    // has no position set, it stays where it was created.
    platform::GameObject& effect = scene->instantiate(*particle, &particleSpawnPos->gameObject());
    if (const auto* at = crownDatas[static_cast<size_t>(stage - 1)].CrownImagePos.get())
        effect.transform().setPosition(at->position());
    // Drawn behind its siblings.
    effect.setSiblingIndex(0);
}

void CrownLevelPlayObjectInfoButtonListener::OnClickListener() {
    if (_popupManager) _popupManager->OpenPopup(CrownSceneNames::InfoPopup, true);
}

}  // namespace ombrix::features::challenges
