/*
 * Turns what happens on the match-three board into daily event progress and floating "+N" labels.
 * A field start attaches handlers to that field's events, and a win detaches them. Matches, single
 * destroyed contents and created power-ups all end in InstantiateEventInOut, which lets the
 * current event type count the amount and shows a label if it did. The match and destroy handlers
 * share _matchedContents so that a matched chip is not counted twice. Each label animates and
 * destroys itself.
 */
#include "features/live_events/daily_event/DailyEventGamePlayController.h"

#include <string>

#include "foundation/signals/GameSignals.h"
#include "match3/model/contents/SlotContent.h"
#include "match3/model/field/Field.h"
#include "match3/model/field/PuzzleSpace.h"
#include "match3/model/level/LevelEvents.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/ports/chips/PowerUpPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/rules/matching/Solution.h"
#include "platform/base/Log.h"
#include "platform/render/Renderers.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"

namespace ombrix::features::liveevents {

namespace {

namespace m3 = ombrix::gameplay::match3;

constexpr const char* NoHubMessage = "DailyEventGamePlayController || Field is null. Level events can not reachable.";
constexpr const char* PropellerKey = "propeller";

// The key of a definite chip colour, or empty.
std::string_view ColourKeyOf(const m3::ItemColorInfo& colour) {
    // Without a known colour the ID is not looked up; both callers take the empty key as nothing
    // to count.
    if (colour.type != m3::ItemColor::Known) return {};
    return DailyEventColorKey(colour.ID);
}

}  // namespace

// The two field signals stay subscribed across levels until onDestroy, while the board handlers
// are renewed with each field start that finds an event open. The lambdas capture this, so the
// subscriptions must not outlive the component.
void DailyEventMatch3GameplayController::Construct(
    std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<DailyEventManager> dailyEventManager,
    std::shared_ptr<DailyEventTypesPlaceHolder> dailyEventTypesPlaceHolder) {
    _signalBus = std::move(signalBus);
    _dailyEventManager = std::move(dailyEventManager);
    _types = std::move(dailyEventTypesPlaceHolder);
    _matchedContents.clear();
    fieldStart_ = _signalBus->Subscribe<signals::OmbSignalOnFieldGameplayStart>([this] { OnFieldStartSubEvents(); });
    fieldWin_ = _signalBus->Subscribe<signals::OmbSignalOnFieldWin>([this] { OnFieldWinUnsubEvents(); });
}

// The type check comes before the availability check so that a type change is handled even when no
// event is open for this level.
void DailyEventMatch3GameplayController::OnFieldStartSubEvents() {
    // An entry that ended at another hour than midnight leaves the old type's state behind.
    _dailyEventManager->CheckEventTypeChange();
    if (!_dailyEventManager->DailyEventController().IsEventAvailable()) return;
    // Current() is tested first, so CurrentField() is not asked without a puzzle space.
    const auto field = m3::PuzzleSpace::Current() ? m3::PuzzleSpace::CurrentField() : nullptr;
    if (!field || !field->events) {
        platform::Log::exception(NoHubMessage);
        return;
    }
    // Clears what an earlier start left attached. Two sets on the same field would count a match
    // of 3 as 6.
    DropBoardHandlers();
    _levelEvents = field->events;
    boardHandlers_ += _levelEvents->onMatchSoultion.Add(
        [this](m3::MatchThreeGameplaySolution& solution) { OnMatchSolution(solution); });
    boardHandlers_ +=
        _levelEvents->onSlotContentDestroyed.Add([this](m3::SlotContent& content) { OnSlotContentDestroyed(content); });
    boardHandlers_ +=
        _levelEvents->onEmitBomb.Add([this](m3::Chip& chip, m3::Slot& slot) { OnPowerUpCreated(chip, slot); });
    boardHandlers_ += _levelEvents->onCreateBombWithDiscoMerge.Add(
        [this](m3::Chip& chip, m3::Slot& slot) { OnPowerUpCreated(chip, slot); });
    // Subscribed per level, next to the field win signal from Construct; whichever win signal
    // arrives first detaches the board.
    gameWin_ = _signalBus->Subscribe<signals::IGameplayEvents::OnGameWin>([this] { OnFieldWinUnsubEvents(); });
}

void DailyEventMatch3GameplayController::OnFieldWinUnsubEvents() {
    if (!_dailyEventManager->DailyEventController().IsEventAvailable()) return;
    if (!_levelEvents) {
        platform::Log::exception(NoHubMessage);
        return;
    }
    DropBoardHandlers();
}

// Also runs on a field start with nothing attached yet, and from inside the OnGameWin callback,
// where it ends the very subscription that is calling it.
void DailyEventMatch3GameplayController::DropBoardHandlers() {
    boardHandlers_.clear();
    gameWin_.unsubscribe();
    _levelEvents.reset();
}

void DailyEventMatch3GameplayController::onDestroy() {
    DropBoardHandlers();
    fieldStart_.unsubscribe();
    fieldWin_.unsubscribe();
}

// Counts the whole match at once, which relies on the match being raised before its contents are
// destroyed. A match of 3 adds 3 here, and the three destroy events that follow add nothing.
void DailyEventMatch3GameplayController::OnMatchSolution(m3::MatchThreeGameplaySolution& solution) {
    // Remembered before the colour test, so contents of a match without a known colour are not
    // counted one by one later either.
    for (const auto& content : solution.contents)
        if (content) _matchedContents.insert(content.get());
    const std::string_view key = ColourKeyOf(solution.colorInfo);
    if (key.empty()) return;
    const auto centre = solution.GetCenteredSlot();
    // Without a centre slot the amount still counts in full; the label then appears at the origin.
    InstantiateEventInOut(key, centre ? centre->WorldPosition() : platform::Vector3{}, solution.count());
}

void DailyEventMatch3GameplayController::OnSlotContentDestroyed(m3::SlotContent& content) {
    // Erasing both tests and uses up the mark, so the set shrinks as matched contents are
    // destroyed.
    if (_matchedContents.erase(&content) != 0) return;
    const auto& kinds = content.kinds();
    // What gets past here was destroyed outside a match and counts as 1, provided it is coloured
    // and not layered.
    if (!kinds.colored || kinds.layered) return;
    const std::string_view key = ColourKeyOf(content.colorInfo());
    if (key.empty()) return;
    const platform::Vector2 at = content.position();
    InstantiateEventInOut(key, {at.x, at.y, 0.0f}, 1);
}

// Serves both ways a power-up is created, directly and by a disco merge; kinds other than
// JumpingBomb are ignored.
void DailyEventMatch3GameplayController::OnPowerUpCreated(m3::Chip& chip, m3::Slot& slot) {
    const auto* powerUp = chip.kinds().powerUp;
    if (!powerUp || powerUp->powerUpKind() != m3::PowerUpKind::JumpingBomb) return;
    InstantiateEventInOut(PropellerKey, slot.WorldPosition(), 1);
}

void DailyEventMatch3GameplayController::InstantiateEventInOut(std::string_view key, platform::Vector3 position,
                                                               int32_t amount) {
    const auto collected = _types->GetEventObjectAsString(key);
    const auto current = _dailyEventManager->DailyEventController().CurrentEventType();
    // This call does the counting, so it has to come before the label. A key with no event object,
    // no current type or a refused amount ends here without a label.
    if (!collected || !current || !current->TryIncreaseProgress(*collected, *_dailyEventManager, amount)) return;
    auto* scene = gameObject().scene();
    // The progress is already counted at this point; without a scene just the label is left out.
    if (!scene) return;
    platform::GameObject& made = LabelTemplate(*collected);
    made.getComponent<DailyEventGameplayInOut>()->GetText()->text = "+" + std::to_string(amount);
    made.transform().setPosition({position.x, position.y, 0.0f});
    // Text, position, sprite and parameters are set on the template first, because the clone reads
    // its position and parameters in awake.
    scene->instantiate(made, &gameObject()).setName(LabelName);
}

// One detached object is built on first use and cloned for each label. Sprite and parameters are
// written again on every call, since the type can differ from the last one.
platform::GameObject& DailyEventMatch3GameplayController::LabelTemplate(const DailyEventType& type) {
    if (!label_) {
        label_ = platform::GameObject::createDetached(LabelName);
        auto& view = label_->addComponent<DailyEventGameplayInOut>();
        view.sprite = &label_->addComponent<platform::SpriteRenderer>();
        view.text = &label_->addComponent<platform::TextMesh>();
    }
    auto& view = *label_->getComponent<DailyEventGameplayInOut>();
    view.parameters = parameters;
    view.sprite->sprite = platform::Sprite{type.GameplayInOutObject};
    return *label_;
}

// ---- The floating label ----

void DailyEventGameplayInOut::onCloned(const platform::CloneMap& map) {
    // The copied pointers still name the template's components; without the mapping, a label would
    // fade the template instead of itself.
    sprite = map.map(sprite);
    text = map.map(text);
}

// Runs the rise and both fades together over one duration. The callbacks hold a Ref and test it,
// since the tween manager may call them after the label is gone.
void DailyEventGameplayInOut::awake() {
    const platform::Ref<DailyEventGameplayInOut> self(this);
    const auto at = transform().position();
    const float duration = parameters.gameInOutDuration;
    const float fade = parameters.gameInOutFadeValue;
    const auto tween = [duration](platform::ValueTween<float>::Getter from, platform::ValueTween<float>::Setter set,
                                  float to) {
        return std::make_shared<platform::ValueTween<float>>(std::move(from), std::move(set), to, duration);
    };
    auto together = platform::TweenManager::main().sequence();
    // The id is what onDestroy uses to find and kill this sequence.
    together->setId(this);
    // Starts from the y read in awake: a label at 2 with an offset of 1.5 ends at 3.5. The setter
    // reads x afresh, so a sideways move made meanwhile is kept.
    together->join(tween([y = at.y] { return y; },
                         [self](const float& y) {
                             if (!self) return;
                             const auto now = self->transform().position();
                             self->transform().setPosition({now.x, y, 0.0f});
                         },
                         at.y + parameters.gameInOutOffSetY));
    together->join(tween([self] { return self && self->sprite ? self->sprite->color.a : 1.0f; },
                         [self](const float& alpha) {
                             if (self && self->sprite) self->sprite->color.a = alpha;
                         },
                         fade));
    together->join(tween([self] { return self && self->text ? self->text->color.a : 1.0f; },
                         [self](const float& alpha) {
                             if (self && self->text) self->text->color.a = alpha;
                         },
                         fade));
    // The joined tweens share one duration, so the label goes when the rise and both fades are
    // done.
    together->onComplete([self] {
        if (self) self->gameObject().destroy();
    });
}

// The sequence belongs to the global manager, not to the label, so a label destroyed early has to
// stop it here.
void DailyEventGameplayInOut::onDestroy() { platform::TweenManager::main().kill(this); }

}  // namespace ombrix::features::liveevents
