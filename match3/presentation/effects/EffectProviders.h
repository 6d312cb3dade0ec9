#pragma once
// The logic providers of the effect body utilities: animation, sound, particles, recolouring,
// transitions to a point, slot highlights and shard particles. Each is one shared instance per
// utility class and keeps an effect's state in the routine it returns. The recolouring,
// transition and highlight providers end in "Logic": their plain names belong to the records
// the board model hands them.
#include <memory>
#include <utility>
#include <vector>

#include "core/geometry/EasingFunctions.h"
#include "core/ranges/FloatRange.h"
#include "match3/model/ports/SlotHighlighter.h"
#include "match3/model/ports/chips/IChipMixReceiver.h"
#include "match3/presentation/effects/EffectBody.h"
#include "match3/rules/ports/TransitionEffect.h"
#include "match3/runtime/anim/ContentAnimator.h"
#include "match3/runtime/anim/ContentSound.h"
#include "match3/runtime/anim/Repaint.h"
#include "platform/base/Event.h"
#include "platform/content/AnimationCurve.h"
#include "platform/render/ParticleSystem.h"

namespace ombrix::gameplay::match3 {

class Slot;

class AnimationEffectLogicProvider final : public IEffectLogicProvider {
public:
    // Ends when the body's "Start" clip has played.
    platform::Routine Logic(std::shared_ptr<LiveContext>, EffectCreator::Callbacks,
                            std::weak_ptr<BoardEffect>) override;
};

class SoundEffectLogicProvider final : public IEffectLogicProvider {
public:
    // Sounds "Start" and ends in the same step.
    platform::Routine Logic(std::shared_ptr<LiveContext>, EffectCreator::Callbacks,
                            std::weak_ptr<BoardEffect>) override;
};

class ParticlesEffectLogicProvider final : public IEffectLogicProvider {
public:
    // Ends once none of the body's listed systems lives. The engine's particle systems here
    // carry no simulation of their own, so none of them counts as alive.
    platform::Routine Logic(std::shared_ptr<LiveContext>, EffectCreator::Callbacks,
                            std::weak_ptr<BoardEffect>) override;
};

class RepaintEffectLogic final : public IEffectLogicProvider {
public:
    // Recolours the body in the palette colour of its record, and swaps its sprites.
    platform::Routine Logic(std::shared_ptr<LiveContext>, EffectCreator::Callbacks,
                            std::weak_ptr<BoardEffect>) override;
};

// How a body travels to its point: the speed along the path, and a side pull that fades out.
class TransitionEffectInfo : public platform::Cloneable<TransitionEffectInfo> {
public:
    FloatRange speed;
    FloatRange offsetDistace;
    FloatRange offsetAngle;
    EasingFunctions::Easing easing = EasingFunctions::Easing::Linear;
    // The item's size by eased progress.
    platform::AnimationCurve scale{{{0.0f, 1.0f}, {1.0f, 1.0f}}};
    bool rotate = false;
};

class TransitionEffectLogic final : public IEffectLogicProvider {
public:
    // Ends when the destination is reached and the "Hit" clip has played. A speed of 0 or less
    // would never move: the body is put at its destination at once.
    platform::Routine Logic(std::shared_ptr<LiveContext>, EffectCreator::Callbacks,
                            std::weak_ptr<BoardEffect>) override;
};

class SlotHighlighterLogic final : public IEffectLogicProvider {
public:
    // How long a highlight lasts, in board time; the board is not matching-stable meanwhile.
    static constexpr float Duration = 0.4f;
    static constexpr const char* TicketName = "SlotHighlighterLogicProvider_Logic";

    // The slots some highlighter of a board claims; one per board, in its context.
    struct Highlighted {
        std::vector<std::weak_ptr<Slot>> slots;
        bool Holds(const Slot& slot) const;
    };

    platform::Routine Logic(std::shared_ptr<LiveContext>, EffectCreator::Callbacks,
                            std::weak_ptr<BoardEffect>) override;
};

struct ShardParticelsEffectLogicProvider {
    // A push added to every shard's start speed.
    struct Callback final : IEffectCallback {
        explicit Callback(platform::Vector2 impulse) : impulse(impulse) {}
        platform::Vector2 impulse;
    };
};

class ShardParticelsEffectLogic final : public IEffectLogicProvider {
public:
    // Plays the body's shards and ends when none lives any more.
    platform::Routine Logic(std::shared_ptr<LiveContext>, EffectCreator::Callbacks,
                            std::weak_ptr<BoardEffect>) override;
};

// The utilities, each listing the components its provider needs.
class AnimationEffectBodyUtil
    : public platform::Cloneable<AnimationEffectBodyUtil, GenericEffectBodyUtil<ContentAnimator>> {
public:
    bool IsSuitable() const override;
    IEffectLogicProvider* GetLogicProvider() const override;
};

class BoosterMixAnimationEffectBodyUtil
    : public platform::Cloneable<BoosterMixAnimationEffectBodyUtil, AnimationEffectBodyUtil>,
      public IChipMixReceiver {
public:
    BoosterMixAnimationEffectBodyUtil() = default;
    // A body made from the template shows no combination yet and has no listeners of its own.
    BoosterMixAnimationEffectBodyUtil(const BoosterMixAnimationEffectBodyUtil& other)
        : platform::Cloneable<BoosterMixAnimationEffectBodyUtil, AnimationEffectBodyUtil>(other) {}
    BoosterMixAnimationEffectBodyUtil& operator=(const BoosterMixAnimationEffectBodyUtil&) = delete;

    platform::Event<> OnChipMixAdded;
    std::shared_ptr<void> ChipMix() const { return chipMix_; }
    void ChipMix(std::shared_ptr<void> mix);
    void ReceiveChipMix(std::shared_ptr<void> mix) override { ChipMix(std::move(mix)); }

private:
    std::shared_ptr<void> chipMix_;
};

template <class T, class Provider>
class ListedEffectBodyUtil : public GenericEffectBodyUtil<T> {
public:
    bool IsSuitable() const override { return !this->suitables.empty(); }
    IEffectLogicProvider* GetLogicProvider() const override {
        static Provider provider;
        return &provider;
    }
};

class SoundEffectBodyUtil : public platform::Cloneable<SoundEffectBodyUtil, GenericEffectBodyUtil<ContentSound>> {
public:
    bool IsSuitable() const override { return !suitables.empty() && suitables.front(); }
    IEffectLogicProvider* GetLogicProvider() const override;
};

class ParticleEffectBodyUtil
    : public platform::Cloneable<ParticleEffectBodyUtil,
                                 ListedEffectBodyUtil<platform::ParticleSystem, ParticlesEffectLogicProvider>> {};
class RepaintEffectBodyUtil
    : public platform::Cloneable<RepaintEffectBodyUtil, ListedEffectBodyUtil<Repaint, RepaintEffectLogic>> {};
class TransitionEffectBodyUtil
    : public platform::Cloneable<TransitionEffectBodyUtil,
                                 ListedEffectBodyUtil<TransitionEffectInfo, TransitionEffectLogic>> {};

// Marks a body as a slot highlight.
class SlotHighlighterEffectTag : public platform::Cloneable<SlotHighlighterEffectTag> {};
class SlotHighlighterEffectBodyUtil
    : public platform::Cloneable<SlotHighlighterEffectBodyUtil,
                                 ListedEffectBodyUtil<SlotHighlighterEffectTag, SlotHighlighterLogic>> {};

}  // namespace ombrix::gameplay::match3
