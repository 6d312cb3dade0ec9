#include "match3/runtime/space/SpaceLinkerJob.h"

#include <algorithm>

#include "match3/runtime/space/Space.h"

namespace ombrix::gameplay::match3 {

void SpaceLinkerJob::ToWork() {
    const uint64_t placeWrites = platform::Transform::placeWrites();
    const uint64_t deaths = platform::Object::deaths();
    if (still_ && stillPlaceWrites_ == placeWrites && stillLinkChanges_ == SpacePhysicalItem::linkChanges() &&
        stillDeaths_ == deaths)
        return;
    Walk walk;
    walk.dt = space_ && space_->time ? space_->time->Delta : 0.0f;
    // After a still work the counts tell what may have happened to the bodies since: while no
    // object died every body then alive lives, and while no place was written every body holds
    // what its item's link wrote.
    walk.noDeaths = still_ && stillDeaths_ == deaths;
    walk.noPlaces = still_ && stillPlaceWrites_ == placeWrites;
    if (walkDeaths_ == UnknownDeaths) Renote();
    // Left unknown should the walk fail half-way: the next work then asks every item afresh.
    const bool askAll = untracked_ > 0 || walkDeaths_ != deaths;
    walkDeaths_ = UnknownDeaths;
    if (askAll)
        WalkAll(walk, 0);
    else
        WalkNoted(walk, deaths);
    walkDeaths_ = deaths;
    if (walk.sawBodiless) DropBodiless();
    // What this work set itself is counted in: the same work again would set the same values.
    still_ = walk.settled;
    stillPlaceWrites_ = platform::Transform::placeWrites();
    stillLinkChanges_ = SpacePhysicalItem::linkChanges();
    stillDeaths_ = platform::Object::deaths();
}

[[gnu::always_inline]] inline bool SpaceLinkerJob::Visit(SpacePhysicalItem& item, Walk& walk) {
    platform::Transform* transform = item.bodyTransform();
    const bool held = item.linkHeld();
    if (!transform || ((!held || !walk.noDeaths) && !item.body())) {
        walk.sawBodiless = true;
        return false;
    }
    // A link now would write what the body holds already.
    if (held && (walk.noPlaces || item.BodyHoldsLink(*transform))) {
        // A body the item does not watch may be written unseen.
        if (!item.watchingBody_) item.NoteLink();
        return false;
    }
    // The link's own writes and changes ask for no other link: its end says whether one is due.
    const bool noted = item.noted_;
    SpaceLinkerJob* const linker = item.linker_;
    item.noted_ = true;
    const bool settled = item.LinkTo(*transform, walk.dt);
    // An item another linker took on meanwhile is noted there.
    if (item.linker_ == linker) item.noted_ = noted;
    if ((!item.linkHeld() || !item.watchingBody_) && !item.noted_) {
        if (item.linker_ == this) {
            item.noted_ = true;
            Note(item);
        } else {
            item.NoteLink();
        }
    }
    if (!settled) {
        walk.settled = false;
        walk.noDeaths = false;
        walk.noPlaces = false;
    }
    return true;
}

void SpaceLinkerJob::WalkNoted(Walk& walk, uint64_t deaths) {
    walking_.clear();
    walking_.swap(noted_);
    const auto byOrder = [](const Noted& a, const Noted& b) { return a.order < b.order; };
    // A link that sets no place touches its item and the item's body alone, so the order of such
    // links tells only where a body is shared (the items after the first do not watch it).
    const auto orderTells = [](const Noted& noted) {
        return noted.item->LinkSetsPlace() || !noted.item->watchingBody_;
    };
    if (unsorted_ && std::any_of(walking_.begin(), walking_.end(), orderTells))
        std::sort(walking_.begin(), walking_.end(), byOrder);
    unsorted_ = false;
    // The walked items stay noted until their turn: a change made to one before it would only
    // note it twice.
    for (size_t i = 0; i < walking_.size(); ++i) {
        const Noted at = walking_[i];
        at.item->noted_ = false;
        const uint64_t notesBefore = notes_;
        if (!Visit(*at.item, walk)) continue;
        if (platform::Object::deaths() != deaths || untracked_ > 0) {
            // Which bodies died is known only by looking at each: the items after this one are
            // all asked, those before it at the next work.
            for (size_t j = i + 1; j < walking_.size(); ++j)
                if (walking_[j].item->linker_ == this) walking_[j].item->noted_ = false;
            walking_.clear();
            const auto found = std::find_if(subscribers.begin(), subscribers.end(),
                                            [&](const auto& item) { return item.get() == at.item; });
            WalkAll(walk, static_cast<size_t>(found - subscribers.begin()) + 1);
            return;
        }
        if (notes_ == notesBefore) continue;
        // The link called out to code that changed other items or wrote their bodies: those
        // after this one are linked by this work, as they would be had every item been asked.
        const auto later = std::stable_partition(noted_.begin(), noted_.end(),
                                                 [&](const Noted& noted) { return noted.order <= at.order; });
        if (later == noted_.end()) continue;
        walking_.insert(walking_.end(), later, noted_.end());
        noted_.erase(later, noted_.end());
        std::sort(walking_.begin() + static_cast<std::ptrdiff_t>(i) + 1, walking_.end(), byOrder);
    }
    walking_.clear();
}

void SpaceLinkerJob::WalkAll(Walk& walk, size_t from) {
    for (size_t i = from; i < subscribers.size(); ++i) Visit(*subscribers[i], walk);
}

void SpaceLinkerJob::Renote() {
    for (const Noted& noted : noted_) noted.item->noted_ = false;
    noted_.clear();
    unsorted_ = false;
    walking_.clear();
    uint64_t order = 0;
    for (const auto& item : subscribers) {
        if (item->linker_ != this) continue;
        item->noted_ = false;
        item->linkOrder_ = order++;
    }
    nextOrder_ = order;
}

void SpaceLinkerJob::DropBodiless() {
    std::erase_if(noted_, [](const Noted& noted) {
        if (noted.item->body()) return false;
        noted.item->noted_ = false;
        return true;
    });
    std::erase_if(subscribers, [this](const auto& item) {
        if (item->body() != nullptr) return false;
        Forget(*item);
        return true;
    });
}

void SpaceLinkerJob::OnSubscribe(SpacePhysicalItem& item) {
    if (item.linker_ == this) {
        ++untracked_;
    } else {
        if (item.linker_) item.linker_->Release(item);
        item.linker_ = this;
        item.noted_ = false;
        item.linkOrder_ = nextOrder_++;
    }
    item.LinkAnew();
}

void SpaceLinkerJob::OnUnsubscribe(SpacePhysicalItem& item) { Forget(item); }

void SpaceLinkerJob::Release(SpacePhysicalItem& item) {
    if (item.noted_) std::erase_if(noted_, [&](const Noted& noted) { return noted.item == &item; });
    item.noted_ = false;
    item.linker_ = nullptr;
    ++untracked_;
}

void SpaceLinkerJob::Forget(SpacePhysicalItem& item) {
    if (item.linker_ != this) {
        // The last of them gone, the order of links is counted afresh from the subscribers.
        if (--untracked_ == 0) walkDeaths_ = UnknownDeaths;
        return;
    }
    // Subscribed twice, the item stays once.
    if (untracked_ > 0 &&
        std::any_of(subscribers.begin(), subscribers.end(), [&](const auto& other) { return other.get() == &item; })) {
        if (--untracked_ == 0) walkDeaths_ = UnknownDeaths;
        return;
    }
    if (item.noted_) std::erase_if(noted_, [&](const Noted& noted) { return noted.item == &item; });
    item.noted_ = false;
    item.linker_ = nullptr;
}

}  // namespace ombrix::gameplay::match3
