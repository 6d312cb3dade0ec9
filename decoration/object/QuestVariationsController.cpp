/*
 * Drives one item's variation layers through floats on its sprite renderer's material, and reports
 * inspections to the room controller, the signal bus and the progress model. An inspection
 * remembers the variation it began with; that value later decides what a reset returns to and
 * whether the end counts as a first placement. Fades change the material over time, while the
 * current index says which variation a confirmation stores. The completion effect comes last,
 * since it marks the item as completed.
 */
#include "decoration/object/QuestVariationsController.h"

#include "decoration/object/ConceptController.h"
#include "foundation/signals/GameSignals.h"
#include "platform/di/SignalBus.h"
#include "platform/routine/Waits.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Ease.h"
#include "ui/groups/UIAndWorldCameraPosExchanger.h"
#include "ui/tweens/UiTween.h"

namespace ombrix::decoration {

namespace events = signals;

void QuestVariationsController::Construct(std::shared_ptr<audio::AudioController> audioController,
                                          std::shared_ptr<ITargetProvider> conceptQuestParticleTargetProvider,
                                          platform::SignalBus* signalBus,
                                          std::shared_ptr<ConceptDataModel> conceptDataModel,
                                          std::shared_ptr<const ui::UIAndWorldCameraPosExchanger> cameraPosExchanger) {
    _audioController = std::move(audioController);
    _conceptQuestParticleTargetProvider = std::move(conceptQuestParticleTargetProvider);
    _signalBus = signalBus;
    _conceptDataModel = std::move(conceptDataModel);
    _cameraPosExchanger = std::move(cameraPosExchanger);
    // The flight's end point is read once, here; a target that moves later is not followed. The
    // pulse asks the provider again.
    if (_conceptQuestParticleTargetProvider)
        if (auto* target = _conceptQuestParticleTargetProvider->Target()) _particleTargetPosition = target->position();
}

std::shared_ptr<platform::Material> QuestVariationsController::Material() const {
    return _spriteRenderer ? _spriteRenderer->material() : nullptr;
}

void QuestVariationsController::SetFloat(const std::string& property, float value) const {
    if (auto material = Material()) material->SetFloat(property, value);
}

std::shared_ptr<platform::Tween> QuestVariationsController::FadeFloat(const std::string& property, float from,
                                                                      float to) {
    // Bound to the renderer by its handle: a destroyed item is no longer written.
    const platform::Ref<platform::SpriteRenderer> renderer = _spriteRenderer;
    auto tween = std::make_shared<ui::tweens::UiTween<float>>(
        [renderer, property] { return renderer ? renderer->material()->GetFloat(property) : 0.0f; },
        [renderer, property](const float& value) {
            if (renderer) renderer->material()->SetFloat(property, value);
        },
        to, _fadeDuration);
    // Written before the tween plays, so its getter finds the wanted start value and not what an
    // earlier fade left behind.
    SetFloat(property, from);
    ui::tweens::Play(tween);
    return tween;
}

// Each call with a nonzero variation moves the room's last completed index on by one, so call it
// once per stored item when the room is set up.
void QuestVariationsController::ChangeQuestVariation(int variation) {
    if (variation == 0) return;
    _currentVariationIndex = variation;
    SetFloat(SubTexAlpha, 1.0f);
    SetFloat(Blend(variation), 1.0f);
    _isQuestCompleted = true;
    if (_conceptController)
        _conceptController->SetLastCompletedQuestIndex(_conceptController->LastCompletedQuestIndex() + 1);
}

void QuestVariationsController::EnableTexture(int variation) {
    if (variation == 0) return;
    _currentVariationIndex = variation;
    SetFloat(Blend(variation), 1.0f);
    FadeFloat(SubTexAlpha, 0.0f, 1.0f);
}

void QuestVariationsController::ResetVariations() {
    // A nonzero backup means the slot was filled before the inspection, so the old picture is
    // cross-faded back. With 0 the slot was empty, and setting each range property of the shader
    // to 0 hides the layer and switches its variations off.
    if (_inspectBackupIndex != 0) {
        ChangeEnableVariationWithAnimation(_inspectBackupIndex);
        return;
    }
    _currentVariationIndex = 0;
    if (auto material = Material())
        for (const auto& property : platform::Material::ShaderRangeProperties(material->shaderName))
            material->SetFloat(property, 0.0f);
}

void QuestVariationsController::ChangeEnableVariationWithAnimation(int index) {
    if (index == _currentVariationIndex || _isAnimationPlaying) return;
    // From an empty slot the layer itself must become visible too; it starts at the hint's
    // opacity, which the open inspection has already reached.
    if (_currentVariationIndex == 0) FadeFloat(SubTexAlpha, HintAlpha, 1.0f);
    _isAnimationPlaying = true;
    const int shown = _currentVariationIndex;
    std::shared_ptr<platform::Tween> fade;
    // The variation with the higher number is the one that fades. From 3 to 1, "_Blend1" goes to 1
    // at once and "_Blend3" fades from 1 to 0; from 1 to 3, "_Blend1" stays on while "_Blend3"
    // fades from 0 to 1. One of the two is thus fully on throughout.
    if (index < shown) {
        SetFloat(Blend(index), 1.0f);
        fade = FadeFloat(Blend(shown), 1.0f, 0.0f);
    } else {
        fade = FadeFloat(Blend(index), 0.0f, 1.0f);
    }
    const platform::Ref<QuestVariationsController> self(this);
    fade->onComplete([self, index] {
        if (!self) return;
        // The current index still names the old variation here, so this switches off the one being
        // left. Updating the index first would switch off the new picture instead.
        self->SetFloat(Blend(self->_currentVariationIndex), 0.0f);
        self->_isAnimationPlaying = false;
        self->_currentVariationIndex = index;
    });
}

void QuestVariationsController::InspectQuest(int chosenSpriteIndex) {
    // Must come before EnableTexture, which overwrites the current index; otherwise a reset would
    // return to the variation just tried.
    _inspectBackupIndex = _currentVariationIndex;
    if (_currentVariationIndex == 0) FadeFloat(SubTexAlpha, 0.0f, HintAlpha);
    if (chosenSpriteIndex != 0) EnableTexture(chosenSpriteIndex);
    if (_conceptController) _conceptController->SetOnInspectQuestVariationsController(this);
    if (_signalBus) _signalBus->Fire(events::IConceptEvents::QuestInspectStarted{});
}

void QuestVariationsController::PreviewInspectQuest() {
    if (_conceptController) _conceptController->SetOnInspectQuestVariationsController(this);
    if (_signalBus) _signalBus->Fire(events::IConceptPreviewEvent::ConceptPreviewQuestInspectStarted{});
}

void QuestVariationsController::CompleteQuestVariationSelect() {
    // Only a first placement moves the room's index on. ParticleSequence sets the completed flag,
    // so this has to run before it, or the new item would not be counted.
    if (!_isQuestCompleted && _conceptController)
        _conceptController->SetLastCompletedQuestIndex(_conceptController->LastCompletedQuestIndex() + 1);
    if (_conceptDataModel)
        _conceptDataModel->ChangeCurrentConceptVariationQuest(_quest.QuestIndex, _currentVariationIndex);
}

void QuestVariationsController::CompletePreviewQuestVariationSelect() {
    if (_signalBus)
        _signalBus->Fire(events::IConceptPreviewEvent::ConceptPreviewQuestInspectCompleted{_quest.QuestIndex});
    if (_conceptDataModel && _conceptController)
        _conceptDataModel->ChangeQuestVariation(_conceptController->ConceptIndex(), _quest.QuestIndex,
                                                _currentVariationIndex);
}

void QuestVariationsController::CompleteQuestInspect(bool success) {
    if (_signalBus)
        _signalBus->Fire(
            events::IConceptEvents::QuestInspectCompleted{_quest.QuestIndex, success && _inspectBackupIndex == 0});
    if (!_conceptController) return;
    if (_conceptController->OnInspect()) {
        if (_signalBus) _signalBus->Fire(events::IConceptEvents::DecorationInspectStarted{});
    } else {
        _conceptController->SetOnInspect(false);
    }
}

// The callback runs only when the tail particle's jump completes. A replacement, or an item
// without a tail particle, ends early without calling it, so a caller must not wait for it in
// those cases.
platform::Routine QuestVariationsController::ParticleSequence(std::function<void()> callback) {
    // With its children, as the engine's play does.
    if (_particle) _particle->Play();
    if (_audioController) _audioController->PlayOneShot(SoundBank, CompletionSound);
    // A replacement gets the particle and the sound but no flight. The flag is set before the
    // wait, so a second run during the flight does not start another one.
    if (_isQuestCompleted) co_return;
    _isQuestCompleted = true;
    if (!_tailParticle) co_return;
    _tailParticle->gameObject().setActive(true);
    // The target is a point of the interface while the tail particle moves in the room, so the
    // converter, if there is one, maps it into the world camera's space.
    const platform::Vector3 target = _cameraPosExchanger
                                         ? _cameraPosExchanger->ConvertUIWorldToWorldCameraPos(_particleTargetPosition)
                                         : _particleTargetPosition;
    auto jump = ui::tweens::WorldJump(_tailParticle->transform(), target, TailJumpPower, 1, TailJumpSeconds);
    jump->setEase(platform::Ease::InQuad);
    jump->onComplete([callback] {
        if (callback) callback();
    });
    ui::tweens::Play(jump);
    // A killed jump ends the wait as well; it never completes, and the routine would otherwise
    // wait on.
    const auto landed = platform::waitUntil([jump] { return jump->isComplete() || jump->isKilled(); });
    co_yield landed;
    if (!_conceptQuestParticleTargetProvider) co_return;
    platform::Transform* pulsed = _conceptQuestParticleTargetProvider->Target();
    if (!pulsed) co_return;
    auto grow = ui::tweens::Scale(*pulsed, platform::Vector3::one() * PulseScale, PulseSeconds);
    const platform::Ref<platform::Transform> held(pulsed);
    // Shrinking starts only once growing is done, so the pulse takes 0.2 s up to 1.2 and 0.2 s
    // back. It ends at scale one, whatever scale the target had before.
    grow->onComplete([held] {
        if (held) ui::tweens::Play(ui::tweens::Scale(*held, platform::Vector3::one(), PulseSeconds));
    });
    ui::tweens::Play(grow);
}

}  // namespace ombrix::decoration
