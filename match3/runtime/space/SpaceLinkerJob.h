#pragma once
// The one job every space has: it moves its physical items by their velocity in space time and
// copies position and direction to their bodies, passing over an item whose body holds what its
// last copy wrote while the item did not change. Items whose body is gone are dropped.
// A work asks only the items that noted themselves since (see SpacePhysicalItemBase), in the
// order they subscribed in, so a frame in which a few items moved costs those few. Only a look at
// a body tells whether it died, so after an object died the next work asks every item.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "match3/runtime/context/Job.h"
#include "match3/runtime/space/SpacePhysicalItem.h"

namespace ombrix::gameplay::match3 {

class SpaceLinkerJob final : public Job<SpacePhysicalItem>, public ISpaceJob {
public:
    Space* space() const override { return space_; }
    void SetSpace(Space* value) override {
        space_ = value;
        still_ = false;
    }
    int GetPriority() const override { return -1000; }

protected:
    void ToWork() override;
    // What the item's body holds is not known here (it may come from another space's linker),
    // so its first link here is made in full. An item that leaves needs no work.
    void OnSubscribe(SpacePhysicalItem& item) override;
    void OnUnsubscribe(SpacePhysicalItem& item) override;

private:
    friend class SpacePhysicalItemBase;

    // An item that asked to be asked at the next work, with its place in the order of links.
    struct Noted {
        uint64_t order;
        SpacePhysicalItem* item;
    };
    // What a work knows as it goes: after a link that moved its item (which may have called out
    // to code that kills or moves any body) every body is asked.
    struct Walk {
        float dt = 0.0f;
        bool noDeaths = false;
        bool noPlaces = false;
        bool sawBodiless = false;
        bool settled = true;
    };

    [[gnu::always_inline]] void Note(SpacePhysicalItem& item) {
        // Most items ask in the order of links (a moving item asks again as its link ends), and
        // the walk sorts the list only when one did not.
        if (!noted_.empty() && item.linkOrder_ < noted_.back().order) unsorted_ = true;
        noted_.push_back({item.linkOrder_, &item});
        ++notes_;
    }
    // Asks the items noted since the last work, in order. Should a body die or an item go to
    // another linker on the way, every item after the one it stopped at is asked.
    void WalkNoted(Walk& walk, uint64_t deaths);
    // Asks every subscriber from the one at `from` on.
    void WalkAll(Walk& walk, size_t from);
    // Clears every note and numbers the items in the order of subscription again: at first, after
    // a work that failed half-way and once every subscriber is this linker's own again.
    void Renote();
    // Asks one item as every work does and notes it again when the next work must ask it too;
    // true when it was linked.
    bool Visit(SpacePhysicalItem& item, Walk& walk);
    void DropBodiless();
    // Another linker took the item on while this one still holds it: from now until the item
    // leaves, its changes are noted to that one, and this one asks every item.
    void Release(SpacePhysicalItem& item);
    void Forget(SpacePhysicalItem& item);

    Space* space_ = nullptr;
    // The last work moved no item and left every body where its item is. Until an item gets a
    // body, a place, a velocity or a direction, a transform is set or an object dies (the
    // counts below stand), work would copy the same values again and is left out.
    bool still_ = false;
    uint64_t stillPlaceWrites_ = 0;
    uint64_t stillLinkChanges_ = 0;
    uint64_t stillDeaths_ = 0;
    // The count of deaths as the last work began: while it stands, every body the last work
    // found alive lives. Unknown at first, after a work that failed half-way and when the notes
    // are to be cleared (see Renote).
    static constexpr uint64_t UnknownDeaths = UINT64_MAX;
    uint64_t walkDeaths_ = UnknownDeaths;
    // The items to ask at the next work, in the order they asked; a work takes them out to walk.
    std::vector<Noted> noted_;
    std::vector<Noted> walking_;
    bool unsorted_ = false;
    uint64_t notes_ = 0;
    uint64_t nextOrder_ = 0;
    // Subscribers whose changes are noted elsewhere (taken on by another linker, or subscribed
    // twice): while there are any, every work asks every item.
    size_t untracked_ = 0;
};

}  // namespace ombrix::gameplay::match3
