/*
 * Holds the routines that effect bodies play: a clip, a sound, a repaint, a flight to a
 * destination, a highlight over slots and a burst of shards. Each looks up what it needs through
 * the effect and ends early when that is absent. The effect is killed once all its routines have
 * ended, so the slowest one sets how long it lasts. No routine keeps a lock on its effect across a
 * yield; those that go on afterwards lock it again or test a Ref. Progress lives in the routine's
 * own locals, except the list of highlighted slots, which the routines on one board share through
 * its context.
 */
#include "match3/presentation/effects/EffectProviders.h"

#include <algorithm>

#include "match3/model/field/Field.h"
#include "match3/model/slots/Slot.h"
#include "match3/presentation/effects/BoardEffect.h"
#include "match3/presentation/effects/ShardParticles.h"
#include "match3/presentation/slots/SlotRenderer.h"
#include "match3/rules/colors/ItemColorPalette.h"
#include "match3/rules/matching/MatchingPool.h"
#include "match3/runtime/anim/SetSpriteRepaint.h"
#include "match3/runtime/behaviours/ExtensionsUnityEngine.h"
#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/space/Space.h"
#include "match3/runtime/space/SpaceTime.h"

namespace ombrix::gameplay::match3 {

namespace {

using platform::Vector2;

// The lock ends with this call, so the returned pointer keeps nothing alive. Routines that need
// the component after a yield put it in a Ref and test that.
template <class T>
T* BodyComponent(const std::weak_ptr<BoardEffect>& effect) {
    const auto held = effect.lock();
    auto* body = held ? held->effectBody() : nullptr;
    return body ? body->gameObject().getComponent<T>() : nullptr;
}

template <class T>
T* BodyChildComponent(const std::weak_ptr<BoardEffect>& effect) {
    const auto held = effect.lock();
    auto* body = held ? held->effectBody() : nullptr;
    return body ? body->gameObject().getComponentInChildren<T>(true) : nullptr;
}

// The body's animator, without holding the effect past the call.
ContentAnimator* EffectsAnimatorOf(const std::weak_ptr<BoardEffect>& effect) {
    const auto held = effect.lock();
    auto* body = held ? held->effectBody() : nullptr;
    return body ? body->animator() : nullptr;
}

// The time of the effect's space, or none once the effect has gone.
SpaceTime* TimeOf(const std::weak_ptr<BoardEffect>& effect) {
    const auto held = effect.lock();
    return held ? held->time() : nullptr;
}

// Zero once the effect is gone, so progress stands still; the loops that use it end through their
// own lock of the effect.
float Delta(const std::weak_ptr<BoardEffect>& effect) {
    const auto* time = TimeOf(effect);
    return time ? time->Delta : 0.0f;
}

// Closes a matching ticket however the routine that took it ends.
struct HeldTicket {
    std::shared_ptr<MatchingPool::Ticket> ticket;
    ~HeldTicket() { Close(); }
    // Resetting after the dispose makes a second call do nothing, so an explicit Close followed by
    // the destructor disposes the ticket once. A null ticket is accepted.
    void Close() {
        if (ticket) ticket->Dispose();
        ticket.reset();
    }
};

}  // namespace

platform::Routine AnimationEffectLogicProvider::Logic(std::shared_ptr<LiveContext>, EffectCreator::Callbacks,
                                                      std::weak_ptr<BoardEffect> effect) {
    auto* animator = EffectsAnimatorOf(effect);
    if (!animator) co_return;
    // Yielding the clip's wait makes this provider last as long as the clip; with nothing to wait
    // for, it ends in its first step.
    if (auto playing = animator->PlayAndWait("Start")) co_yield playing;
}

// Ends in the step that starts the sound, so the length of the sound never holds the effect back.
platform::Routine SoundEffectLogicProvider::Logic(std::shared_ptr<LiveContext>, EffectCreator::Callbacks,
                                                  std::weak_ptr<BoardEffect> effect) {
    if (auto* sound = BodyComponent<ContentSound>(effect)) sound->Play("Start");
    co_return;
}

platform::Routine ParticlesEffectLogicProvider::Logic(std::shared_ptr<LiveContext>, EffectCreator::Callbacks,
                                                      std::weak_ptr<BoardEffect> effect) {
    const auto held = effect.lock();
    auto* body = held ? held->effectBody() : nullptr;
    EffectBodyUtil* util = nullptr;
    if (!body || !body->GetEffectBodyUtil(this, util)) co_return;
    const auto* listed = dynamic_cast<const ParticleEffectBodyUtil*>(util);
    if (!listed || listed->GetSuitables<platform::ParticleSystem>().empty()) co_return;
    // No listed system simulates particles, so none is alive: they are cleared at once.
}

platform::Routine RepaintEffectLogic::Logic(std::shared_ptr<LiveContext> context, EffectCreator::Callbacks callbacks,
                                            std::weak_ptr<BoardEffect> effect) {
    const auto record = CastOne<RepaintEffectLogicProvider::Callback>(callbacks);
    if (!record) co_return;
    const auto held = effect.lock();
    auto* body = held ? held->effectBody() : nullptr;
    if (!body) co_return;
    // The palette is optional: without one this recolouring is skipped, but the sprite repaint by
    // colour ID below still runs.
    if (const auto palette = context ? context->Get<ItemColorPalette>() : nullptr)
        ItemColorPaletteExtensions::Repaint(body->gameObject(), *palette, record->info);
    SetSpriteRepaint::Repaint(body->gameObject(), record->info.ID);
}

platform::Routine TransitionEffectLogic::Logic(std::shared_ptr<LiveContext>, EffectCreator::Callbacks callbacks,
                                               std::weak_ptr<BoardEffect> effect) {
    const platform::Ref<TransitionEffectInfo> info = BodyComponent<TransitionEffectInfo>(effect);
    if (!info) co_return;
    auto record = CastOne<TransitionEffectLogicProvider::Callback>(callbacks);
    if (!record) record = std::make_shared<TransitionEffectLogicProvider::Callback>();
    // Needs no null test: the info was just found through the living effect, and nothing has
    // yielded since.
    auto held = effect.lock();
    if (record->setupBody && held->body()) record->setupBody(*held->body());

    const Vector2 start = held->position();
    const Vector2 destination = record->destinationPoint;
    // Draws angle, distance and speed in this order. Adding, dropping or reordering a draw changes
    // what later users of the same generator receive.
    auto& random = held->random();
    const float angle = random.Range(info->offsetAngle.min, info->offsetAngle.max);
    const float distance = random.Range(info->offsetDistace.min, info->offsetDistace.max);
    const float speed = random.Range(info->speed.min, info->speed.max);
    const Vector2 offset = ExtensionsUnityEngine::Rotate(Vector2(1.0f, 0.0f), angle) * distance;
    // The straight distance plus the offset's length stands in for the length of the bent path.
    // Lengths of 5 and 1 give 6, so a speed of 12 makes a rate of 2 and a flight of half a second.
    const float path =
        ExtensionsUnityEngine::FastMagnitude(destination - start) + ExtensionsUnityEngine::FastMagnitude(offset);
    const float rate = path > 0.0f ? speed / path : 0.0f;
    // Copied out now because the info belongs to the body, which may go while the flight is under
    // way.
    const auto easing = info->easing;
    const auto scale = info->scale;
    const bool rotate = info->rotate;
    // Released before the first yield, or the routine would keep its own effect alive.
    held.reset();

    // A body that cannot move is put at its destination at once rather than held forever.
    float t = rate > 0.0f ? 0.0f : 1.0f;
    while (t < 1.0f) {
        held = effect.lock();
        if (!held) break;
        const Vector2 previous = held->position();
        const float e = EasingFunctions::Ease(t, easing);
        // The aim point starts at the destination plus the offset, and the offset shrinks to
        // nothing as t nears 1, which bends the path. From (0, 0) to (10, 0) with offset (0, 2), t
        // and e at 0.5 aim at (10, 1) and give (5, 0.5). Only the position clamps e; the scale
        // below takes it as eased.
        const Vector2 position = start + (destination + offset * (1.0f - t) - start) * std::clamp(e, 0.0f, 1.0f);
        held->SetPosition(position);
        held->SetSize(scale.Evaluate(e));
        // Turned along this frame's step rather than towards the destination, so the body follows
        // the bend.
        if (rotate) held->SetDirection(ExtensionsUnityEngine::Angle(position - previous, true));
        held.reset();
        co_yield nullptr;
        t += Delta(effect) * rate;
    }
    // The loop stops before it shows t = 1, so the exact final position and size are set here.
    if ((held = effect.lock())) {
        held->SetPosition(destination);
        held->SetSize(scale.Evaluate(1.0f));
        auto* body = held->effectBody();
        held.reset();
        if (body) {
            if (auto* sound = body->gameObject().getComponent<ContentSound>()) sound->Play("Hit");
            // The wait for this clip comes before onComplete, so the record is told only after the
            // hit has played.
            if (auto* animator = body->gameObject().getComponent<ContentAnimator>())
                if (auto hit = animator->PlayAndWait("Hit")) co_yield hit;
        }
    }
    // An effect that went before it arrived still hands its item over.
    if (record->onComplete) record->onComplete();
}

// Compares slots by identity. An expired entry locks to null and so matches no slot.
bool SlotHighlighterLogic::Highlighted::Holds(const Slot& slot) const {
    return std::any_of(slots.begin(), slots.end(), [&slot](const auto& held) { return held.lock().get() == &slot; });
}

platform::Routine SlotHighlighterLogic::Logic(std::shared_ptr<LiveContext> context, EffectCreator::Callbacks callbacks,
                                              std::weak_ptr<BoardEffect> effect) {
    const platform::Ref<SlotRenderer> renderer = BodyChildComponent<SlotRenderer>(effect);
    if (!renderer) co_return;
    const auto record = CastOne<SlotHighlighterLogicProvider::Callback>(callbacks);
    if (!record || !record->center) co_return;
    const auto board = record->center->field.lock();
    if (!board) co_return;
    const auto boardContext = board->fieldContext;
    // One list per board, made by the first highlight and shared by those that follow.
    auto highlighted = boardContext->GetArgument<Highlighted>();
    if (!highlighted) {
        highlighted = std::make_shared<Highlighted>();
        boardContext->SetArgument<Highlighted>(highlighted);
    }
    // Remembers which slots this run itself put on the shared list, since only those may be taken
    // off at the end. Listing a slot right after the test also means one named twice in the record
    // is taken once.
    std::vector<std::shared_ptr<Slot>> newSlots;
    for (const auto& slot : record->slots) {
        if (!slot || highlighted->Holds(*slot)) continue;
        newSlots.push_back(slot);
        highlighted->slots.push_back(slot);
    }
    // The shape covers all the record's slots, even those another run already holds. A slot at (4,
    // 3) around a center at (3, 3) becomes (1, 0).
    std::vector<int2> offsets;
    for (const auto& slot : record->slots)
        if (slot) offsets.push_back(slot->coordinate - record->center->coordinate);

    const ItemColorInfo color = record->color.IsKnown() ? record->color : record->center->GetCurrentColor();
    if (const auto palette = boardContext->Get<ItemColorPalette>())
        if (const auto held = effect.lock(); held && held->body())
            RepaintExtensions::Repaint(held->body()->gameObject(), palette->Get(color.ID));
    renderer->RebuildImmediate(offsets);
    const auto material = renderer->InstanceMaterial();
    platform::Color tint = platform::Color::white();
    HeldTicket ticket{MatchingPool::Get(boardContext) ? MatchingPool::Get(boardContext)->UseTicket(TicketName)
                                                      : nullptr};

    const float minScale = 0.01f, maxScale = 2.0f;
    float t = 0.0f;
    // The first picture is shown before any time is added. An effect that goes midway ends the
    // loop, and the clean-up below still runs.
    do {
        // The texture scale is the inverse of s, so the picture grows as t rises: s = 0.01 gives
        // 100 at the start, and s = 1.005 gives about 0.995 halfway. A minimum above zero keeps
        // the division finite.
        const float s = minScale + (maxScale - minScale) * t;
        material->setTextureScale("_MainTex", Vector2(1.0f / s, 1.0f / s));
        tint.a = EasingFunctions::OutCubic(1.0f - t);
        material->color = tint;
        co_yield nullptr;
        t += Delta(effect) / Duration;
    } while (t < 1.0f && effect.lock());

    ticket.Close();
    if (auto* shape = renderer.get()) shape->Clear();
    // Takes off what this run added, leaving other runs' slots listed, and sweeps out expired
    // entries whoever added them.
    std::erase_if(highlighted->slots, [&newSlots](const std::weak_ptr<Slot>& held) {
        const auto slot = held.lock();
        return !slot || std::find(newSlots.begin(), newSlots.end(), slot) != newSlots.end();
    });
}

platform::Routine ShardParticelsEffectLogic::Logic(std::shared_ptr<LiveContext> context,
                                                   EffectCreator::Callbacks callbacks,
                                                   std::weak_ptr<BoardEffect> effect) {
    auto* shards = BodyComponent<IShardParticles>(effect);
    if (!shards) co_return;
    const auto space = context ? context->GetArgument<Space>() : nullptr;
    // Unlike CastOne, this passes on every record of the kind, and all of them before Play starts.
    for (const auto& callback : callbacks)
        if (const auto record = std::dynamic_pointer_cast<ShardParticelsEffectLogicProvider::Callback>(callback))
            shards->Callback(*record);
    // The interface pointer cannot tell when its body has gone, so the same object is also held as
    // a component in a Ref, which is tested before each later use of shards.
    const platform::Ref<platform::Component> component = dynamic_cast<platform::Component*>(shards);
    shards->Play(space ? space->core.get() : nullptr);
    while (component && shards->IsPlaying()) co_yield nullptr;
    if (component) shards->Clear();
}

bool AnimationEffectBodyUtil::IsSuitable() const {
    // Only the first listed animator is asked; a "Start" clip on a later one does not count.
    const auto* first = suitables.empty() ? nullptr : suitables.front().get();
    return first && first->HasClip("Start");
}

IEffectLogicProvider* AnimationEffectBodyUtil::GetLogicProvider() const {
    // Made on the first call and shared by all bodies. EffectBody uses this address as its key, so
    // it has to stay the same from call to call.
    static AnimationEffectLogicProvider provider;
    return &provider;
}

void BoosterMixAnimationEffectBodyUtil::ChipMix(std::shared_ptr<void> mix) {
    // Stored before the event is raised, so listeners already find the new mix in place.
    chipMix_ = std::move(mix);
    OnChipMixAdded.raise();
}

IEffectLogicProvider* SoundEffectBodyUtil::GetLogicProvider() const {
    static SoundEffectLogicProvider provider;
    return &provider;
}

}  // namespace ombrix::gameplay::match3
