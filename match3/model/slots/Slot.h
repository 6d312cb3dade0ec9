#pragma once
// The board cell. It files the contents placed in it by their base type in one fixed order
// (overlays over blocks over chips over the modifiers under them over generators), knows its
// eight neighbours and, for each gravity direction, the cell its contents fall to, decides which
// of its contents a hit reaches, and hides or kills its contents with itself.
//
// The cell refers to its contents (the board owns them through its context) and names its
// neighbours and its grid through weak handles, so cells never keep each other alive.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/geometry/Side.h"
#include "core/geometry/int2.h"
#include "match3/model/contents/ItemColorInfo.h"
#include "match3/model/contents/LevelContent.h"
#include "match3/model/slots/BlockingType.h"
#include "match3/model/slots/SlotContentTable.h"
#include "match3/runtime/routines/CoroutineCore.h"
#include "match3/runtime/touch/ICastable.h"
#include "platform/base/BlockPool.h"
#include "platform/base/Event.h"
#include "platform/base/InsertionMap.h"
#include "platform/base/Rect.h"
#include "platform/base/Vector.h"
#include "platform/scene/Ref.h"

namespace platform {
class SpriteRenderer;
}

namespace ombrix::gameplay::match3 {

class HitContext;
class SlotContent;
class SingleSlotModule;
class SlotModule;
class Slots;
class TempSlotModule;

class Chip;

// What a cell keeps for a fall its scheduler holds paused unasked while the chip rests on an answer
// that read the cell (see Slot::HoldRestingFall): told when the cell changes or goes.
class IRestingFall {
public:
    virtual void WakeRestingFall() const = 0;

protected:
    ~IRestingFall() = default;
};

// The content as a C: a chip is read from the kinds the content keeps, other types are searched.
template <class C, class Content>
std::shared_ptr<C> ContentAs(const std::shared_ptr<Content>& item) {
    if constexpr (std::is_same_v<C, Chip>) {
        C* chip = item ? item->kinds().chip : nullptr;
        return chip ? std::shared_ptr<C>(item, chip) : nullptr;
    } else {
        return std::dynamic_pointer_cast<C>(item);
    }
}

// The same without a share, for callers that only look.
template <class C, class Content>
C* ContentPointerAs(Content* item) {
    if constexpr (std::is_same_v<C, Chip>)
        return item ? item->kinds().chip : nullptr;
    else
        return dynamic_cast<C*>(item);
}

class Slot : public LevelContent, public ICastable {
public:
    using ContentList = SlotContentTable::ContentList;
    using ContentMap = SlotContentTable;
    using SlotMap = platform::InsertionMap<Side, std::weak_ptr<Slot>>;

    static constexpr float Offset = 0.7f;

    Slot();
    ~Slot() override;

    int2 coordinate;
    platform::Ref<platform::SpriteRenderer> SpriteRenderer;
    std::weak_ptr<match3::Slots> slots;
    match3::BlockingType BlockingType = match3::BlockingType::Obstacle;
    SlotMap nearSlot;
    ContentMap content;
    bool Locked = false;
    bool Infected = false;
    bool IsMarkedForPowerUpOrItemSpawn() const { return isMarkedForPowerUpOrItemSpawn; }
    platform::Event<const std::shared_ptr<SlotContent>&, bool> onAddContent;
    platform::Event<const std::shared_ptr<SlotContent>&, bool> onRemoveContent;
    platform::Event<> onCalculateFallingSlot;
    SlotMap falling;
    SlotMap incoming;
    bool CanThrowable = true;

    // The board's contents count when something the falling rules read of this cell last changed:
    // what it holds, its links (neighbours, fall links, feeds) and its life. An answer
    // made from a few cells at count C stands while none of them is stamped after C, so a still
    // chip's answer outlives the filings elsewhere on the board. 0 outside a context.
    uint64_t changedAt() const { return changedAt_; }
    // Stamps the cell (and moves the board's counts): the code that changes one of the cell's
    // public links or flags directly calls it.
    void CellChanged();
    // Keeps `fall`, resting on an answer that read this cell, until the cell is next stamped or
    // goes: that wakes it, and it then asks again whether it rests. The cell keeps a plain pointer:
    // the fall lets go (LetGoOfRestingFall) before it goes or its answer reads other cells.
    void HoldRestingFall(const IRestingFall& fall) const;
    // Forgets `fall` however often it was kept; nothing when it is not.
    void LetGoOfRestingFall(const IRestingFall& fall) const;

    // The neighbour on that side, or none.
    std::shared_ptr<Slot> operator[](Side side) const;
    void SetNear(Side side, const std::shared_ptr<Slot>& slot);

    // The base types of slot contents in filing order, made once from the content prototypes.
    static const std::vector<std::type_index>& baseContentTypeOrder();
    // The filing order for these prototypes: the ranked families (overlay, block, chip,
    // modifier, generator) always, by their order values, and the other bases the prototypes
    // file under ranked among them by their classes' ranks.
    static std::vector<std::type_index> BaseContentTypeOrderOf(
        const std::vector<std::shared_ptr<LevelContent>>& prototypes);

    // A cell takes clicks while it is enabled, whatever the mode.
    bool IsAvaliableForClick(int mode) override;
    platform::Vector2 position() const override { return LevelContent::position(); }
    std::type_index GetContentBaseType() const override { return typeid(Slot); }

    platform::Vector3 WorldPosition() const;
    std::vector<std::shared_ptr<Slot>> GetNearStraightSlots() const;
    void TurnOnTempSwap(const std::shared_ptr<SlotContent>& content);
    void TurnOffTempSwap();
    void MarkForPowerUpOrItemSpawn() { isMarkedForPowerUpOrItemSpawn = true; }
    void RemoveMarkForPowerUpOrItemSpawn() { isMarkedForPowerUpOrItemSpawn = false; }

    // The content a look at the cell meets first (the one shown here during a trial swap), or none.
    std::shared_ptr<SlotContent> GetCurrentContent() const {
        const auto* handle = CurrentHandle();
        return handle ? *handle : nullptr;
    }
    // The same without taking a share of it, for the callers that only look: valid while the cell
    // holds it. Asked of every cell several times a frame.
    SlotContent* CurrentContent() const {
        const auto* handle = CurrentHandle();
        return handle ? handle->get() : nullptr;
    }
    // Whether a trial swap shows another content as the current one.
    bool IsTempSwapOn() const { return _isTempSwapOn && _tempContent; }
    std::shared_ptr<SlotContent> GetHittableCurrentContent() const;
    std::shared_ptr<SlotContent> GetNextAliveContent() const;
    ItemColorInfo GetCurrentColor() const;
    std::vector<std::shared_ptr<SlotContent>> GetAllContent() const;

    // The contents filed under C itself that are a C; none without a list for C.
    template <class C>
    std::optional<std::vector<std::shared_ptr<C>>> GetAllContent() const {
        const ContentList* list = ListOf<C>();
        if (list == nullptr) return std::nullopt;
        std::vector<std::shared_ptr<C>> found;
        for (const auto& item : *list)
            if (auto typed = ContentAs<C>(item)) found.push_back(std::move(typed));
        return found;
    }
    // The front of GetAllContent<C>() without the copy of the list, for callers that only look.
    template <class C>
    std::shared_ptr<C> FirstContentOf() const {
        const ContentList* list = ListOf<C>();
        if (list == nullptr) return nullptr;
        for (const auto& item : *list)
            if (auto typed = ContentAs<C>(item)) return typed;
        return nullptr;
    }
    // Calls visit(C&) for the contents GetAllContent<C>() would list, in its order, without the
    // copy: the visit must not file anything into or out of the cell. It stops at the first
    // visit that answers false.
    template <class C, class Visit>
    void VisitAllContent(Visit&& visit) const {
        const ContentList* list = ListOf<C>();
        if (list == nullptr) return;
        for (const auto& item : *list) {
            C* typed = ContentPointerAs<C>(item.get());
            if (typed != nullptr && !visit(*typed)) return;
        }
    }
    // The first content of the list C files under, when it is a C.
    template <class C>
    std::shared_ptr<C> GetContent() const {
        auto& filing = BaseFilingOf<C>();
        const ContentList* list = content.TryGet(content.Find(filing.type, filing.place));
        if (list == nullptr || list->empty()) return nullptr;
        return ContentAs<C>(list->front());
    }
    template <class C>
    bool HasBaseContent() const {
        const ContentList* list = ListOf<C>();
        return list != nullptr && !list->empty();
    }
    template <class C>
    bool HasContent() const {
        auto& filing = BaseFilingOf<C>();
        const ContentList* list = content.TryGet(content.Find(filing.type, filing.place));
        if (list == nullptr) return false;
        for (const auto& item : *list)
            if (ContentAs<C>(item)) return true;
        return false;
    }

    void AddContent(const std::shared_ptr<SlotContent>& content, bool fromHintCalculation);
    // Files `moved` here as AddContent(moved, false) would, every effect of that filing kept in its
    // order: the old cell's removal and stamp, this cell's, the place counts and the events. A
    // content that stands by its single module in a live cell (a falling chip handed on to the next
    // cell, or to its own while it heads for the centre) is moved from that cell's list into this
    // one's, or left in it, without the shares and lookups of the general filing; the cells are
    // held only while someone outside is told. Left in its own cell, the content leaves the cell's
    // stamp and the board's contents count as they stood: the cell holds what it held.
    void TakeOn(SlotContent& moved);
    // Files the content in this cell without telling anyone: the extra cells of a big content.
    void LinkContent(const std::shared_ptr<SlotContent>& content);
    void RemoveContent(const std::shared_ptr<SlotContent>& content, bool fromHintCalculation);
    void RemoveContent(const std::function<bool(const SlotContent&)>& filter);
    // The same for a filter the compiler sees: asked of every cell after each fall.
    template <class Filter>
    void RemoveContentIf(const Filter& filter) {
        // Most cells hold nothing to remove: the lists are read in place, and only what passes is
        // copied before any of it is removed.
        std::vector<std::shared_ptr<SlotContent>> passed;
        for (const auto& [type, list] : content)
            for (const auto& item : list)
                if (filter(*item)) passed.push_back(item);
        for (const auto& item : passed) RemoveContent(item, false);
    }

    bool IsFilled() const;
    bool IsActiveSlot() const;
    std::vector<std::shared_ptr<Slot>> GetFallingSlots() const;
    void CalculateFallingSlot();
    std::pair<bool, match3::BlockingType> IsBlocked() const;

    int32_t Hit(const std::shared_ptr<HitContext>& hit);
    int32_t HitCurrentContent(const std::shared_ptr<HitContext>& hit);
    void HitAndScore(const std::shared_ptr<HitContext>& hit) { Hit(hit); }
    void HitAndScoreCurrentContent(const std::shared_ptr<HitContext>& hit) { HitCurrentContent(hit); }

    void OnSelect();
    void OnUnselect();
    SlotModule& GetTempModule();
    platform::Rect GetRect() const;

    platform::Routine HidingAndKill() override;
    platform::Routine Hiding() override;

    std::string ClassName() const override { return "Slot"; }

protected:
    void OnAddToSpace(Space& space) override;
    void OnRemoveFromSpace(Space& space) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnKill() override;

private:
    // Where class C files: the base type the first prototype of C files under (SlotContent
    // without one) and that type's place in the cells' tables. Learnt once per storage: another
    // storage may hold other prototypes first (a board of the shipped records, then one of a
    // test's own), and the old one's answer would look for C in another list.
    struct BaseFiling {
        uint64_t generation = 0;
        bool learnt = false;
        std::type_index type = typeid(void);
        SlotContentTable::Place place;
    };
    template <class C>
    static BaseFiling& BaseFilingOf() {
        static BaseFiling filing;
        const uint64_t generation = LevelContent::storageGeneration();
        if (!filing.learnt || filing.generation != generation) {
            filing.type =
                BaseTypeOf([](const SlotContent& prototype) { return dynamic_cast<const C*>(&prototype) != nullptr; });
            filing.place = {};
            filing.generation = generation;
            filing.learnt = true;
        }
        return filing;
    }
    static std::type_index BaseTypeOf(const std::function<bool(const SlotContent&)>& isC);
    // The list filed under exactly C, or none.
    template <class C>
    const ContentList* ListOf() const {
        // Shared by all cells: they file in the same order.
        static SlotContentTable::Place known;
        return content.TryGet(content.Find(typeid(C), known));
    }

    // Where the current content's handle is kept, or null for none.
    const std::shared_ptr<SlotContent>* CurrentHandle() const {
        if (_isTempSwapOn && _tempContent) return &_tempContent;
        // Lists grow only at a change of the cell, which notes the first one filled; one may have
        // emptied since (a filing that replaces a content calls out before its change is noted),
        // and then the lists are searched.
        if (firstFilled_ >= content.size()) return nullptr;
        if (const ContentList& first = content.ListAt(firstFilled_); !first.empty()) return &first.front();
        for (const auto& [type, list] : content)
            if (!list.empty()) return &list.front();
        return nullptr;
    }
    // Wakes the falls kept by HoldRestingFall and forgets them.
    void WakeRestingFalls() const;
    // TakeOn's filing of a content that stands by its single module in a live cell; false, having
    // changed nothing, when the content stands otherwise and is filed by AddContent.
    bool MoveIn(SlotContent& moved);
    // Makes this cell the centre of the module the content stands by, its single one or another.
    void TakeCentre(const SlotContent& moved, SingleSlotModule& single);
    ContentList& GetContentList(const SlotContent& content);
    void InitializeContentMap();
    int32_t HitFrom(std::shared_ptr<SlotContent> current, const std::shared_ptr<HitContext>& hit);
    std::shared_ptr<Slot> self();

    bool isMarkedForPowerUpOrItemSpawn = false;
    bool _isTempSwapOn = false;
    std::shared_ptr<SlotContent> _tempContent;
    bool isSelected = false;
    TempSlotModule* slotModule = nullptr;
    uint64_t changedAt_ = 0;
    // The falls resting on this cell's reads (see HoldRestingFall), each until it lets go or the
    // cell's next stamp.
    mutable std::vector<const IRestingFall*, platform::PoolAllocator<const IRestingFall*>> restingFalls_;
    // The place of the first list that held anything at the last change of the cell (see
    // CellChanged): the current content is asked of every cell several times a frame.
    size_t firstFilled_ = 0;
    // Set by the board's lock refresh for the cells its locks cover, and cleared again there.
    friend class Slots;
    bool lockWanted_ = false;
};

}  // namespace ombrix::gameplay::match3
