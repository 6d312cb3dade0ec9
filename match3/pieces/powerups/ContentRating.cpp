/*
 * Rates the visible cells of the board and picks targets for jumping bombs from those ratings.
 * Refresh rebuilds the ratings after a match or a provider's update, and the GetTopRated and
 * GetAny queries read the result. CreateHitOrder reserves a hit on a cell by raising its incoming
 * count, and AllowedByHitOrder compares that count with the cell's budget, so bombs in flight
 * spread over the board. An order gives its reservation back when it is disposed, which happens
 * when its target moves, closes or starts being destroyed.
 */
#include "match3/pieces/powerups/ContentRating.h"

#include <algorithm>
#include <cmath>

#include "core/random/QRandomExtensions.h"
#include "match3/model/contents/LevelContent.h"
#include "match3/model/contents/LevelContentStorage.h"
#include "match3/model/contents/SlotContent.h"
#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/level/LevelEvents.h"
#include "match3/model/ports/IGenerator.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/SlotModule.h"
#include "match3/model/slots/Slots.h"
#include "match3/rules/hints/IContentRatingProvider.h"
#include "match3/rules/ports/JellyPort.h"
#include "match3/runtime/context/CachedCast.h"
#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/space/SpaceTime.h"
#include "platform/di/Instantiator.h"

namespace ombrix::gameplay::match3 {

namespace {

// The class name the jelly's prototype goes by in the content storage.
constexpr const char* JellyClass = "Spread";

const IJumpingBombTarget* TargetOf(const SlotContent& content) {
    return CachedCast<const IJumpingBombTarget>(&content);
}

bool Targetable(const std::shared_ptr<SlotContent>& content) {
    if (!Alive(content)) return false;
    const auto* target = TargetOf(*content);
    return target && target->CanBeTargeted();
}

}  // namespace

// Orders by total rating first and by hit budget second. A rating of 8 with budget 1 beats 7 with
// budget 3, and loses to 8 with budget 2. Any rating beats null, which lets a search for the best
// start from nothing.
int ContentRating::RatingData::CompareTo(const RatingData* other) const {
    if (other == this) return 0;
    if (!other) return 1;
    if (totalRating != other->totalRating) return totalRating < other->totalRating ? -1 : 1;
    if (maxIncomingJumpingBombCount == other->maxIncomingJumpingBombCount) return 0;
    return maxIncomingJumpingBombCount < other->maxIncomingJumpingBombCount ? -1 : 1;
}

ContentRating::HitOrder::HitOrder(const std::shared_ptr<ContentRating>& rating, const std::shared_ptr<Slot>& target)
    : rating_(rating), targetSlot_(target), slotCoords_(target->coordinate) {}

// Watches the contents that stand on the slot now; one that arrives later is not watched. Any of
// them changing its slot ends the order, since the flight would land on something else.
void ContentRating::HitOrder::Watch() {
    const auto target = targetSlot();
    if (!target) return;
    for (const auto& content : target->GetAllContent()) {
        if (!content) continue;
        watches.push_back(content->OnChangedSlot.connect([this](const std::shared_ptr<Slot>&) { OnTargetMoved(); }));
        // A closed generator makes nothing more for the flight to hit.
        if (auto* generator = dynamic_cast<IGenerator*>(content.get()))
            watches.push_back(generator->OnStopGenerating().connect([this](IGenerator&) { Dispose(); }));
        else if (auto* divided = dynamic_cast<IGroupblock_Divided*>(content.get()))
            watches.push_back(divided->OnGetHit().connect([this](IGroupblock_Divided&) { Dispose(); }));
    }
}

void ContentRating::HitOrder::OnTargetMoved() {
    watches.clear();
    Dispose();
}

// Clearing live first makes a second or nested call do nothing. Forget must run before the target
// is reset, because it reads the target to lower the right count. The handler is moved into a
// local, so it runs once and outlives the order if the order is destroyed inside it.
void ContentRating::HitOrder::Dispose() {
    if (!live) return;
    live = false;
    watches.clear();
    if (const auto rating = rating_.lock()) rating->Forget(*this);
    rating_.reset();
    targetSlot_.reset();
    slotCoords_ = int2{0, -1};
    // Last: the flight may choose a new target here and let this order go with it.
    if (const auto handler = std::move(onDispose)) handler();
}

// Looks for a living rating in the context first and files a new one there, so callers with the
// same context share the incoming counts. The container is preferred for making it, with a plain
// one as fallback. Null only without a context.
std::shared_ptr<ContentRating> ContentRating::CreateOrFind(
    const std::shared_ptr<LiveContext>& context, const std::shared_ptr<platform::Instantiator>& instantiator) {
    if (!context) return nullptr;
    if (auto found = context->Get<ContentRating>([](const ContentRating& rating) { return rating.IsAlive(); }))
        return found;
    std::shared_ptr<ContentRating> made;
    if (instantiator && instantiator->isRegistered(typeid(ContentRating)))
        made = instantiator->instantiate<ContentRating>();
    if (!made) made = std::make_shared<ContentRating>();
    context->Add(made);
    return made;
}

// Without level events nothing is subscribed, and no event triggers a refresh.
void ContentRating::Initialize() {
    const auto owner = context();
    events = owner ? owner->GetArgument<LevelEvents>() : nullptr;
    if (!events) return;
    listening.push_back(
        events->onStartDestroying.Add([this](SlotContent& content, HitContext*) { OnStartDestroying(content); }));
    listening.push_back(events->onMatch.Add([this] { Refresh(); }));
    listening.push_back(events->onContentRatingProviderUpdate.Add([this](IContentRatingProvider&) { Refresh(); }));
}

void ContentRating::OnKill() {
    listening.clear();
    // Cutting the link back means that an order disposed later does not call Forget on this
    // rating.
    events.reset();
    // The orders outlive the rating in their flights; they only stop counting here.
    for (HitOrder* order : hitOrders) order->rating_.reset();
    hitOrders.clear();
    GameEntity::OnKill();
}

std::shared_ptr<match3::Slots> ContentRating::BoardSlots() const {
    const auto owner = context();
    return owner ? owner->GetArgument<match3::Slots>() : nullptr;
}

// Rebuilds the ratings from scratch but leaves the incoming counts alone, because bombs already in
// flight still hold their reservations.
void ContentRating::Refresh() {
    const auto owner = context();
    const auto gameplay = owner ? owner->Get<LevelGameplay>() : nullptr;
    const auto slots = BoardSlots();
    if (!gameplay || !slots) return;
    const SpaceTime* clock = gameplay->time();
    const float now = clock ? clock->AbsoluteTime : 0.0f;
    // At most one pass for each moment of board time. Two matches raised at 12.5 cost one pass,
    // and the next runs once the clock is beyond 12.5.
    if (lastRefreshTime >= now) return;
    lastRefreshTime = now;
    ratings.clear();
    // The new number makes older entries of ratingIndex stale without clearing the map; RatedOf
    // ignores entries with another number.
    ++refreshes;
    const auto providers = owner->GetAll<IContentRatingProvider>();
    // The visible cells in table order, and each cell's contents in filing order; the ratings ask
    // the contents only, and change neither the cells nor what they hold.
    for (const auto& [coordinate, slot] : slots->all) {
        if (!slot || (!slots->hidden.empty() && slots->hidden.contains(coordinate))) continue;
        // Adds a cell seen for the first time with 0 and keeps the count of a known one. The
        // increment below only touches cells entered here.
        incomingJumpingBombCounts.try_emplace(slot.get(), 0);
        bool refused = false;
        for (const auto& [type, list] : slot->content) {
            for (const auto& content : list) {
                if (!Targetable(content)) continue;
                int32_t worth = 0;
                for (const auto& provider : providers) worth += provider->RateContent(*content);
                // The content's own rating joins in only when the providers give less than 1.
                // Providers 4 and own 5 make 4; providers 0 and own 5 make 5; providers -2 and own
                // 5 make 3.
                if (worth < 1) worth += content->GetRating(false);
                int32_t maxHitCount = 0;
                const bool accepted = TargetOf(*content)->CanSlotBeTargeted(*slot, maxHitCount);
                RatedPlace& known = ratingIndex[slot.get()];
                // The first targetable content of a cell in this pass opens its entry, and later
                // ones add to it. The index stores a place rather than a pointer because push_back
                // may move the list.
                if (known.refresh != refreshes) {
                    known = RatedPlace{ratings.size(), refreshes};
                    ratings.push_back({slot, {}, 0});
                }
                Rated& rated = ratings[known.place];
                // One refusing content refuses the whole cell, whatever the earlier ones added,
                // and the budget of 0 keeps AllowedByHitOrder from letting it through. Both loops
                // stop so that later contents cannot add to it.
                if (!accepted) {
                    rated.data = {RefusedRating, 0};
                    rated.shaped = RefusedRating;
                    refused = true;
                    break;
                }
                // Contents worth 3 and 5 with budgets 1 and 2 give the cell a rating of 8 and a
                // budget of 3. The shaped value starts equal to the total but stays free of the
                // jelly bonus that TopRated writes into the total.
                rated.data.totalRating += worth;
                rated.shaped += worth;
                rated.data.maxIncomingJumpingBombCount += maxHitCount;
            }
            if (refused) break;
        }
    }
    if (!ratings.empty()) onUpdate.raise();
}

// Null for a cell that was not rated in the latest pass, even if an earlier one rated it.
const ContentRating::Rated* ContentRating::RatedOf(const Slot& slot) const {
    const auto found = ratingIndex.find(&slot);
    if (found == ratingIndex.end() || found->second.refresh != refreshes) return nullptr;
    return &ratings[found->second.place];
}

const ContentRating::RatingData* ContentRating::RatingOf(const Slot& slot) const {
    const Rated* rated = RatedOf(slot);
    return rated ? &rated->data : nullptr;
}

int32_t ContentRating::IncomingCount(const Slot& slot) const {
    const auto found = incomingJumpingBombCounts.find(&slot);
    return found == incomingJumpingBombCounts.end() ? 0 : found->second;
}

// True while the cell can take one more hit. An unrated cell never can.
bool ContentRating::AllowedByHitOrder(const Slot& slot) const {
    const RatingData* rating = RatingOf(slot);
    if (!rating) return false;
    const auto incoming = incomingJumpingBombCounts.find(&slot);
    if (incoming == incomingJumpingBombCounts.end()) return rating->maxIncomingJumpingBombCount > 0;
    const auto current = slot.GetCurrentContent();
    const SlotModule* module = current ? current->slotModule() : nullptr;
    // The cells of a big content share one budget; the small two-by-two block counts per cell.
    if (!current || !dynamic_cast<IBigSlotContent*>(current.get()) || current->ClassName() == "S_Match2_22" || !module)
        return incoming->second < rating->maxIncomingJumpingBombCount;
    // The counts of the content's cells are added and compared with this cell's budget. Cells with
    // 1, 0, 1 and 0 on the way make 2, so a budget of 3 allows another hit and a budget of 2 does
    // not.
    int32_t shared = 0;
    for (const auto& cell : module->Slots())
        if (const auto count = incomingJumpingBombCounts.find(cell.get());
            cell && count != incomingJumpingBombCounts.end())
            shared += count->second;
    return shared < rating->maxIncomingJumpingBombCount;
}

void ContentRating::IncrementIncomingJumpingBombCount(const Slot* slot) {
    if (!slot) return;
    if (const auto found = incomingJumpingBombCounts.find(slot); found != incomingJumpingBombCounts.end())
        ++found->second;
}

void ContentRating::DecrementIncomingJumpingBombCount(const Slot* slot) {
    if (!slot) return;
    if (const auto found = incomingJumpingBombCounts.find(slot); found != incomingJumpingBombCounts.end())
        --found->second;
}

// Taken from the first jelly prototype in the storage, 0 when there is none. In the default
// rounding mode halves go to the even number: 1.5 times 3 gives 4, and 1.5 times 5 gives 8.
int32_t ContentRating::JellyBonus() const {
    for (const auto& item : LevelContent::storage().ItemsAsList()) {
        const auto* jelly = dynamic_cast<const SlotContent*>(item.get());
        if (!jelly || jelly->ClassName() != JellyClass) continue;
        return static_cast<int32_t>(
            std::nearbyint(jelly->MissionMultiplier * static_cast<float>(jelly->DefaultRating())));
    }
    return 0;
}

// The slot must be free of jelly and able to take it. Without an infection controller no slot
// qualifies.
bool ContentRating::JellyEligible(const Slot& slot) const {
    return _infectionController && !_infectionController->SlotHasInfection(slot.coordinate) &&
           _infectionController->CanSlotGetInfected(slot.coordinate);
}

std::vector<std::shared_ptr<Slot>> ContentRating::GetTopRated(const IRatingShapeProvider* ratingShapeProvider,
                                                              bool isInfected) {
    return ratingShapeProvider ? TopShaped(*ratingShapeProvider, isInfected) : TopRated(isInfected);
}

// Returns the cells that tie for the best rating among those with budget left, so the caller can
// choose between them. Rating and budget must both match: of (8, 2), (8, 1) and (8, 2), the first
// and third come back.
std::vector<std::shared_ptr<Slot>> ContentRating::TopRated(bool isInfected) {
    std::vector<std::shared_ptr<Slot>> top;
    if (ratings.empty()) return top;
    if (isInfected) {
        const int32_t bonus = JellyBonus();
        for (Rated& rated : ratings)
            if (const auto slot = rated.slot.lock(); slot && JellyEligible(*slot)) rated.data.totalRating += bonus;
    }
    const RatingData* best = nullptr;
    for (const Rated& rated : ratings) {
        const auto slot = rated.slot.lock();
        if (slot && AllowedByHitOrder(*slot) && rated.data.CompareTo(best) > 0) best = &rated.data;
    }
    if (!best) return top;
    for (const Rated& rated : ratings)
        if (const auto slot = rated.slot.lock(); slot && rated.data.CompareTo(best) == 0 && AllowedByHitOrder(*slot))
            top.push_back(slot);
    return top;
}

// Rates a whole blast by the sum of the cells it would reach, instead of a single cell. Each shape
// is filed under its centre, and the centres with the highest sum are returned.
std::vector<std::shared_ptr<Slot>> ContentRating::TopShaped(const IRatingShapeProvider& provider, bool isInfected) {
    std::vector<std::shared_ptr<Slot>> top;
    const auto slots = BoardSlots();
    if (!slots) return top;
    const bool boardJelly = _infectionController && _infectionController->HasAnyInfectionInBoard();
    const int32_t bonus = boardJelly ? JellyBonus() : 0;
    std::vector<std::pair<std::shared_ptr<Slot>, int32_t>> keyed;
    for (const RatingShape& shape : provider.GetSlotShapes(*slots)) {
        // A blast that starts on a jelly cell earns the bonus as an infected piece does, even when
        // the piece itself carries no jelly.
        const bool centreInfected = boardJelly && shape.center && !isInfected &&
                                    _infectionController->SlotHasInfection(shape.center->coordinate);
        int32_t sum = 0;
        int32_t best = std::numeric_limits<int32_t>::min();
        std::shared_ptr<Slot> bestSlot = shape.center;
        for (const auto& slot : shape.slots) {
            // Cells whose budget is already taken by other flights add nothing, so a blast over
            // them looks less attractive.
            if (!Alive(slot) || !AllowedByHitOrder(*slot)) continue;
            const Rated* rated = RatedOf(*slot);
            if (!rated) continue;
            int32_t value = rated->shaped;
            // With a bonus of 3, cells worth 4 and 6 of which only the second can take jelly count
            // as 4 and 9, so the shape sums to 13.
            if (boardJelly && (centreInfected || isInfected) && JellyEligible(*slot)) value += bonus;
            if (value > best) {
                best = value;
                bestSlot = slot;
            }
            sum += value;
        }
        // A shape without a centre is filed under its most valuable cell, and one that has neither
        // is skipped.
        const auto key = shape.center ? shape.center : bestSlot;
        if (!key) continue;
        const auto earlier =
            std::find_if(keyed.begin(), keyed.end(), [&](const auto& entry) { return entry.first == key; });
        if (earlier == keyed.end())
            keyed.emplace_back(key, sum);
        else
            earlier->second = std::max(earlier->second, sum);
    }
    if (keyed.empty()) return top;
    // The search starts from 0, so a key with a negative sum is not returned. The same budget
    // check guards both loops, since a blast may reach good cells from a centre that can take no
    // more hits.
    int32_t best = 0;
    for (const auto& [key, rating] : keyed)
        if (AllowedByHitOrder(*key)) best = std::max(best, rating);
    for (const auto& [key, rating] : keyed)
        if (rating == best && AllowedByHitOrder(*key)) top.push_back(key);
    return top;
}

// Ignores how high the ratings are: a visible cell qualifies if it has budget left and holds at
// least one content that can be targeted now. The check is repeated because contents may have
// changed since the last refresh.
std::shared_ptr<Slot> ContentRating::GetAny() {
    const auto slots = BoardSlots();
    if (!slots) return nullptr;
    std::vector<std::shared_ptr<Slot>> candidates;
    for (const auto& slot : slots->GetAllVisible()) {
        if (!slot || !AllowedByHitOrder(*slot)) continue;
        const auto contents = slot->GetAllContent();
        if (std::any_of(contents.begin(), contents.end(), Targetable)) candidates.push_back(slot);
    }
    return brintel::utilities::QRandomExtensions::GetRandom(candidates, &random());
}

// Reserves one hit on the slot, or returns null when its budget is used up: with a budget of 2 and
// two bombs on the way, a third gets none. The list keeps a plain pointer, so the caller owns the
// order and must hold on to it during the flight.
std::shared_ptr<ContentRating::HitOrder> ContentRating::CreateHitOrder(const std::shared_ptr<Slot>& slot) {
    if (!slot || !AllowedByHitOrder(*slot)) return nullptr;
    std::shared_ptr<HitOrder> order(new HitOrder(std::static_pointer_cast<ContentRating>(shared_from_this()), slot));
    IncrementIncomingJumpingBombCount(slot.get());
    hitOrders.push_back(order.get());
    order->Watch();
    return order;
}

// If the target slot no longer exists there is no count to lower, but the order still leaves the
// list.
void ContentRating::Forget(HitOrder& order) {
    DecrementIncomingJumpingBombCount(order.targetSlot().get());
    hitOrders.erase(std::remove(hitOrders.begin(), hitOrders.end(), &order), hitOrders.end());
}

void ContentRating::OnStartDestroying(SlotContent& content) {
    // Works on a copy, because Dispose removes the order from hitOrders and its handler may create
    // or end others. The search in the live list comes before the pointer is used, so an order
    // that went meanwhile is not touched.
    const auto taken = hitOrders;
    for (HitOrder* order : taken) {
        if (std::find(hitOrders.begin(), hitOrders.end(), order) == hitOrders.end()) continue;
        const auto target = order->targetSlot();
        if (target && target->GetCurrentContent().get() == &content) order->Dispose();
    }
    // Raised even when no order was aimed at the content, as its destruction can change which
    // targets are worth choosing.
    onUpdate.raise();
}

}  // namespace ombrix::gameplay::match3
