/*
 * Keeps the tally of a collection goal from board events and turns each counted item into either a
 * flight or an immediate delivery. Subscriptions made when the goal joins the space lead to
 * OnStartDestroying, which raises the tally first and then tries Fly; without a widget, a body, an
 * icon or an effect, the same arrival step runs on the spot. The tally is therefore ahead of what
 * the top bar has been told while items are in the air. IsComplete reads the tally, or a scan of
 * the board when everything must go, together with the count of announced items.
 */
#include "match3/rules/goals/CollectionGoal.h"

#include <utility>

#include "match3/model/contents/ContentInfoVariables.h"
#include "match3/model/contents/Effect.h"
#include "match3/model/contents/SlotContent.h"
#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/dataholders/LevelGoalData.h"
#include "match3/model/field/Field.h"
#include "match3/model/field/ProcessLocker.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/level/LevelEvents.h"
#include "match3/model/ports/BoardSoundPort.h"
#include "match3/model/ports/EffectCreator.h"
#include "match3/model/ports/IMatchingPool.h"
#include "match3/model/ports/ObjectPools.h"
#include "match3/model/slots/SlotModule.h"
#include "match3/rules/ports/GoalWidgetsPort.h"
#include "match3/rules/ports/TransitionEffect.h"
#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/base/Log.h"
#include "platform/scene/Transform.h"

namespace ombrix::gameplay::match3 {

namespace {
// Sent with both OnStartFly and OnEndFly, so a listener can pair the two by group and body.
constexpr const char* kInteractionGroup = "CollectGoal";
constexpr const char* kTicketSource = "CollectionGoal_OnStartDestroying";
}  // namespace

// What one flight holds while its item is in the air: the process lock that keeps the level
// flow waiting and the ticket that keeps the board from settling. Both go when the item lands,
// when the effect is killed before it lands, or when the flight is dropped unheard, so a lost
// flight can never hold the board for ever.
struct CollectionGoal::Flight {
    ProcessLocker::Process process;
    std::shared_ptr<void> ticket;
    // Set when the effect's body is set up and read again at the landing, where OnEndFly reports
    // the same body.
    platform::Ref<SpaceObject> body;
    platform::Connection effectKilled;
    // Connection of the handler that puts the icon back in its pool; it has to stay connected
    // until the landing has been raised.
    platform::Connection landing;
    // Guards both callbacks: a second completion does nothing, and a body set up after the landing
    // takes no lock or ticket.
    bool landed = false;

    void Release() {
        process.Dispose();
        ticket.reset();
    }
};

CollectionGoal::~CollectionGoal() = default;

void CollectionGoal::Construct(std::shared_ptr<LevelContentObjectPoolContainers> poolContainers,
                               std::shared_ptr<match3::EffectCreator> effectCreator,
                               std::shared_ptr<GameTopBarMissionController> gameTopBarMissionController) {
    // A null pool container or mission controller is tolerated: OnStartDestroying then delivers
    // the item at once. A null effect creator makes Fly return false, with the same result.
    _poolContainers = std::move(poolContainers);
    EffectCreator = std::move(effectCreator);
    _gameTopBarMissionController = std::move(gameTopBarMissionController);
}

void CollectionGoal::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    LevelGoal::LoadData(data);
    std::shared_ptr<const dataholders::CollectionGoalData> record;
    // On a failed validation the earlier record and effect name stay as they were.
    if (!ValidateData(data, record)) return;
    collectionGoalData = record;
    collectingEffect = record->CollectingEffectName;
}

std::vector<VariableType> CollectionGoal::GetVariblesTypes() const {
    auto types = LevelGoal::GetVariblesTypes();
    types.push_back(VariableType::Of<CollectionSizeVariable>());
    return types;
}

void CollectionGoal::SetupVariable(const std::shared_ptr<ContentInfoVariable>& variable) {
    LevelGoal::SetupVariable(variable);
    // Other kinds of variable go to the base class alone. The tally in `collected` is kept when
    // the size changes.
    if (const auto size = std::dynamic_pointer_cast<CollectionSizeVariable>(variable)) {
        count = size->count;
        all = size->all;
        BoardChanged();
    }
}

void CollectionGoal::OnAddToSpace(Space& space) {
    LevelGoal::OnAddToSpace(space);
    // Dropping old connections first keeps a second add from counting each item twice.
    subscriptions_.clear();
    if (!events) return;
    // The handlers hold the goal weakly, so a subscription does not keep it alive.
    const std::weak_ptr<CollectionGoal> self = std::static_pointer_cast<CollectionGoal>(shared_from_this());
    subscriptions_ += events->onStartDestroying.Add([self](SlotContent& content, HitContext* hit) {
        if (const auto goal = self.lock()) goal->OnStartDestroying(content, hit);
    });
    // The names cross here: the throwing event raises the target through OnDynamicObjectAdded,
    // while the event called OnDynamicObjectAdded below only changes the tally of announced items.
    subscriptions_ += events->OnDynamicObjectThrowing.Add([self](SlotContent& content) {
        if (const auto goal = self.lock()) goal->OnDynamicObjectAdded(content);
    });
    subscriptions_ += events->OnDynamicObjectAdded.Add([self](const std::string& id) {
        if (const auto goal = self.lock()) goal->IncreaseDynamicObjectCount(id);
    });
    subscriptions_ += events->OnDynamicObjectRemoved.Add([self](const std::string& id) {
        if (const auto goal = self.lock()) goal->DecreaseDynamicObjectCount(id);
    });
}

void CollectionGoal::OnRemoveFromSpace(Space& space) {
    subscriptions_.clear();
    LevelGoal::OnRemoveFromSpace(space);
}

bool CollectionGoal::IsComplete() {
    if (isComplete) return true;
    bool reached = false;
    if (all) {
        reached = MatchingOnBoard() == 0 && hasDynamicObject < 1;
    } else {
        // The test on `count` stops a goal of size 0 from completing at once, since 0 >= 0 holds.
        // With count 10 and collected 10, one announced item still pending keeps the goal open.
        reached = collected >= count && hasDynamicObject <= 0 && count != 0;
        if (const auto board = gameplay.lock())
            reached = reached && !HasFlag(board->state(), LevelGameplay::State::DynamicObjectAdding);
    }
    // Stored before OnComplete runs, so a listener to the rating update that rates content through
    // this goal already gets 0.
    isComplete = reached;
    if (!reached) return false;
    platform::Log::info("Goal Complete: " + GetMainType());
    OnComplete();
    return true;
}

void CollectionGoal::OnComplete() {
    if (AudioController) AudioController->PlayOneShot(BoardSoundBank, "GoalComplete");
    RaiseRatingUpdate();
}

void CollectionGoal::RaiseRatingUpdate() {
    if (events) events->onContentRatingProviderUpdate(*this);
}

// For a clear-all goal each call scans the board again, so the value follows the contents and not
// `collected`.
int32_t CollectionGoal::GetCounterValue() { return all ? MatchingOnBoard() : count - collected; }

int32_t CollectionGoal::GetMaxAmount() { return all ? GetCounterValue() : count; }

std::string CollectionGoal::GetMainType() { return ID() + "_" + GetSubType(); }

int32_t CollectionGoal::RateContent(SlotContent& content) {
    if (isComplete || !ContentFilter(content)) return 0;
    return content.GetRating(true);
}

void CollectionGoal::OnStartCollecting(SlotContent& content, HitContext* hit, std::function<void()> callback) {
    // Must be stored before the next call, which copies it for the item's arrival.
    onStartCollectCallBack = std::move(callback);
    OnStartDestroying(content, hit);
}

void CollectionGoal::IncreaseCount() {
    // Raises the target, not the tally: count 10 with 4 collected becomes 11, and 7 are reported
    // as remaining.
    ++count;
    BoardChanged();
    InvokeCollectCountChanged(MissionTypeCache(), count - collected);
}

void CollectionGoal::Collect() {
    // The cap keeps `collected` from passing `count`, so the remaining number does not drop below
    // zero here.
    if (collected < count) ++collected;
    BoardChanged();
}

int32_t CollectionGoal::MatchingOnBoard() const {
    const auto owner = context();
    if (!owner) return 0;
    int32_t found = 0;
    for (const auto& content : owner->GetAll<SlotContent>()) {
        if (!content->IsAlive()) continue;
        if (!content->currentSlot()) continue;
        // The destroying state is asked only of contents whose kinds mark them destroyable.
        if (content->kinds().destroyable && content->destroying()) continue;
        if (ContentFilter(*content)) ++found;
    }
    return found;
}

void CollectionGoal::PlayCollectSound() {
    if (AudioController) AudioController->PlayOneShot(BoardSoundBank, "CollectGoal");
}

void CollectionGoal::OnStartDestroying(SlotContent& content, HitContext*) {
    if (!ContentFilter(content)) return;
    const std::string key = MissionTypeCache();
    if (all) {
        InvokeRemainingCountChanged(key, GetCounterValue());
    } else if (collected < count) {
        // Counted before any flight, so completion does not depend on the animation. At count 10
        // and collected 10, a further item leaves the tally alone.
        ++collected;
        BoardChanged();
    }
    if (collectingEffect.empty()) {
        InvokeRemainingCountChanged(key, count - collected);
        return;
    }
    // The held callback is the one given before this item; a later one does not replace it.
    const auto callback = onStartCollectCallBack;
    const std::weak_ptr<CollectionGoal> self = std::static_pointer_cast<CollectionGoal>(shared_from_this());
    // Reads the numbers at arrival, not at departure. With count 10 and collected 8, two items
    // leaving together make it 10, and both landings report 0 remaining.
    const auto arrived = [self, callback] {
        const auto goal = self.lock();
        if (!goal) return;
        InvokeRemainingCountChanged(goal->MissionTypeCache(), goal->count - goal->collected);
        goal->PlayCollectSound();
        if (callback) callback();
    };

    // Nothing to fly from or to (no top bar without a window, or an item without a body): the
    // item arrives now, or a sack waiting for its last item would never hear of it.
    const auto widget = _gameTopBarMissionController ? _gameTopBarMissionController->GetMissionObjectUI(key) : nullptr;
    if (!widget || !content.body()) {
        arrived();
        return;
    }

    std::shared_ptr<GenericObjectPool> pool;
    if (!content.flyingEffect.empty() && _poolContainers)
        pool = _poolContainers->GetOrCreatePool(content.flyingEffect, content.flyingEffect);
    const platform::Ref<SpaceObject> icon = pool ? pool->Get() : nullptr;
    if (!icon) {
        arrived();
        return;
    }
    const platform::Ref<SpaceObject> ownIcon = icon;
    // The event is shared by all flights of this goal, so a handler hears landings of other icons
    // too; comparing pointers keeps it from releasing an icon still in the air.
    const auto returnIcon = [pool, ownIcon](SpaceObject* landed) {
        if (landed && landed == ownIcon.get()) pool->Release(*landed);
    };
    const auto position = widget->WorldPosition();
    const bool flying = Fly(
        content, platform::Vector2(position.x, position.y), icon.get(),
        [self, arrived](SpaceObject* landedIcon) {
            // Raised before the arrival step, so the icon is back in its pool by the time the top
            // bar hears of the item.
            if (const auto goal = self.lock()) goal->OnFlyEndForContext.raise(landedIcon);
            arrived();
        },
        OnFlyEndForContext.connect(returnIcon));
    if (flying) return;
    // No effect came: the item is delivered now rather than never.
    pool->Release(*icon);
    arrived();
}

bool CollectionGoal::Fly(SlotContent& content, platform::Vector2 destination, SpaceObject* icon,
                         std::function<void(SpaceObject*)> onLanded, platform::Connection iconHandler) {
    // The item's own board comes first; the goal's board is the fallback.
    const auto board = content.field.lock() ? content.field.lock() : field.lock();
    if (!EffectCreator || !board) return false;
    auto flight = std::make_shared<Flight>();
    flight->landing = std::move(iconHandler);
    const std::shared_ptr<LiveContext> owner = context();
    const std::weak_ptr<ProcessLocker> locker = owner ? owner->GetArgument<ProcessLocker>() : nullptr;
    const std::weak_ptr<IMatchingPool> matchingPool = owner ? owner->GetArgument<IMatchingPool>() : nullptr;
    const platform::Ref<SpaceObject> flyingIcon = icon;

    auto callback = std::make_shared<TransitionEffectLogicProvider::Callback>();
    callback->destinationPoint = destination;
    const std::weak_ptr<Flight> weakFlight = flight;
    // The lock and ticket are taken only when a body is set up, so an effect that gets none holds
    // nothing.
    callback->setupBody = [weakFlight, locker, matchingPool](SpaceObject& body) {
        const auto held = weakFlight.lock();
        if (!held || held->landed) return;
        held->body = &body;
        OnStartFly.raise(kInteractionGroup, &body);
        if (const auto lock = locker.lock()) held->process = lock->Lock();
        if (const auto tickets = matchingPool.lock()) held->ticket = tickets->Use(kTicketSource);
    };
    // This capture is the strong reference that keeps the flight alive after Fly returns; the
    // other handlers hold it weakly.
    callback->onComplete = [flight, flyingIcon, onLanded = std::move(onLanded)] {
        if (flight->landed) return;
        flight->landed = true;
        // The board is freed before listeners hear of the landing, so they run with this flight's
        // lock and ticket already gone.
        flight->Release();
        flight->effectKilled.disconnect();
        OnEndFly.raise(kInteractionGroup, flight->body.get());
        onLanded(flyingIcon.get());
        // Comes last because onLanded raises the event this connection listens to; cut earlier,
        // the icon would not return to its pool.
        flight->landing.disconnect();
    };

    const auto effect = EffectCreator->Emit(*board, collectingEffect, content.position(), {callback});
    // An effect that died at once (no body for its template) never lands: the item is delivered now.
    if (!Alive(effect)) {
        flight->Release();
        return false;
    }
    flight->effectKilled = effect->onKill.connect([weakFlight] {
        if (const auto held = weakFlight.lock()) held->Release();
    });
    if (icon && effect->body()) {
        auto& transform = icon->transform();
        // The icon becomes a child of the effect's body and sits at its origin, so it travels with
        // the effect without steps of its own.
        transform.setParent(&effect->body()->transform(), false);
        transform.setLocalPosition(platform::Vector3());
    }
    if (const auto* body = content.body()) effect->SetSize(body->transform().lossyScale().x);
    return true;
}

void CollectionGoal::IncreaseDynamicObjectCount(const std::string& contentId) {
    if (!ContentFilter(contentId)) return;
    // Leaves `count` alone; a pending item only holds back completion.
    ++hasDynamicObject;
    BoardChanged();
    InvokeDynamicObjectCountChanged(MissionTypeCache(), hasDynamicObject);
}

void CollectionGoal::DecreaseDynamicObjectCount(const std::string& contentId) {
    if (!ContentFilter(contentId)) return;
    --hasDynamicObject;
    BoardChanged();
    InvokeDynamicObjectCountChanged(MissionTypeCache(), hasDynamicObject);
}

void CollectionGoal::OnDynamicObjectAdded(SlotContent& content) {
    if (!ContentFilter(content)) return;
    // A thrown item enlarges the target, so it must be collected as well: 10 wanted and 10
    // collected becomes 11 wanted, with 1 remaining.
    ++count;
    BoardChanged();
    InvokeCollectCountChanged(MissionTypeCache(), count - collected);
}

}  // namespace ombrix::gameplay::match3
