#include "match3/model/slots/Slot.h"

#include <algorithm>
#include <climits>
#include <string>

#include "core/geometry/area.h"
#include "match3/model/contents/BaseContentOrderAttribute.h"
#include "match3/model/contents/LevelContentStorage.h"
#include "match3/model/contents/SlotContent.h"
#include "match3/model/contents/SlotContentFamilies.h"
#include "match3/model/hits/HitContext.h"
#include "match3/model/level/Level.h"
#include "match3/model/ports/Block.h"
#include "match3/model/ports/SlotModifier.h"
#include "match3/model/ports/SlotOverlay.h"
#include "match3/model/ports/chips/ChipGenerator.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/slots/SlotModule.h"
#include "match3/model/slots/Slots.h"
#include "match3/runtime/context/CachedCast.h"
#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/routines/CoroutineExtensions.h"
#include "platform/base/Log.h"
#include "platform/render/Renderers.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

namespace {

// The coordinate of the cell a content's module names, or one below the origin when none.
int2 ModuleCoordinate(const SlotContent& content) {
    const auto slot = content.currentSlot();
    return slot ? slot->coordinate : int2::down;
}

std::string SlotColorText(const ItemColorInfo& info) {
    return "(" + std::to_string(static_cast<int32_t>(info.type)) + ", " + std::to_string(info.ID) + ")";
}

}  // namespace

Slot::Slot() = default;
// A cell gone moves the count too: an answer that stands while the count has not moved must
// not outlive a cell it read.
Slot::~Slot() {
    ContentsChanged();
    WakeRestingFalls();
}

std::shared_ptr<Slot> Slot::self() { return std::static_pointer_cast<Slot>(shared_from_this()); }

std::shared_ptr<Slot> Slot::operator[](Side side) const {
    const auto* near = nearSlot.tryGet(side);
    return near ? near->lock() : nullptr;
}

void Slot::CellChanged() {
    firstFilled_ = content.FirstFilled();
    ContentsChanged();
    if (const BoardVersion* version = boardVersion()) changedAt_ = version->contents();
    if (!restingFalls_.empty()) WakeRestingFalls();
}

void Slot::HoldRestingFall(const IRestingFall& fall) const { restingFalls_.push_back(&fall); }

void Slot::LetGoOfRestingFall(const IRestingFall& fall) const {
    // The order of the wakes is of no account: a wake only marks the fall's record.
    for (size_t i = 0; i < restingFalls_.size();) {
        if (restingFalls_[i] == &fall) {
            restingFalls_[i] = restingFalls_.back();
            restingFalls_.pop_back();
        } else {
            ++i;
        }
    }
}

void Slot::WakeRestingFalls() const {
    // A wake only marks the fall's record: nothing here files into the list while it is read.
    for (const IRestingFall* held : restingFalls_) held->WakeRestingFall();
    restingFalls_.clear();
}

void Slot::SetNear(Side side, const std::shared_ptr<Slot>& slot) {
    nearSlot.insert_or_assign(side, slot);
    CellChanged();
}

const std::vector<std::type_index>& Slot::baseContentTypeOrder() {
    static const std::vector<std::type_index> order = BaseContentTypeOrderOf(LevelContent::storage().ItemsAsList());
    return order;
}

std::vector<std::type_index> Slot::BaseContentTypeOrderOf(
    const std::vector<std::shared_ptr<LevelContent>>& prototypes) {
    struct Ranked {
        int32_t order = 0;
        std::type_index base;
    };
    // The families rank by their own order values whatever records the storage holds at first
    // use: the order is made once per process, and a family without a record then (an overlay
    // no level of the first board uses) would otherwise join at the end, under the chip.
    std::vector<Ranked> ranked{{SlotOverlay::Order, typeid(SlotOverlay)},
                               {Block::Order, typeid(Block)},
                               {Chip::Order, typeid(Chip)},
                               {SlotModifier::Order, typeid(SlotModifier)},
                               {ChipGenerator::Order, typeid(ChipGenerator)}};
    SlotContentFamilies::Module();
    auto& registry = brintel::utilities::TypeRegistry::Instance();
    for (const auto& prototype : prototypes) {
        auto content = std::dynamic_pointer_cast<SlotContent>(prototype);
        if (!content) continue;
        // A class the registry does not know (the pieces register only their names) ranks
        // with the family it files under, so chips stay ahead of the modifiers below them.
        const auto& item = *content;
        const auto* type = registry.Find(std::type_index(typeid(item)));
        if (type == nullptr) type = registry.Find(content->GetContentBaseType());
        ranked.push_back(Ranked{BaseContentOrderAttribute::OrderOf(type), content->GetContentBaseType()});
    }
    // Stable: at equal rank a family stands before the other bases ranked with it.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) { return a.order < b.order; });
    std::vector<std::type_index> types;
    for (const auto& entry : ranked)
        if (std::find(types.begin(), types.end(), entry.base) == types.end()) types.push_back(entry.base);
    return types;
}

std::type_index Slot::BaseTypeOf(const std::function<bool(const SlotContent&)>& isC) {
    for (const auto& prototype : LevelContent::storage().ItemsAsList()) {
        auto content = std::dynamic_pointer_cast<SlotContent>(prototype);
        if (content && isC(*content)) return content->GetContentBaseType();
    }
    return typeid(SlotContent);
}

void Slot::InitializeContentMap() {
    content.Reset(baseContentTypeOrder());
    CellChanged();
}

Slot::ContentList& Slot::GetContentList(const SlotContent& item) { return content[item.GetContentBaseType()]; }

bool Slot::IsAvaliableForClick(int) { return enabled(); }

platform::Vector3 Slot::WorldPosition() const {
    auto* renderer = SpriteRenderer.get();
    if (renderer == nullptr) return {};
    return renderer->transform().position();
}

std::vector<std::shared_ptr<Slot>> Slot::GetNearStraightSlots() const {
    std::vector<std::shared_ptr<Slot>> found;
    for (const auto& [side, near] : nearSlot) {
        if (!Sides::IsStraight(side)) continue;
        auto slot = near.lock();
        if (Alive(slot)) found.push_back(std::move(slot));
    }
    return found;
}

void Slot::TurnOnTempSwap(const std::shared_ptr<SlotContent>& swapped) {
    _isTempSwapOn = true;
    _tempContent = swapped;
    PlaceChanged();
}

void Slot::TurnOffTempSwap() {
    _isTempSwapOn = false;
    _tempContent.reset();
    PlaceChanged();
}

std::shared_ptr<SlotContent> Slot::GetHittableCurrentContent() const {
    for (const auto& [type, list] : content)
        for (const auto& item : list)
            if (!item->GetIsDestroyed()) return item;
    return nullptr;
}

std::shared_ptr<SlotContent> Slot::GetNextAliveContent() const {
    for (const auto& [type, list] : content) {
        if (list.empty()) continue;
        if (!list.front()->destroying()) return list.front();
    }
    return nullptr;
}

ItemColorInfo Slot::GetCurrentColor() const {
    for (const auto& [type, list] : content)
        for (const auto& item : list)
            if (const auto* colored = item->kinds().colored) return colored->colorInfo();
    return ItemColorInfo::None();
}

std::vector<std::shared_ptr<SlotContent>> Slot::GetAllContent() const {
    std::vector<std::shared_ptr<SlotContent>> all;
    for (const auto& [type, list] : content) all.insert(all.end(), list.begin(), list.end());
    return all;
}

void Slot::AddContent(const std::shared_ptr<SlotContent>& added, bool fromHintCalculation) {
    if (!added) return;
    // Every hand-on of a falling chip files it here: its base type is asked and found once.
    const std::type_index type = added->GetContentBaseType();
    const size_t place = content.PlaceOf(type);
    ContentList& list = content.At(place, type);
    // A chip falling into an empty cell is the common case: nothing to replace, and no copy of
    // the empty list to walk.
    if (added->IsUniqueContent() && !list.empty()) {
        // The replaced contents stay alive and are told nothing; they merely leave this cell. That
        // leaves a live content in no cell, which should not happen in play: it is logged so the
        // callers that rely on it show up. A content already being destroyed is on its way out (a
        // match puts its power-up where a matched chip is still dying) and is not worth a line.
        for (const auto& old : ContentList(list)) {
            if (old->isKilled()) {
                platform::Log::exception("DAS DAS USTUNE EXCEPTION!!! " + added->ToString() + ", " +
                                         SlotColorText(added->colorInfo()) + " " + ModuleCoordinate(*old).ToString());
            } else if (old != added && !old->destroying()) {
                platform::Log::warning("Slot.AddContent: " + added->ToString() + " replaces " + old->ToString() +
                                       " in " + coordinate.ToString() + ", which is left alive in no slot");
            }
            if (SlotModule* module = old->slotModule()) module->Remove(this);
        }
        list.clear();
    }
    if (SlotModule* module = added->slotModule()) module->RemoveContent(added, false);
    // Leaving the old cell may have filed other types here: the place is checked, not trusted.
    content.At(place, type).push_back(added);
    CellChanged();
    if (SlotModule* module = added->slotModule()) module->SetCenterSlot(self());
    added->OnChangeSlot();
    onAddContent.raise(added, fromHintCalculation);
}

void Slot::TakeOn(SlotContent& moved) {
    if (MoveIn(moved)) return;
    // Held while the cell files the content: the filing may change the board's cells.
    const auto held = self();
    AddContent(std::static_pointer_cast<SlotContent>(moved.shared_from_this()), false);
}

bool Slot::MoveIn(SlotContent& moved) {
    SingleSlotModule* single = moved.singleSlotModule();
    if (single == nullptr || moved.slotModule() != single || moved.isKilled()) return false;
    Slot* from = single->Held();
    if (from == nullptr || !from->IsAlive()) return false;
    const std::type_index type = moved.GetContentBaseType();
    const size_t place = content.PlaceOf(type);
    const ContentList& here = content.At(place, type);
    const bool unique = moved.IsUniqueContent();
    const auto share = [&moved] { return std::static_pointer_cast<SlotContent>(moved.shared_from_this()); };
    // Whoever is told may change the board's cells: both are held meanwhile, as the general
    // filing holds them. A raise that calls nobody still runs, for the disconnected handlers it
    // lets go of.
    static const std::shared_ptr<SlotContent> unread;
    const auto tell = [&](const auto& event, const std::shared_ptr<SlotContent>& handle) {
        if (event.empty()) {
            event.raise(handle, false);
            return;
        }
        const auto heldFrom = from->self();
        const auto heldHere = self();
        event.raise(handle ? handle : share(), false);
    };
    if (from == this) {
        // Handed on to the cell it stands in, as a chip heading for the centre of its cell is on
        // every frame of the way: the filing replaces the one content of its type here, itself. It
        // leaves the cell and takes it again, and the list holds what it held.
        if (!unique || here.size() != 1 || here.front().get() != &moved) return false;
        // The cell holds what it held, so it is not stamped: a stamp tells every answer that read
        // the cell that its contents changed, and the rests beside it would each search again, on
        // every frame of the chip's way, to find what they had. Only the chip's place moved.
        single->LeaveAndTakeAgain();
        moved.OnChangeSlot();
        tell(onAddContent, unread);
        return true;
    }
    if (unique && !here.empty()) return false;

    // Out of the old cell as its RemoveContent takes it out; the handle moves with the content.
    ContentList& left = from->content[type];
    single->Remove(from);
    std::shared_ptr<SlotContent> handle;
    const auto found =
        std::find_if(left.begin(), left.end(), [&moved](const auto& item) { return item.get() == &moved; });
    if (found != left.end()) {
        handle = std::move(*found);
        left.erase(found);
    }
    from->CellChanged();
    if (!handle) handle = share();
    tell(from->onRemoveContent, handle);

    // Into this one as AddContent files it. Whoever was told may have filed other types here, or
    // shown the content elsewhere for a trial swap: the place and the module are asked again.
    content.At(place, type).push_back(std::move(handle));
    CellChanged();
    TakeCentre(moved, *single);
    moved.OnChangeSlot();
    tell(onAddContent, unread);
    return true;
}

void Slot::TakeCentre(const SlotContent& moved, SingleSlotModule& single) {
    // Whoever was told since the content left its cell may have shown it elsewhere for a trial
    // swap: the module is asked again, as the general filing asks it.
    SlotModule* module = moved.slotModule();
    if (module == nullptr) return;
    if (module == &single)
        single.SetCenterCell(*this);
    else
        module->SetCenterSlot(self());
}

void Slot::LinkContent(const std::shared_ptr<SlotContent>& linked) {
    if (!linked) return;
    GetContentList(*linked).push_back(linked);
    CellChanged();
}

void Slot::RemoveContent(const std::shared_ptr<SlotContent>& removed, bool fromHintCalculation) {
    if (!removed) return;
    ContentList& list = GetContentList(*removed);
    if (removed->isKilled()) {
        platform::Log::exception("DAS DAS USTUNE EXCEPTION!!! " + removed->ToString() + ", " +
                                 ModuleCoordinate(*removed).ToString());
    }
    if (SlotModule* module = removed->slotModule()) module->Remove(this);
    auto found = std::find(list.begin(), list.end(), removed);
    if (found != list.end()) list.erase(found);
    CellChanged();
    onRemoveContent.raise(removed, fromHintCalculation);
}

void Slot::RemoveContent(const std::function<bool(const SlotContent&)>& filter) { RemoveContentIf(filter); }

bool Slot::IsFilled() const { return HasBaseContent<Chip>() || HasBaseContent<Block>(); }

bool Slot::IsActiveSlot() const { return IsAlive() && enabled() && !HasBaseContent<Block>(); }

std::vector<std::shared_ptr<Slot>> Slot::GetFallingSlots() const {
    std::vector<std::shared_ptr<Slot>> found;
    if (!IsActiveSlot()) return found;
    for (const auto& [side, target] : falling) {
        auto slot = target.lock();
        if (slot && slot->IsActiveSlot()) found.push_back(std::move(slot));
    }
    return found;
}

void Slot::CalculateFallingSlot() {
    CellChanged();
    auto grid = slots.lock();
    auto live = context();
    auto level = live ? live->GetArgument<Level>() : nullptr;
    for (auto& [side, target] : falling) {
        target.reset();
        if (!grid || !level) continue;
        const area bounds = level->Area();
        int2 current = coordinate;
        while (bounds.Contains(current)) {
            current = current + side;
            if (auto* found = grid->all.tryGet(current)) {
                target = *found;
                break;
            }
            if (BlockingType != match3::BlockingType::Hole) break;
        }
    }
    onCalculateFallingSlot.raise();
}

std::pair<bool, match3::BlockingType> Slot::IsBlocked() const {
    auto block = GetContent<Block>();
    if (Alive(block)) return {true, block->blockingType};
    return {false, match3::BlockingType::Obstacle};
}

int32_t Slot::Hit(const std::shared_ptr<HitContext>& hit) { return HitFrom(GetCurrentContent(), hit); }

int32_t Slot::HitCurrentContent(const std::shared_ptr<HitContext>& hit) {
    return HitFrom(GetHittableCurrentContent(), hit);
}

int32_t Slot::HitFrom(std::shared_ptr<SlotContent> current, const std::shared_ptr<HitContext>& hit) {
    if (!Alive(current)) return 0;
    if (auto* exploding = CachedCast<IExplosionable>(current.get())) {
        if (exploding->Destroying() && exploding->CanExplosionable()) {
            std::shared_ptr<HitContext> own;
            try {
                own = exploding->GetHitContext();
            } catch (const std::exception& error) {
                platform::Log::info(std::string("Slot.Hit IExplosionable GetHitContext") + error.what());
                throw;
            }
            if (own == hit) current = GetNextAliveContent();
        }
    }
    if (!current) return 0;
    if (CachedCast<IBlock>(current.get()) != nullptr) return current->Hit(hit);

    const bool reachesUnderCollect = [&] {
        if (CachedCast<IUnderCollect>(current.get()) != nullptr) return true;
        auto* capable = CachedCast<ICanHitUnderCollectOnHit>(current.get());
        return capable != nullptr && capable->CanHitUnderCollectOnHit();
    }();
    int32_t points = 0;
    if (auto modifiers = GetAllContent<SlotModifier>()) {
        for (const auto& modifier : *modifiers) {
            if (CachedCast<IUnderCollect>(modifier.get()) != nullptr && !reachesUnderCollect) continue;
            points += modifier->Hit(hit);
        }
    }
    if (current->kinds().chip != nullptr) points += current->Hit(hit);
    return points;
}

void Slot::OnSelect() {
    if (isSelected) return;
    isSelected = true;
    if (auto current = GetCurrentContent()) current->OnSelect();
}

void Slot::OnUnselect() {
    if (!isSelected) return;
    isSelected = false;
    if (auto current = GetCurrentContent()) current->OnUnselect();
}

SlotModule& Slot::GetTempModule() {
    if (slotModule == nullptr) {
        slotModule = &AddModule<TempSlotModule>();
        slotModule->slot = self();
    }
    return *slotModule;
}

platform::Rect Slot::GetRect() const {
    const platform::Vector2 centre = position();
    platform::Rect rect(centre.x - Offset / 2, centre.y - Offset / 2, Offset, Offset);
    for (const auto& item : GetAllContent())
        if (auto* modifier = CachedCast<ISlotRectModifier>(item.get())) rect = modifier->ModifySlotRect(rect);
    return rect;
}

platform::Routine Slot::Hiding() {
    std::vector<platform::Enumerator> hidings;
    for (const auto& item : GetAllContent()) hidings.push_back(item->Hiding());
    if (!hidings.empty()) {
        auto together = CoroutineExtensions::Parallel(std::move(hidings));
        co_yield together;
    }
    auto own = LevelContent::Hiding();
    co_yield own;
}

platform::Routine Slot::HidingAndKill() {
    std::vector<platform::Enumerator> hidings;
    for (const auto& item : GetAllContent()) hidings.push_back(item->HidingAndKill());
    if (!hidings.empty()) {
        auto together = CoroutineExtensions::Parallel(std::move(hidings));
        co_yield together;
    }
    auto own = LevelContent::HidingAndKill();
    co_yield own;
}

void Slot::OnAddToSpace(Space& joined) {
    LevelContent::OnAddToSpace(joined);
    falling.insert_or_assign(Side::Bottom, std::weak_ptr<Slot>());
    InitializeContentMap();
}

void Slot::OnRemoveFromSpace(Space& left) {
    for (const auto& item : GetAllContent()) item->HideAndKill();
    LevelContent::OnRemoveFromSpace(left);
}

void Slot::OnKill() {
    LevelContent::OnKill();
    // A dead cell takes no chip: the answers that read it are asked again.
    CellChanged();
}

void Slot::OnEnable() {
    LevelContent::OnEnable();
    for (const auto& item : GetAllContent()) item->Show();
}

void Slot::OnDisable() {
    LevelContent::OnDisable();
    for (const auto& item : GetAllContent()) item->Hide();
}

}  // namespace ombrix::gameplay::match3
