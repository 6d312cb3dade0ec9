/*
 * Carries the steps the flight styles share: start-up, grouping a grant into kinds, making items,
 * crediting shares and ending a flight, plus the fades of the dimming background. A start replaces
 * the controller's per-flight state and wraps the caller's end action; the kinds then supply the
 * items to fly and the shares to credit. Landing and kill meet in a share's flag, and end action
 * and kill meet in the hold, so whichever comes first does the work and the other finds it done.
 * The base start must therefore run before a style registers shares.
 */
#include "economy/flights/InOutController.h"

#include <utility>

#include "economy/flights/ChestInOutController.h"
#include "economy/flights/InOutHaptics.h"
#include "foundation/data/Transaction.h"
#include "foundation/signals/GameSignals.h"
#include "platform/base/Log.h"
#include "platform/canvas/UICanvas.h"
#include "platform/routine/Waits.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"
#include "ui/tweens/UiTween.h"

namespace ombrix::economy::flights {

namespace {
using platform::Ref;
}  // namespace

InOutFlightHold::InOutFlightHold(std::shared_ptr<InOutControllerReferences> references)
    : references_(std::move(references)) {
    if (references_) ++references_->activeFlights_;
}

// Both the end action and a kill may call this, and only the first call counts. With two flights
// in the air the count is 2; a kill brings it to 1, and that flight's end action, should it still
// run, leaves it at 1 for the other. Dropping a hold without this call leaves the count as it is.
void InOutFlightHold::Release() {
    if (released_) return;
    released_ = true;
    if (references_ && references_->activeFlights_ > 0) --references_->activeFlights_;
}

// The returned function keeps a bare pointer to the scene, so the scene must outlive it, and its
// own copy of the services.
InOutInstantiator MakeInOutInstantiator(platform::Scene& scene, InOutItemServices services) {
    platform::Scene* target = &scene;
    return [target, services](const platform::GameObject& original, platform::GameObject* parent) {
        platform::GameObject& clone = target->instantiate(original, parent);
        for (auto* item : clone.getComponentsInChildren<ConsumableItemInOut>(true)) item->Construct(services);
        for (auto* hook : clone.getComponentsInChildren<InOutUIHapticHook>(true)) hook->Construct(services.haptics);
        for (auto* chest : clone.getComponentsInChildren<ChestAnimationEventTriggering>(true))
            chest->Construct(services.audio);
        return &clone;
    };
}

void InOutController::StartInoutSequence(const data::ConsumableData&, platform::Vector3, EndAction& onEnded,
                                         std::shared_ptr<InOutControllerReferences> references, const std::string&,
                                         int layerOrder) {
    _inOutControllerReferences = references;
    LayerOrder = layerOrder;
    CoroutineRunner = references ? references->CoroutineRunner : nullptr;
    // A fresh state, not a reset one: an earlier flight on this shared controller may still hold
    // the old state and needs its own killed flag and shares. From here on EndCurrentFlight
    // reaches only the new flight.
    flight_ = std::make_shared<FlightState>();
    flight_->hold = std::make_shared<InOutFlightHold>(references);
    EndAction callers = std::move(onEnded);
    // The lambda owns its hold, so it gives back the right flight's place even after flight_ has
    // been replaced. The caller's action runs before the release, so unless a kill came first, it
    // still sees its own flight as active.
    onEnded = [callers, hold = flight_->hold]() {
        if (callers) callers();
        hold->Release();
    };
}

void InOutController::ActivateButtons() {
    if (_inOutControllerReferences && _inOutControllerReferences->SignalBus)
        _inOutControllerReferences->SignalBus->TryFire(signals::IButtonActivateEvents::MapButtonActivate{});
}

void InOutController::DeactivateButtons() {
    if (_inOutControllerReferences && _inOutControllerReferences->SignalBus)
        _inOutControllerReferences->SignalBus->TryFire(signals::IButtonActivateEvents::MapButtonDeactivate{});
}

// Only groups; it neither credits nor registers anything. The caller has to credit `unflown` and
// put the shares into the flight's state, or a kill will not find them. Without a lookup every
// item ends up in `unflown`.
std::vector<InOutController::FlightKind> InOutController::KindsOf(const data::ConsumableData& data, bool,
                                                                  data::ConsumableData& unflown) const {
    std::vector<FlightKind> kinds;
    for (const auto& item : data.ConsumableItems) {
        const VisualRef visual = _consumableDataItemHelper ? _consumableDataItemHelper->Find(item->name()) : nullptr;
        if (!visual) {
            platform::Log::error("InOutController | No visual for the consumable " + item->name() +
                                 "; its share is shown at once.");
            unflown.ConsumableItems.push_back(std::make_shared<data::ConsumableItem>(item->name(), item->amount()));
            continue;
        }
        // Good only within this pass: the push_back further down may move the vector's storage.
        FlightKind* same = nullptr;
        for (auto& kind : kinds)
            if (kind.visual == visual) same = &kind;
        if (same) {
            // Two items of one visual with amounts 3 and 2 become one kind of amount 5, while its
            // share keeps both entries, 3 and 2, under their own names.
            same->amount += item->amount();
            same->share->bundle->ConsumableItems.push_back(
                std::make_shared<data::ConsumableItem>(item->name(), item->amount()));
            continue;
        }
        FlightKind kind{visual, item->amount(), std::make_shared<Share>()};
        kind.share->bundle = std::make_shared<data::ConsumableData>();
        // The share names the item as the bundle does; the lookup's first name of the visual
        // would credit another item when two names share one visual.
        kind.share->bundle->ConsumableItems.push_back(
            std::make_shared<data::ConsumableItem>(item->name(), item->amount()));
        kinds.push_back(std::move(kind));
    }
    return kinds;
}

platform::GameObject* InOutController::ItemParent() const {
    if (!_inOutControllerReferences || !_inOutControllerReferences->InOutReferenceHolder) return nullptr;
    return &_inOutControllerReferences->InOutReferenceHolder->gameObject();
}

Ref<ConsumableItemInOut> InOutController::CreateItem(const FlightKind& kind, platform::GameObject* parent,
                                                     platform::Vector3 place, bool copyTiming) {
    // The Instantiator is tested as well because calling an empty std::function throws.
    if (!kind.visual || !kind.visual->inOutObject || !_inOutControllerReferences ||
        !_inOutControllerReferences->Instantiator)
        return nullptr;
    platform::GameObject* object = _inOutControllerReferences->Instantiator(*kind.visual->inOutObject, parent);
    if (!object) return nullptr;
    object->setActive(false);
    // Laid out once first: a clone's first layout would otherwise put it back on its anchors.
    platform::CanvasSystem::RefreshPlacement(*object);
    object->transform().setPosition(place);
    if (auto* canvas = object->getComponent<platform::UICanvas>()) {
        canvas->overrideSorting = true;
        canvas->sortingOrder = LayerOrder;
    }
    auto* item = object->getComponent<ConsumableItemInOut>();
    if (!item) {
        platform::Log::error("InOutController | The template " + kind.visual->inOutObject->name() +
                             " has no flying item.");
        object->destroy();
        return nullptr;
    }
    item->amount = kind.amount;
    // Without `copyTiming`, or when the visual carries no timing, the item keeps the timing of its
    // template.
    if (copyTiming && kind.visual->animationValues) item->animationValues = kind.visual->animationValues;
    // The item is handed back inactive, so showing it is left to the flight. It stays in this list
    // until RemoveInOutElement takes it out.
    ConsumableItemInOuts.emplace_back(item);
    return item;
}

// Pass a Ref held outside the list: erase_if shifts the kept elements while it compares, so a
// reference into the list could change halfway. An item that is not in the list changes nothing.
void InOutController::RemoveInOutElement(const Ref<ConsumableItemInOut>& item) {
    std::erase_if(ConsumableItemInOuts, [&item](const Ref<ConsumableItemInOut>& kept) { return kept == item; });
}

void InOutController::UpdateUIData(const data::ConsumableData& bundle,
                                   const std::shared_ptr<ui::timers::UIPlayerData>& copy) {
    if (!copy || !copy->playerData || !copy->playerData->consumableData()) return;
    data::Transaction<data::ConsumableData> transaction(*copy->playerData->consumableData());
    if (!transaction.AddThenCommit(bundle))
        platform::Log::info(data::transactionFailedLine("InOutController", "UpdateUIData"));
}

void InOutController::ApplyShare(Share& share) const {
    if (share.applied) return;
    // Set before the update, so a landing and a kill cannot both credit the share. It also means
    // that a commit that fails is logged and not tried again.
    share.applied = true;
    if (_inOutControllerReferences && share.bundle)
        UpdateUIData(*share.bundle, _inOutControllerReferences->UIPlayerData);
}

// Calling it twice does no harm, as applied shares and a released hold are skipped. If coins have
// landed and stars have not, a kill with `creditUnlanded` adds only the stars.
void InOutController::EndCurrentFlight(bool creditUnlanded) {
    if (!flight_) return;
    flight_->killed = true;
    if (creditUnlanded)
        for (const auto& share : flight_->shares) ApplyShare(*share);
    if (flight_->hold) flight_->hold->Release();
}

// Credits the whole grant past the shares' flags, so call it before any part of the grant has been
// credited. The hold is let go only through `onEnded`, which must be the action the base start has
// extended.
void InOutController::EndWithoutFlying(const data::ConsumableData& data, const EndAction& onEnded) {
    platform::Log::error("InOutController | No routine runner: the grant is shown without a flight.");
    if (flight_) flight_->killed = true;
    UpdateUIData(data, _inOutControllerReferences ? _inOutControllerReferences->UIPlayerData : nullptr);
    if (onEnded) onEnded();
}

// ---- background ----

void InOutBackgroundController::onCloned(const platform::CloneMap& map) {
    // Points the clone's fields at its own children; otherwise its fades and listeners would act
    // on the original's.
    backgroundButton = map.map(backgroundButton);
    backgroundImage = map.map(backgroundImage);
    actionText = map.map(actionText);
}

void InOutBackgroundController::onEnable() {
    SetActionTextObject(false);
    BackgroundImageFadeIn();
}

void InOutBackgroundController::BackgroundImageFadeIn() { StartCoroutine(BackgroundImageFadeInCor()); }

platform::Routine InOutBackgroundController::BackgroundImageFadeInCor() {
    if (!backgroundImage) co_return;
    platform::Color color = backgroundImage->color();
    color.a = 0.0f;
    backgroundImage->setColor(color);
    auto fade = ombrix::ui::tweens::Play(ombrix::ui::tweens::FadeTo(*backgroundImage, opacity, fadeInDuration));
    // A killed tween may never complete, so waiting for completion alone could leave the routine
    // hanging.
    const auto faded = platform::waitUntil([fade]() { return fade->isComplete() || fade->isKilled(); });
    co_yield faded;
}

platform::Routine InOutBackgroundController::BackgroundImageFadeOut() {
    // The text's shrinking is not waited for. With the default fade of 1 second it is over well
    // before the routine ends, but a fadeOutDuration below 0.3, or a missing image, ends the
    // routine while the text still shrinks.
    if (actionText)
        ombrix::ui::tweens::Play(ombrix::ui::tweens::Scale(actionText->transform(), platform::Vector3{}, 0.3f));
    if (!backgroundImage) co_return;
    auto fade = ombrix::ui::tweens::Play(ombrix::ui::tweens::FadeTo(*backgroundImage, 0.0f, fadeOutDuration));
    const auto faded = platform::waitUntil([fade]() { return fade->isComplete() || fade->isKilled(); });
    co_yield faded;
}

void InOutBackgroundController::SetActionText(const std::string& text) {
    StartCoroutine(SetTextAndScaleAnimation(text));
}

// The text is taken by value because the routine can outlive the caller's string; a reference kept
// across the wait could dangle.
platform::Routine InOutBackgroundController::SetTextAndScaleAnimation(std::string text) {
    if (!actionText) co_return;
    // Scaled to zero before it is switched on, so the text never shows at its old size first.
    actionText->transform().setLocalScale(platform::Vector3{});
    actionText->text = std::move(text);
    actionText->gameObject().setActive(true);
    auto grow =
        ombrix::ui::tweens::Play(ombrix::ui::tweens::Scale(actionText->transform(), platform::Vector3::one(), 0.3f));
    const auto grown = platform::waitUntil([grow]() { return grow->isComplete() || grow->isKilled(); });
    co_yield grown;
}

void InOutBackgroundController::SetActionTextObject(bool status) {
    if (actionText) actionText->gameObject().setActive(status);
}

void InOutBackgroundController::BackgroundButtonAddListener(std::function<void()> onclick) {
    if (!backgroundButton) return;
    // Clearing first keeps a single listener: adding a second action replaces the first, so one
    // click cannot run both.
    backgroundButton->onClick.RemoveAllListeners();
    backgroundButton->onClick.AddListener(std::move(onclick));
}

void InOutBackgroundController::BackGroundButtonRemoveListener() {
    if (backgroundButton) backgroundButton->onClick.RemoveAllListeners();
}

}  // namespace ombrix::economy::flights
