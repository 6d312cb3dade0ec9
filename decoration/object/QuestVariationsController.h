#pragma once
// One decoration item of a room object. Its sprite renderer's material stacks the item's
// variation pictures: the float "_Blend<v>" switches variation v on (1) or off (0), and
// "_SubTexAlpha" is the opacity of the variation layer (0 hidden, 0.2 the faint hint of an empty
// slot during an inspection, 1 shown). The item shows a stored variation at once, fades one in,
// cross-fades between two (a request while one runs is dropped), runs its inspection (open,
// preview, abort, confirm), stores a confirmed choice in the progress model and plays the
// completion effect: a particle, a sound, and on a first placement a tail particle that jumps to
// a target in the interface, which then pulses.
#include <functional>
#include <memory>
#include <string>

#include "decoration/catalogue/ConceptAssets.h"
#include "decoration/progress/ConceptDataModel.h"
#include "foundation/audio/AudioController.h"
#include "platform/base/Vector.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderers.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"
#include "platform/scene/RoutineBehaviour.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

namespace platform {
class SignalBus;
}  // namespace platform

namespace ombrix::ui {
class UIAndWorldCameraPosExchanger;
}  // namespace ombrix::ui

namespace ombrix::decoration {

class ConceptController;

// What the tail particle of a first placement flies to.
class ITargetProvider {
public:
    virtual ~ITargetProvider() = default;
    virtual platform::Transform* Target() const = 0;
};

class QuestVariationsController final
    : public platform::Cloneable<QuestVariationsController, platform::RoutineBehaviour> {
public:
    static constexpr const char* SubTexAlpha = "_SubTexAlpha";
    static constexpr const char* SoundBank = "ConceptSounds";
    static constexpr const char* CompletionSound = "conceptCharacterAppearSound";
    // The hint of an empty slot under inspection.
    static constexpr float HintAlpha = 0.2f;
    // The tail particle's jump: below the straight path, once, in 0.8 s; the target's pulse.
    static constexpr float TailJumpPower = -3.0f;
    static constexpr float TailJumpSeconds = 0.8f;
    static constexpr float PulseScale = 1.2f;
    static constexpr float PulseSeconds = 0.2f;

    static std::string Blend(int variation) { return "_Blend" + std::to_string(variation); }

    // The provider and the converter are optional: without a provider the target stays at the
    // origin, and the target point is used as it is without a converter.
    void Construct(std::shared_ptr<audio::AudioController> audioController,
                   std::shared_ptr<ITargetProvider> conceptQuestParticleTargetProvider, platform::SignalBus* signalBus,
                   std::shared_ptr<ConceptDataModel> conceptDataModel,
                   std::shared_ptr<const ui::UIAndWorldCameraPosExchanger> cameraPosExchanger);

    int CurrentVariationIndex() const { return _currentVariationIndex; }
    const Quest& GetQuest() const { return _quest; }
    void SetQuest(Quest quest) { _quest = std::move(quest); }
    bool IsQuestCompleted() const { return _isQuestCompleted; }
    bool IsAnimationPlaying() const { return _isAnimationPlaying; }
    int InspectBackupIndex() const { return _inspectBackupIndex; }
    platform::Vector3 ParticleTargetPosition() const { return _particleTargetPosition; }

    // A stored variation shown at once and counted as placed (0: nothing).
    void ChangeQuestVariation(int variation);
    // The variation faded in (0: nothing).
    void EnableTexture(int variation);
    // Back to the variation shown when the latest inspection began, or cleared.
    void ResetVariations();
    void ChangeEnableVariationWithAnimation(int index);
    void InspectQuest(int chosenSpriteIndex);
    void PreviewInspectQuest();
    void CompleteQuestVariationSelect();
    void CompletePreviewQuestVariationSelect();
    void CompleteQuestInspect(bool success);
    platform::Routine ParticleSequence(std::function<void()> callback);

    // Set by the room template.
    platform::Ref<ConceptController> _conceptController;
    platform::Ref<platform::ParticleSystem> _particle;
    platform::Ref<platform::ParticleSystem> _tailParticle;
    platform::Ref<platform::SpriteRenderer> _spriteRenderer;
    float _fadeDuration = 0.2f;

private:
    std::shared_ptr<platform::Material> Material() const;
    void SetFloat(const std::string& property, float value) const;
    std::shared_ptr<platform::Tween> FadeFloat(const std::string& property, float from, float to);

    Quest _quest;
    platform::Vector3 _particleTargetPosition = platform::Vector3::zero();
    int _currentVariationIndex = 0;
    bool _isQuestCompleted = false;
    bool _isAnimationPlaying = false;
    int _inspectBackupIndex = 0;
    std::shared_ptr<audio::AudioController> _audioController;
    std::shared_ptr<ITargetProvider> _conceptQuestParticleTargetProvider;
    platform::SignalBus* _signalBus = nullptr;
    std::shared_ptr<ConceptDataModel> _conceptDataModel;
    std::shared_ptr<const ui::UIAndWorldCameraPosExchanger> _cameraPosExchanger;
};

}  // namespace ombrix::decoration
