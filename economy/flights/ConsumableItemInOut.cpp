/*
 * Flies reward items into their on-screen counters, or lets them float up and fade, and reports
 * back through a callback. The default flight aims at a given target or the counter of its kind,
 * raises the start and finish events and prompts the counter; the successive flight sends several
 * icons to a fixed point and leaves those events and the counter alone. Successive flights park
 * their callback in pending_, which runs at a landing or when the item is destroyed, whichever
 * comes first. Routines keep a Ref to their item because it can be destroyed while they wait.
 * Kills hide the icons, play a burst and destroy the item a little later, which also releases a
 * parked callback.
 */
#include "economy/flights/ConsumableItemInOut.h"

#include <algorithm>
#include <string>
#include <utility>

#include "foundation/common/WaitFor.h"
#include "platform/routine/Waits.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"
#include "ui/tweens/UiTween.h"

namespace ombrix::economy::flights {

namespace {

using ombrix::utilities::common::WaitFor;
using platform::Ref;
using platform::Vector3;

// Positions are in pixels while the rise is given in units, hence the scaling; FlightTimeTo makes
// the opposite conversion.
Vector3 FlightRiseBy(Vector3 from) {
    return from + Vector3{0.0f, ConsumableItemInOut::kRiseUnits, 0.0f} * ConsumableItemInOut::kPixelsPerUnit;
}

// A killed tween counts as finished too, otherwise a routine waiting on it would never resume. The
// lambda shares ownership, so the tween outlives the caller's own pointer for as long as the wait
// exists.
std::shared_ptr<platform::WaitUntil> FlightFinished(const std::shared_ptr<platform::Tween>& tween) {
    return platform::waitUntil([tween]() { return tween->isComplete() || tween->isKilled(); });
}

// Without an ease the tween keeps its own default. The concrete tween type is returned so that
// callers can still chain on it.
template <class T>
std::shared_ptr<T> EasedFlight(std::shared_ptr<T> tween, const std::optional<platform::Ease>& ease) {
    if (ease) tween->setEase(*ease);
    return tween;
}

void SetFlightPartActive(const Ref<platform::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

}  // namespace

// The time is moveDuration divided by the distance, so a longer way gives a shorter time, held
// between the two limits. With moveDuration 6, minDuration 0.5 and maxDuration 2, a distance of 4
// gives 1.5, 2 gives 3 and is cut to 2, and 20 gives 0.3 and is raised to 0.5.
float ConsumableItemInOut::FlightTime(const InOutAnimationValues& values, float distanceUnits) {
    // Written as a negated comparison so that NaN takes this branch along with zero and negative
    // distances; it also keeps the division below away from zero.
    if (!(distanceUnits > 0.0f)) return values.maxDuration;
    const float d = values.moveDuration / distanceUnits;
    if (d < values.minDuration) return values.minDuration;
    if (d > values.maxDuration) return values.maxDuration;
    return d;
}

// Measures from the item's own transform, not from its icon, so it has to be called before the
// item starts to move. animationValues must be set.
float ConsumableItemInOut::FlightTimeTo(Vector3 destination) const {
    return FlightTime(*animationValues, Vector3::Distance(transform().position(), destination) / kPixelsPerUnit);
}

// A fresh clone still refers to the original's parts; mapping them makes it drive its own text,
// icon and particles. Subclasses with further references call this first and then map theirs.
void ConsumableItemInOut::onCloned(const platform::CloneMap& map) {
    inoutText = map.map(inoutText);
    inoutTexture = map.map(inoutTexture);
    particle = map.map(particle);
    uiParticle = map.map(uiParticle);
}

// The text is written here, so whatever AmountText reads has to be set before the item is enabled.
void ConsumableItemInOut::onEnable() {
    if (inoutText) inoutText->text = AmountText();
    PlaySound(kSpawnSound);
}

// Last chance for a successive flight's callback: an item destroyed before the landing that would
// have run it still delivers it here, before the base class tears down its part.
void ConsumableItemInOut::onDestroy() {
    RunPending();
    RoutineBehaviour::onDestroy();
}

void ConsumableItemInOut::PlaySound(const char* sound) const {
    if (services_.audio) services_.audio->PlayOneShot(kSoundBank, sound);
}

// An explicit target wins over the counter of the item's kind. With neither, the distance is zero
// and FlightTime answers with maxDuration, so the flight still takes its time and ends normally.
Vector3 ConsumableItemInOut::Destination(const Ref<platform::Transform>& target) const {
    if (target) return target->position();
    if (IInOutTarget* fallback = DefaultTarget()) return fallback->Target();
    // No counter in the scene: the item lands where it stands.
    return transform().position();
}

// Uses a copy, so that several icons landing close together can burst at once without restarting
// one another. The copy is a child of the item and goes when the item is destroyed, which is why
// the callers keep the item alive for a while after a landing.
void ConsumableItemInOut::BurstCopyAt(Vector3 position) {
    if (!uiParticle || !gameObject().scene()) return;
    uiParticle->transform().setPosition(position);
    platform::GameObject& copy = gameObject().scene()->instantiate(uiParticle->gameObject(), &gameObject());
    copy.setActive(true);
    copy.transform().setPosition(position);
    if (auto* burst = copy.getComponent<platform::UIParticle>()) burst->Play();
}

// Plays the given burst in place, without a copy, so a second call moves and restarts the same
// one. uiParticle is moved along even when there is no burst to play.
void ConsumableItemInOut::BurstAt(const Ref<platform::UIParticle>& burst, Vector3 position) {
    if (uiParticle) uiParticle->transform().setPosition(position);
    if (!burst) return;
    burst->transform().setPosition(position);
    burst->Play();
}

// Finds the first image that will be visible once the item is activated, or null if there is none.
platform::Image* ConsumableItemInOut::FirstShownImage() const {
    // The item itself is still hidden here: what counts is whether the parts below it are.
    for (platform::Image* image : gameObject().getComponentsInChildren<platform::Image>(true)) {
        bool shown = true;
        // Climbs from the image towards the item and stops below it; one inactive parent on the
        // way is enough to rule the image out.
        for (const platform::Transform* at = &image->transform(); shown && at && at != &transform(); at = at->parent())
            shown = at->gameObject().activeSelf();
        if (shown) return image;
    }
    return nullptr;
}

void ConsumableItemInOut::SetTextAlpha(float alpha) {
    if (!inoutText) return;
    platform::Color color = inoutText->color();
    color.a = alpha;
    inoutText->setColor(color);
}

// The text must exist, as it is dereferenced here; both callers check it first. risen runs once,
// after fade-in and rise are over.
void ConsumableItemInOut::AmountTextRise(Callback risen) {
    // The fade-in, then the rise of the whole item with the text's fade-out, as one time line:
    // the rise starts from wherever the item stands when the fade-in ends.
    auto text = platform::TweenManager::main().sequence();
    text->append(ombrix::ui::tweens::FadeTo(*inoutText, 1.0f, kTextFadeInSeconds));
    Ref<ConsumableItemInOut> self = this;
    // The end value passed in is a placeholder: the interpolation ignores it and works out the end
    // from the start position. Getter and setter go through the Ref, so a destroyed item is simply
    // no longer moved.
    text->append(std::make_shared<ombrix::ui::tweens::UiTween<Vector3>>(
        [self]() { return self ? self->transform().position() : Vector3{}; },
        [self](const Vector3& at) {
            if (self) self->transform().setPosition(at);
        },
        Vector3{}, kTextRiseSeconds,
        [](const Vector3& from, const Vector3&, float t) { return platform::tweenLerp(from, FlightRiseBy(from), t); }));
    // Joined to the rise, not appended, so the text fades while the item climbs.
    text->join(ombrix::ui::tweens::FadeTo(*inoutText, 0.0f, kTextRiseSeconds));
    text->onComplete(std::move(risen));
}

// Replaces a callback held earlier without running it.
void ConsumableItemInOut::HoldPending(Callback callback) { pending_ = std::move(callback); }

// The callback is taken out and the member cleared before the call. If the callback destroys the
// item or leads back here, nothing is left to run, so it fires at most once.
void ConsumableItemInOut::RunPending() {
    Callback callback = std::move(pending_);
    pending_ = nullptr;
    if (callback) callback();
}

// Does nothing on an inactive item. Pass clearMoving when the moving flag should stay up until the
// item goes; pass false when the caller has already cleared it.
void ConsumableItemInOut::StartDelayedDestroy(bool clearMoving) {
    if (gameObject().activeInHierarchy()) StartCoroutine(DelayedDestroy(this, clearMoving));
}

platform::Routine ConsumableItemInOut::DelayedDestroy(Ref<ConsumableItemInOut> self, bool clearMoving) {
    const auto wait = WaitFor::Seconds(kDestroyDelaySeconds);
    co_yield wait;
    if (!self) co_return;
    self->gameObject().destroy();
    if (clearMoving) self->SetIsMoving(false);
}

// The item outlives the call by kKillDestroySeconds so that its burst can be seen. The same
// fallback destroys it at once if the routine cannot be started.
void ConsumableItemInOut::StartKill(Vector3 burstAt, bool copyBurst) {
    if (copyBurst)
        BurstCopyAt(burstAt);
    else
        BurstAt(particle, burstAt);
    // An item that never showed has no routines to wait on: it goes at once.
    if (!gameObject().activeInHierarchy() || !StartCoroutine(KillRoutine(this))) gameObject().destroy();
}

platform::Routine ConsumableItemInOut::KillRoutine(Ref<ConsumableItemInOut> self) {
    const auto wait = WaitFor::Seconds(kKillDestroySeconds);
    co_yield wait;
    if (self) self->gameObject().destroy();
}

// Plays on the spot with no counter involved: image and text fade in, then the item rises while
// both fade out. The callback runs at the end of the rise, just before the item is destroyed.
platform::Routine ConsumableItemInOut::PlayFloatAnimation(Callback callback) {
    Ref<ConsumableItemInOut> self = this;
    Ref<platform::Image> image = FirstShownImage();
    // Text and image are made transparent before activation, otherwise they would flash at full
    // strength before the fade-in starts. The image's colour is also reset to white, dropping any
    // tint.
    SetTextAlpha(0.0f);
    if (image) image->setColor({1.0f, 1.0f, 1.0f, 0.0f});
    gameObject().setActive(true);
    const float fade = animationValues->floatFadeDuration;

    auto in = platform::TweenManager::main().sequence();
    if (image) in->join(ombrix::ui::tweens::FadeTo(*image, 0.9f, fade));
    if (inoutText) in->join(ombrix::ui::tweens::FadeTo(*inoutText, 1.0f, fade));
    const auto faded = FlightFinished(in);
    co_yield faded;
    if (!self) co_return;

    auto out = platform::TweenManager::main().sequence();
    out->join(ombrix::ui::tweens::WorldMove(transform(), FlightRiseBy(transform().position()),
                                            animationValues->floatMoveDuration));
    if (image) out->join(ombrix::ui::tweens::FadeTo(*image, 0.0f, fade));
    if (inoutText) out->join(ombrix::ui::tweens::FadeTo(*inoutText, 0.0f, fade));
    out->onComplete([self, callback]() {
        if (!self) return;
        if (callback) callback();
        self->gameObject().destroy();
    });
    co_yield nullptr;
}

// ---- coins ----

void CurrencyInOut::onCloned(const platform::CloneMap& map) {
    ConsumableItemInOut::onCloned(map);
    for (auto& image : coinImages) image = map.map(image);
}

IInOutTarget* CurrencyInOut::DefaultTarget() const {
    return services_.holder ? services_.holder->currencyInOutTarget.get() : nullptr;
}

// Sends the coin icons off one by one to the same destination. The callback runs at the first
// landing, while sound, finish event and counter reaction come with each icon.
platform::Routine CurrencyInOut::PlayDefaultAnimation(Callback callback, Ref<platform::Transform> target) {
    Ref<CurrencyInOut> self = this;
    // Joins the tween manager only when it plays, after the amount text's rise: the manager
    // steps in that order, so the rise never carries an icon already in the air.
    auto sequence = std::make_shared<platform::Sequence>();
    sequence->pause();
    if (inoutText) inoutText->gameObject().setActive(false);
    const Vector3 destination = Destination(target);
    gameObject().setActive(true);
    OnInOutMoveStart.event.raise();
    if (inoutText) inoutText->gameObject().setActive(true);
    StartCoroutine(Turning(self));
    // Shared by the landings of this flight, so that only the first one reports to the caller.
    auto landed = std::make_shared<bool>(false);
    const float time = FlightTimeTo(destination);
    SetIsMoving(true);
    for (size_t i = 0; i < coinImages.size(); ++i) {
        if (!coinImages[i]) continue;
        auto move = EasedFlight(ombrix::ui::tweens::WorldMove(coinImages[i]->transform(), destination, time),
                                animationValues->moveType);
        move->onComplete([self, i, landed, callback]() {
            if (self) self->Land(i, landed, callback, false);
        });
        sequence->insert(0.0f, move);
        // Pushes back what is already in the sequence, so the icons leave in reverse order. With
        // three icons and an interval of 0.1, icon 0 ends up starting at 0.3, icon 1 at 0.2 and
        // icon 2 at 0.1. Empty slots are skipped and cost no interval.
        sequence->prependInterval(animationValues->moveAnimationInterval);
    }
    CoinAmountTextFadeOut(self, nullptr);
    platform::TweenManager::main().add(sequence);
    sequence->play();
    const auto flown = FlightFinished(sequence);
    co_yield flown;
    // The moving flag stays up until the delayed destroy, unlike the other items, which clear it
    // at landing.
    if (self) self->StartDelayedDestroy(true);
}

// Common landing step of both coin flights. The successive one has parked its callback, so it goes
// through RunPending and passes none here; it also leaves the events and the counter untouched.
void CurrencyInOut::Land(size_t icon, const std::shared_ptr<bool>& landed, const Callback& callback, bool successive) {
    if (!*landed) {
        *landed = true;
        if (successive)
            RunPending();
        else if (callback)
            callback();
    }
    // An icon that is gone, or an index out of range, lands at the item's own position instead.
    const Ref<platform::Image> image = icon < coinImages.size() ? coinImages[icon] : nullptr;
    const Vector3 at = image ? image->transform().position() : transform().position();
    if (particle) BurstCopyAt(at);
    PlaySound(kLandingSound);
    if (!successive) {
        OnInOutMoveFinish.event.raise();
        if (IInOutTarget* counter = DefaultTarget()) counter->InOutActions();
    }
    // Hidden only after its position was used for the burst.
    if (image) image->gameObject().setActive(false);
}

// Shows the same frame on all icons and loops until the item is gone. A turn of 0.8 seconds over 8
// frames changes the sprite every 0.1 seconds. Without frames it stops before the division and the
// modulo by zero.
platform::Routine CurrencyInOut::Turning(Ref<CurrencyInOut> self) {
    if (!self || self->mainImgAnimationFrames.empty()) co_return;
    const float frameTime = self->coinTurnAnimationDuration / static_cast<float>(self->mainImgAnimationFrames.size());
    for (size_t frame = 0;; frame = (frame + 1) % self->mainImgAnimationFrames.size()) {
        for (auto& image : self->coinImages)
            if (image) image->sprite = self->mainImgAnimationFrames[frame];
        const auto wait = WaitFor::Seconds(frameTime);
        co_yield wait;
        if (!self) co_return;
    }
}

// The counter's CompleteActions belongs to the end of the text's rise, not to a landing. Without a
// text this returns early and neither the counter nor the callback is called from here.
void CurrencyInOut::CoinAmountTextFadeOut(Ref<CurrencyInOut> self, Callback callback) {
    if (!self || !self->inoutText) return;
    self->AmountTextRise([self, callback]() {
        if (!self) return;
        if (IInOutTarget* counter = self->DefaultTarget()) counter->CompleteActions();
        if (callback) callback();
        if (self->inoutText) self->inoutText->gameObject().destroy();
    });
}

// Completes the counter here because the text's rise, which normally does so, may be cut short by
// the kill.
void CurrencyInOut::KillInOut() {
    SetIsMoving(false);
    if (IInOutTarget* counter = DefaultTarget()) counter->CompleteActions();
    for (auto& image : coinImages)
        if (image) image->gameObject().setActive(false);
    StartKill(transform().position(), true);
}

// The count is not used: one flight starts per coin icon. The callback is held and runs at the
// first landing, or at destruction if nothing has landed by then.
platform::Routine CurrencyInOut::PlaySuccessiveAnimation(Callback callback, int64_t, Vector3 target) {
    Ref<CurrencyInOut> self = this;
    gameObject().setActive(true);
    SetFlightPartActive(inoutTexture, false);
    if (inoutText) inoutText->gameObject().setActive(false);
    for (auto& image : coinImages) {
        if (!image) continue;
        image->gameObject().setActive(false);
        // Back to the item's own position, so that the icons all start from the same point.
        image->transform().setLocalPosition(Vector3{});
    }
    HoldPending(std::move(callback));
    auto landed = std::make_shared<bool>(false);
    StartCoroutine(Turning(self));
    for (size_t i = 0; i < coinImages.size(); ++i) {
        // The item may have been destroyed during the pause at the end of the previous round.
        if (!self) co_return;
        if (const auto image = coinImages[i]) {
            image->gameObject().setActive(true);
            auto move = EasedFlight(
                ombrix::ui::tweens::WorldMove(image->transform(), target, animationValues->successiveMoveDuration),
                animationValues->successiveMoveType);
            move->onComplete([self, i, landed]() {
                if (self) self->Land(i, landed, nullptr, true);
            });
            ombrix::ui::tweens::Play(move);
        }
        const auto pause = WaitFor::Seconds(animationValues->inoutIntervalTime);
        co_yield pause;
    }
    if (!self) co_return;
    if (particle) {
        // Leaves the last burst time to play, since the burst copies are children of the item and
        // vanish with it.
        const auto settle = WaitFor::Seconds(particle->duration);
        co_yield settle;
    }
    if (self) self->gameObject().destroy();
}

// ---- stars ----

IInOutTarget* MetaCurrencyInOut::DefaultTarget() const {
    return services_.holder ? services_.holder->metaCurrencyInOutTarget.get() : nullptr;
}

// The icon pops up, rests and then spins while flying, so the flight proper starts 0.4 seconds in:
// 0.2 for the scale and 0.2 of rest. Only the icon travels; the item itself does no more than rise
// with the amount text.
platform::Routine MetaCurrencyInOut::PlayDefaultAnimation(Callback callback, Ref<platform::Transform> target) {
    Ref<MetaCurrencyInOut> self = this;
    const Vector3 destination = Destination(target);
    Ref<platform::Transform> icon = inoutTexture ? &inoutTexture->transform() : nullptr;
    if (icon) icon->setLocalScale(Vector3{});
    gameObject().setActive(true);
    OnInOutMoveStart.event.raise();
    const float time = FlightTimeTo(destination);
    StarAmountTextFadeOut(self);
    SetIsMoving(true);
    auto sequence = platform::TweenManager::main().sequence();
    if (icon) {
        sequence->append(ombrix::ui::tweens::Scale(*icon, Vector3::one(), 0.2f));
        sequence->appendInterval(0.2f);
        sequence->append(ombrix::ui::tweens::Rotate(*icon, {0.0f, 0.0f, animationValues->rotationAngle},
                                                    animationValues->rotateDuration));
        // Joined to the rotation, so spin and flight begin together; the sequence ends with the
        // longer of the two.
        sequence->join(EasedFlight(ombrix::ui::tweens::WorldMove(*icon, destination, time), animationValues->moveType));
    }
    const auto flown = FlightFinished(sequence);
    co_yield flown;
    if (!self) co_return;
    if (particle) BurstAt(particle, destination);
    PlaySound(kLandingSound);
    SetFlightPartActive(inoutTexture, false);
    if (inoutText) inoutText->gameObject().setActive(false);
    if (callback) callback();
    // The callback is foreign code and may have destroyed the item.
    if (!self) co_return;
    OnInOutMoveFinish.event.raise();
    if (IInOutTarget* counter = DefaultTarget()) counter->InOutActions();
    SetIsMoving(false);
    // The moving flag is already down, so the delayed destroy has nothing to clear.
    StartDelayedDestroy(false);
}

// Only the text is removed at the end; in contrast to the coins, no counter is told.
void MetaCurrencyInOut::StarAmountTextFadeOut(Ref<MetaCurrencyInOut> self) {
    if (!self || !self->inoutText) return;
    self->inoutText->gameObject().setActive(true);
    self->AmountTextRise([self]() {
        if (self && self->inoutText) self->inoutText->gameObject().destroy();
    });
}

// Flies one clone of the icon per unit of count and runs the callback when the whole sequence has
// ended, not at the first landing. A count of zero or less makes no clones.
platform::Routine MetaCurrencyInOut::PlaySuccessiveAnimation(Callback callback, int64_t count, Vector3 target) {
    Ref<MetaCurrencyInOut> self = this;
    gameObject().setActive(true);
    SetFlightPartActive(inoutTexture, false);
    if (inoutText) inoutText->gameObject().setActive(false);
    HoldPending(std::move(callback));
    auto sequence = platform::TweenManager::main().sequence();
    // Held back while it is being built, because each further clone shifts the ones already
    // inserted.
    sequence->pause();
    for (int64_t i = 0; inoutTexture && i < count; ++i) {
        platform::GameObject& clone = gameObject().scene()->instantiate(*inoutTexture, &gameObject());
        clone.transform().setPosition(inoutTexture->transform().position());
        // The icon was hidden above and its clones start out the same way, so they have to be
        // switched on.
        clone.setActive(true);
        Ref<platform::GameObject> cloneRef = &clone;
        auto move = EasedFlight(
            ombrix::ui::tweens::WorldMove(clone.transform(), target, animationValues->successiveMoveDuration),
            animationValues->successiveMoveType);
        move->onComplete([self, cloneRef]() {
            if (!self || !cloneRef) return;
            if (self->particle) self->BurstCopyAt(cloneRef->transform().position());
            self->PlaySound(kLandingSound);
            cloneRef->setActive(false);
        });
        sequence->insert(0.0f, move);
        // As with the coins, the clone made first leaves last: with 3 clones and an interval of
        // 0.2 the starts are 0.6, 0.4 and 0.2.
        sequence->prependInterval(animationValues->inoutIntervalTime);
    }
    sequence->play();
    const auto flown = FlightFinished(sequence);
    co_yield flown;
    if (!self) co_return;
    RunPending();
    if (particle) {
        const auto settle = WaitFor::Seconds(particle->duration);
        co_yield settle;
    }
    if (self) self->gameObject().destroy();
}

// In the default flight the icon moves away from the item, so the burst goes where the icon is now
// and falls back to the item without one.
void MetaCurrencyInOut::KillInOut() {
    SetIsMoving(false);
    const Vector3 at = inoutTexture ? inoutTexture->transform().position() : transform().position();
    SetFlightPartActive(inoutTexture, false);
    StartKill(at, false);
}

// ---- single icons ----

IInOutTarget* SingleIconInOut::DefaultTarget() const {
    if (kind() == InOutKind::Boosters || kind() == InOutKind::UnlimitedBoosters) return services_.boosterTarget.get();
    return services_.holder ? services_.holder->energyInOutTarget.get() : nullptr;
}

// For an unlimited grant the amount is a length of time, so it is shown as a duration.
std::string SingleIconInOut::AmountText() const {
    return Unlimited() ? "+" + RewardDurationText(amount) : ConsumableItemInOut::AmountText();
}

const char* SingleIconInOut::LandingSound() const {
    return kind() == InOutKind::Boosters || kind() == InOutKind::UnlimitedBoosters ? "boosterSound" : "lifeSound";
}

// An unlimited grant flies as a single icon, since its count is not a number of pieces: 3 gives 3
// clones for a limited kind and 1 for an unlimited one. Zero or less gives none.
int64_t SingleIconInOut::SuccessiveClones(int64_t count) const {
    if (count <= 0) return 0;
    return Unlimited() ? 1 : count;
}

// Moves the whole item, not just an icon inside it. The order at landing depends on the kind, so
// listeners of the finish event see the callback's effects already applied only for Lives.
platform::Routine SingleIconInOut::PlayDefaultAnimation(Callback callback, Ref<platform::Transform> target) {
    Ref<SingleIconInOut> self = this;
    const Vector3 destination = Destination(target);
    gameObject().setActive(true);
    OnInOutMoveStart.event.raise();
    const float time = FlightTimeTo(destination);
    // Limited boosters fly without raising the moving flag.
    if (kind() != InOutKind::Boosters) SetIsMoving(true);
    auto move = ombrix::ui::tweens::Play(
        EasedFlight(ombrix::ui::tweens::WorldMove(transform(), destination, time), animationValues->moveType));
    const auto flown = FlightFinished(move);
    co_yield flown;
    if (!self) co_return;
    if (particle) BurstAt(particle, destination);
    PlaySound(LandingSound());
    SetFlightPartActive(inoutTexture, false);
    if (inoutText) inoutText->gameObject().setActive(false);
    IInOutTarget* counter = DefaultTarget();
    // Lives run the callback before the event and the counter's reaction, the other kinds after
    // them. In both branches the item is checked again, as the callback may have destroyed it.
    if (kind() == InOutKind::Lives) {
        if (callback) callback();
        if (!self) co_return;
        OnInOutMoveFinish.event.raise();
        if (counter) counter->InOutActions();
    } else {
        OnInOutMoveFinish.event.raise();
        if (counter) counter->InOutActions();
        if (callback) callback();
        if (!self) co_return;
    }
    SetIsMoving(false);
    StartDelayedDestroy(false);
}

// The clones are all made up front, still hidden, and then released one at a time. The callback
// waits for the last of them to land.
platform::Routine SingleIconInOut::PlaySuccessiveAnimation(Callback callback, int64_t count, Vector3 target) {
    Ref<SingleIconInOut> self = this;
    gameObject().setActive(true);
    SetFlightPartActive(inoutTexture, false);
    if (inoutText) inoutText->gameObject().setActive(false);
    const int64_t clones = inoutTexture ? SuccessiveClones(count) : 0;
    std::vector<Ref<platform::GameObject>> made;
    for (int64_t i = 0; i < clones; ++i) {
        platform::GameObject& clone = gameObject().scene()->instantiate(*inoutTexture, &gameObject());
        clone.transform().setPosition(transform().position());
        made.emplace_back(&clone);
    }
    // Held only if a clone will fly. With none, the callback is not run and the item is not
    // destroyed here.
    if (clones > 0) HoldPending(std::move(callback));
    const bool lifeTimed = kind() == InOutKind::UnlimitedLives;
    for (size_t i = 0; i < made.size(); ++i) {
        if (!self) co_return;
        const Ref<platform::GameObject> clone = made[i];
        if (clone) {
            clone->setActive(true);
            const bool last = i + 1 == made.size();
            auto move = EasedFlight(
                ombrix::ui::tweens::WorldMove(clone->transform(), target, animationValues->successiveMoveDuration),
                animationValues->successiveMoveType);
            move->onComplete([self, clone, last]() {
                if (!self) return;
                // Runs before the clone is hidden. Should the item be destroyed while this clone
                // is still in the air, onDestroy runs the callback instead.
                if (last) self->RunPending();
                if (clone) clone->setActive(false);
            });
            ombrix::ui::tweens::Play(move);
        }
        co_yield nullptr;
        const auto pause = WaitFor::Seconds(lifeTimed ? animationValues->inoutIntervalTime : kClonePauseSeconds);
        co_yield pause;
    }
    // Unlimited lives stay, hidden, until their controller kills them or the scene ends.
    if (self && clones > 0 && !lifeTimed) self->gameObject().destroy();
}

// The item itself is what flies in the default flight, so its own position is the right place for
// the burst.
void SingleIconInOut::KillInOut() {
    SetIsMoving(false);
    SetFlightPartActive(inoutTexture, false);
    StartKill(transform().position(), false);
}

}  // namespace ombrix::economy::flights
