#include "match3/model/field/GravityProcessor.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "core/extensions/ExtensionString.h"
#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/field/Field.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/hits/Reactions.h"
#include "match3/model/level/LevelEvents.h"
#include "match3/model/ports/Block.h"
#include "match3/model/ports/chips/ChipPhysicsPort.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/ports/chips/IChipFallLog.h"
#include "match3/model/ports/chips/IChipGeneratorController.h"
#include "match3/model/ports/chips/IChipMotion.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/SlotModule.h"
#include "match3/model/slots/Slots.h"
#include "match3/runtime/context/BoardVersion.h"
#include "match3/runtime/context/CachedCast.h"
#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/routines/Wait.h"

namespace ombrix::gameplay::match3 {

namespace {

using State = LevelGameplay::State;

// A chip without a fall of its own never moves.
IChipMotion* Motion(const Chip& chip) { return chip.kinds().motion; }
bool Stable(const Chip& chip) {
    auto* motion = Motion(chip);
    return !motion || motion->IsStable();
}
bool Centered(const Chip& chip) {
    auto* motion = Motion(chip);
    return !motion || motion->IsCentered();
}
bool Simulating(const Chip& chip) {
    auto* motion = Motion(chip);
    return chip.IsAlive() && motion && motion->IsSimulating();
}
// A start asks nothing of a chip whose simulation already runs, and the fall asks every chip it
// follows many times: the running ones are passed over here.
void StartSimulation(const Chip& chip) {
    auto* motion = Motion(chip);
    if (motion && !motion->IsSimulating()) motion->StartSimulation(-1.0f);
}

// A chip the fall follows, with whether it was found running (simulating on this board, or
// without a fall of its own) when the board's note of ended falls stood where the list's
// `runningAt` keeps it, and whether the paced stops after the fall stopped it at rest, with where
// it stood then, by which cell, and where that cell stood, and the place counts of the chip and
// its cell then (GameEntity::placeChanges).
struct Followed {
    std::shared_ptr<Chip> chip;
    bool running = false;
    bool stopped = false;
    const Slot* cell = nullptr;
    platform::Vector2 at;
    platform::Vector2 cellAt;
    uint64_t chipMoves = 0;
    uint64_t cellMoves = 0;
};
struct FollowedChips {
    std::vector<Followed> list;
    uint64_t runningAt = 0;
    size_t pending = 0;  // the entries of `list` not found running
    // The board's counts after the last pass that stopped chips; none before the first.
    bool stopsKnown = false;
    uint64_t stopValue = 0;
    uint64_t stopShifts = 0;
    uint64_t stopContents = 0;

    void Add(std::shared_ptr<Chip> chip) {
        list.emplace_back().chip = std::move(chip);
        ++pending;
    }
    void Clear() {
        list.clear();
        pending = 0;
        stopsKnown = false;
    }
    void RemoveDead() {
        std::erase_if(list, [this](const Followed& followed) {
            if (followed.chip->IsAlive()) return false;
            if (!followed.running) --pending;
            return true;
        });
    }
};

bool Running(const Chip& chip, const BoardVersion& version) {
    auto* motion = Motion(chip);
    return !motion || (motion->IsSimulating() && chip.boardVersion() == &version);
}

// Starts every followed chip whose simulation is not running. A chip found running stays so
// until it dies (the dead leave the list first) or a fall of the board ends, so while no fall
// ended since, only the chips not found running are asked: the same chips are started in the
// same order as by asking all.
void StartSimulations(FollowedChips& chips, const BoardVersion* version) {
    const uint64_t ended = version ? version->fallsEnded() : 0;
    const bool stands = version && ended == chips.runningAt;
    if (stands && chips.pending == 0) return;
    chips.pending = 0;
    for (Followed& followed : chips.list) {
        if (stands && followed.running) continue;
        StartSimulation(*followed.chip);
        followed.running = version && Running(*followed.chip, *version);
        if (!followed.running) ++chips.pending;
    }
    chips.runningAt = ended;
    // A start that ended another fall (a chip that died in its first step) leaves nothing known.
    if (version && version->fallsEnded() != ended) {
        for (Followed& followed : chips.list) followed.running = false;
        chips.pending = chips.list.size();
    }
}

// The cell a content stands by, read inline for the one-cell module nearly every chip has: the
// stillness checks read it of every chip on every frame in which anything moved.
const Slot* CellOf(const SlotContent& content) {
    const SlotModule* module = content.slotModule();
    if (module == nullptr) return nullptr;
    if (const SingleSlotModule* single = module->single()) return single->Held();
    return content.currentCell();
}
// The cell's own place, without the virtual call of its clickable face; the origin for none.
platform::Vector2 PlaceOfCell(const Slot* cell) { return cell ? cell->LevelContent::position() : platform::Vector2(); }

// The pause between two passes of the fall: a Wait of the same length, begun anew before each
// pass, so that a fall does not make a wait of its own for every pass.
class Pace final : public platform::IEnumerator {
public:
    explicit Pace(float duration) : duration_(duration) {}
    void Begin() { end_ = EngineGameTime() + duration_; }
    bool MoveNext() override { return EngineGameTime() < end_; }

private:
    float duration_;
    double end_ = 0.0;
};

// Exactly the same place: the vectors' own comparison forgives a small difference.
bool Same(platform::Vector2 a, platform::Vector2 b) { return a.x == b.x && a.y == b.y; }

bool Alive(const std::shared_ptr<ILiveContexted>& item) {
    const auto* entity = dynamic_cast<const GameEntity*>(item.get());
    return !entity || entity->IsAlive();
}

// The chip of every slot whose body is shown, with the slot's coordinate, in slot order. The
// visit is handed the share the look took, to keep or to drop: a fall keeps every chip.
template <class Visit>
void ForEachVisibleChip(const Slots& slots, Visit visit) {
    for (const auto& [coordinate, slot] : slots.all) {
        if (!slot || !slot->visible()) continue;
        if (auto chip = slot->template FirstContentOf<Chip>()) visit(coordinate, std::move(chip));
    }
}

// The debug text's fields are separated like this, so that a reader can split a chip's line.
constexpr const char* separator = "   |   ";
// A part holds the chips up to and including every tenth one.
constexpr int32_t chipsPerPart = 10;

template <class T>
std::string Text(const T& value) {
    return brintel::extensions::ExtensionString::TextOf(value);
}
// Two decimals, as vectors print in the engine's logs.
std::string Text(platform::Vector2 value) { return fmt::format("({:.2f}, {:.2f})", value.x, value.y); }

std::string GetColorLog(const Chip& chip) {
    const auto* colored = dynamic_cast<const IColored*>(&chip);
    return colored ? colored->colorInfo().ToString() : std::string();
}

// The name, liveness, lock and number of falling directions of a chip's cell; empty without one.
std::string SlotLog(const char* name, const std::shared_ptr<Slot>& slot) {
    const std::string prefix(name);
    std::string text = prefix + ": " + (slot ? slot->ToString() : "") + separator;
    text += prefix + ".IsAlive: " + (slot ? Text(slot->IsAlive()) : "") + separator;
    text += prefix + ".Locked: " + (slot ? Text(slot->Locked) : "") + separator;
    text += prefix + ".FallingCount: " + (slot ? Text(slot->falling.size()) : "") + separator;
    return text;
}

std::string ChipLog(int32_t index, int2 coordinate, Chip& chip) {
    auto* fall = dynamic_cast<IChipFallLog*>(&chip);
    const std::optional<ChipFallLog> kept = fall ? std::optional(fall->GetFallLog()) : std::nullopt;
    const auto value = [&kept](auto member) { return kept ? Text((*kept).*member) : std::string(); };
    const auto current = chip.currentSlot();
    const auto next = kept ? kept->nextSlot : nullptr;

    std::string text = fmt::format("Chip Data({0}) ", index);
    text += "Coordinates: " + coordinate.ToString() + separator;
    text += "Type: " + ContentTypeFullName(typeid(chip)) + separator;
    text += "Color: " + GetColorLog(chip) + separator;
    text += "IsAlive: " + Text(chip.IsAlive()) + separator;
    text += "SimulationAllowed: " + value(&ChipFallLog::simulationAllowed) + separator;
    auto* motion = Motion(chip);
    text += "IsStable: " + Text(Stable(chip)) + separator;
    text += "IsStableByVelocity: " + (motion ? Text(motion->IsStableByVelocity()) : "") + separator;
    text += "Velocity: " + value(&ChipFallLog::velocity) + separator;
    text += "ToLand: " + value(&ChipFallLog::toLand) + separator;
    text += "DeltaDistance: " + value(&ChipFallLog::deltaDistance) + separator;
    text += "LocalPosition: " + Text(chip.localPosition()) + separator;
    text += "LockPosition: " + Text(chip.lockPosition) + separator;
    text += "LastFixTime: " + value(&ChipFallLog::lastFixTime) + separator;
    text += "LastInteractionTime: " + Text(chip.lastInteractionTime) + separator;
    text += "IsCentered: " + Text(Centered(chip)) + separator;
    text += "TestForLogCondition: " + (kept ? kept->testForLog : "") + separator;
    text += "IsSimulating: " + Text(Simulating(chip)) + separator;
    text += "SimulationProcess is null: " + value(&ChipFallLog::simulationProcessIsNull) + separator;
    text += "IsMovementSuspended: " + Text(chip.isMovementSuspended) + separator;
    text += "IsSwapping: " + Text(chip.isSwapping) + separator;
    text += SlotLog("CurrentSlot", current);
    text += SlotLog("NextSlot", next);
    text += "NextSlot.HasBlock: " + (next ? Text(next->HasBaseContent<Block>()) : "") + "\n";
    return text;
}

// A chip still falling, off its cell's centre or being destroyed keeps the fall going.
bool InMotion(const Chip& chip) { return !Stable(chip) || !Centered(chip) || chip.destroying(); }

// Whether any chip is in motion, looking first at the one found last time (`from`, kept by the
// caller between asks): a falling chip stays in motion for many asks, and the answer is the same
// from whichever chip the look starts.
bool AnyInMotion(const std::vector<Followed>& chips, size_t& from) {
    const size_t count = chips.size();
    if (from >= count) from = 0;
    for (size_t n = 0; n < count; ++n) {
        size_t i = from + n;
        if (i >= count) i -= count;
        if (InMotion(*chips[i].chip)) {
            from = i;
            return true;
        }
    }
    return false;
}

bool AnySimulating(const std::vector<Followed>& chips) {
    return std::any_of(chips.begin(), chips.end(), [](const Followed& followed) { return Simulating(*followed.chip); });
}

// Where the chip stands, by which cell, and where that cell is.
void NotePlace(Followed& followed) {
    const Chip& chip = *followed.chip;
    followed.cell = CellOf(chip);
    followed.at = chip.position();
    followed.cellAt = PlaceOfCell(followed.cell);
    followed.chipMoves = chip.placeChanges();
    followed.cellMoves = followed.cell ? followed.cell->placeChanges() : 0;
}
// Every change of a chip's position or module moves its place count, and of a cell's position the
// cell's: while both counts stand, the chip is where it was noted. The cell noted is still on the
// board while the contents count stands (the caller's condition).
bool SamePlace(const Followed& followed) {
    const Chip& chip = *followed.chip;
    if (chip.placeChanges() == followed.chipMoves &&
        (!followed.cell || followed.cell->placeChanges() == followed.cellMoves))
        return true;
    const Slot* cell = CellOf(chip);
    return cell == followed.cell && Same(chip.position(), followed.at) && Same(PlaceOfCell(cell), followed.cellAt);
}

// Stops every chip at rest and starts the others. A chip this stopped before that has not run
// since, in the same place, while only places changed on the board, is at rest as it was (see
// IChipMotion::IsStable), and stopping it again would change nothing: it is passed over.
void StopChipsAtRest(FollowedChips& chips, const BoardVersion* version) {
    const bool onlyShifts = version && chips.stopsKnown && version->contents() == chips.stopContents &&
                            version->value() - chips.stopValue == version->shifts() - chips.stopShifts;
    for (Followed& followed : chips.list) {
        Chip& chip = *followed.chip;
        auto* motion = Motion(chip);
        if (!motion) continue;
        if (onlyShifts && followed.stopped && chip.IsAlive() && !motion->IsSimulating() && SamePlace(followed))
            continue;
        // Only a chip at rest is stopped: a stable one may still glide to its centre, and
        // stopping it there would leave it short.
        followed.stopped = motion->IsAtRest();
        if (followed.stopped) {
            motion->StopSimulation();
            NotePlace(followed);
        } else {
            motion->StartSimulation(-1.0f);
        }
    }
    chips.stopsKnown = version != nullptr;
    if (version) {
        chips.stopValue = version->value();
        chips.stopShifts = version->shifts();
        chips.stopContents = version->contents();
    }
}

}  // namespace

std::map<int32_t, std::string> GravityProcessor::GetDebugLog() {
    std::map<int32_t, std::string> parts;
    int32_t part = 1;
    std::string text =
        fmt::format("Gravity Status -> CurrentLockCount: {0}\n", slots ? Text(slots->currentLockCount) : "");
    const auto close = [&] {
        text += fmt::format("Part {0}\n", part);
        parts[part++] = std::move(text);
        text.clear();
    };
    int32_t index = 0;
    if (slots) {
        ForEachVisibleChip(*slots, [&](int2 coordinate, const std::shared_ptr<Chip>& chip) {
            text += ChipLog(index, coordinate, *chip);
            if (index % chipsPerPart == 0) close();
            ++index;
        });
    }
    close();
    return parts;
}

void GravityProcessor::OnAddToSpace(Space& target) {
    LevelContent::OnAddToSpace(target);
    const auto owner = context();
    slots = owner ? owner->GetArgument<Slots>() : nullptr;
    if (const auto board = gameplay.lock()) _waitBetweenFallingSlots = board->waitBetweenFallingChips;
    if (events)
        onSlotContentDestroyed =
            events->onSlotContentDestroyed.Add([this](SlotContent& content) { OnSlotContentDestroyed(content); });
    if (owner) {
        // A chip joining or leaving reorders the list the places follow; any other item leaves it
        // as it was, and its one bump of the board is counted beside the shifts.
        const auto note = [this](const LiveContext::Item& item) {
            if (CachedCast<Chip>(item.get()) == nullptr) {
                ++otherItemChanges_;
                return;
            }
            chipsKnown_ = false;
            placesKnown_ = false;
        };
        chipsKnown_ = false;
        chipsOf_ = owner.get();
        onItemAdded_ = owner->onAdd.connect(note);
        // A content leaving the context may die unseen, or is being killed: the sweep after the
        // fall looks at it.
        onItemRemoved_ = owner->onRemove.connect([this, note](const LiveContext::Item& item) {
            if (auto* content = CachedCast<SlotContent>(item.get()))
                leftContext_.emplace_back(std::shared_ptr<SlotContent>(item, content));
            note(item);
        });
        sweptKnown_ = false;
    }
    const auto self = std::static_pointer_cast<GravityProcessor>(shared_from_this());
    RunRoutine(Logic(self));
    RunRoutine(SlotBakeLogic(self));
}

void GravityProcessor::OnRemoveFromSpace(Space& target) {
    LevelContent::OnRemoveFromSpace(target);
    onSlotContentDestroyed.disconnect();
    onItemAdded_.disconnect();
    onItemRemoved_.disconnect();
    chipsOf_ = nullptr;
    chipsKnown_ = false;
    placesKnown_ = false;
    sweptKnown_ = false;
    leftContext_.clear();
}

void GravityProcessor::RemoveDeadContents() {
    if (!slots) return;
    const auto owner = context();
    const BoardVersion* version = owner ? owner->version().get() : nullptr;
    // Without the context's word on leaves, every cell is swept.
    bool all = !sweptKnown_ || !version || chipsOf_ != owner.get() || !onItemRemoved_.connected();
    // The contents that left: gone ones are in no cell, members again tell of their next leave,
    // live ones may die unseen and are looked at again at the next sweep, and dead ones are swept
    // out of the cell they stand by (kept while held: one filed again stands by its new cell). A
    // content that stands otherwise than by one cell (a big one, one in a trial swap, one without
    // a module) has every cell swept.
    deadCells_.clear();
    std::erase_if(leftContext_, [&](const std::weak_ptr<SlotContent>& weak) {
        const auto content = weak.lock();
        if (!content) return true;
        if (content->IsAlive()) return owner && owner->Contains(content.get());
        const SlotModule* module = content->slotModule();
        const SingleSlotModule* single = module ? module->single() : nullptr;
        if (!single) {
            all = true;
        } else if (const Slot* cell = single->Held()) {
            deadCells_.push_back(cell);
        }
        return false;
    });
    const size_t count = slots->all.size();
    if (swept_.size() != count) {
        swept_.assign(count, SweptCell{});
        all = true;
    }
    sweptKnown_ = true;
    const bool noted = !deadCells_.empty();
    // Whether the cell kept in `kept` is passed over: unstamped since its last sweep, of this
    // board, and not the cell of a content that left and died.
    const auto passed = [&](const Slot* cell, const SweptCell& kept) {
        return cell != nullptr && kept.cell == cell && cell->changedAt() == kept.stampAt &&
               cell->boardVersion() == version &&
               (!noted || std::find(deadCells_.begin(), deadCells_.end(), cell) == deadCells_.end());
    };
    SweptCell* record = swept_.data();
    const auto end = slots->all.end();
    for (auto at = slots->all.begin(); at != end; ++at, ++record) {
        // Most cells are passed over: their run is walked without a call, so that the walk's
        // reads of the map stay in registers.
        if (!all) {
            while (passed(at->second.get(), *record)) {
                ++record;
                if (++at == end) return;
            }
        }
        const std::shared_ptr<Slot>& slot = at->second;
        const Slot* cell = slot.get();
        SweptCell& kept = *record;
        kept = SweptCell{};
        if (cell == nullptr) continue;
        bool strangers = cell->boardVersion() != version;
        slot->RemoveContentIf([version, &strangers](const SlotContent& content) {
            if (content.boardVersion() != version) strangers = true;
            return !content.IsAlive();
        });
        // A cell that held a content of no context or of another is swept every time.
        kept = SweptCell{cell, strangers ? unswept : cell->changedAt()};
    }
}

bool GravityProcessor::IsStable() {
    if (generator && generator->Generate()) return false;
    const auto owner = context();
    if (!owner) return true;
    // A board found still stays still until something on it changes.
    const BoardVersion& counts = *owner->version();
    const uint64_t version = counts.value();
    if (version == stableVersion) return true;
    // Without the context's word on joins and leaves, the places kept cannot be matched to its chips.
    const bool told = chipsOf_ == owner.get() && onItemAdded_.connected();
    if (!chipsKnown_ || !told) {
        chipsKnown_ = told;
        placesKnown_ = false;
    }
    const Stillness kept = placesKnown_ ? StillAfterShifts(*owner, counts) : Stillness::Unknown;
    if (kept == Stillness::Still) {
        stableVersion = version;
        placesShifts_ = counts.shifts();
        placesOthers_ = otherItemChanges_;
        return true;
    }
    // A chip that moved is falling: the whole scan would stop at it or at one before it and answer
    // the same, after noting places that the next answer reads anew anyway.
    if (kept == Stillness::Falling) {
        placesKnown_ = false;
        return false;
    }
    // The context's own list is read in place; the asks stop at the first chip that falls, and
    // the places are noted as the scan goes, for the next still answer after shifts: each over
    // the last scan's entry, which leaves nothing to copy or to grow, and only the chips seen kept.
    // A scan that stops at a falling chip notes fewer places than the list holds: the entries
    // after them stay for the next scan to write over, and only the first `placesSeen_` count.
    // The entries held are counted here, not read from the list after each chip's virtual ask.
    placesKnown_ = false;
    bool still = true;
    size_t noted = 0;
    size_t held = places_.size();
    owner->ForEach<Chip>([this, &still, &noted, &held](Chip& chip) {
        still = !chip.IsAlive() || Stable(chip);
        if (!still) return false;
        if (noted == held) {
            places_.emplace_back();
            ++held;
        }
        WritePlace(places_[noted++], chip);
        return true;
    });
    placesSeen_ = noted;
    if (!still) return false;
    stableVersion = version;
    placesKnown_ = chipsKnown_;
    placesShifts_ = counts.shifts();
    placesOthers_ = otherItemChanges_;
    placesContents_ = counts.contents();
    return true;
}

void GravityProcessor::WritePlace(Place& place, const Chip& chip) {
    const Slot* cell = CellOf(chip);
    place.cell = cell;
    place.chipMoves = chip.placeChanges();
    place.cellMoves = cell ? cell->placeChanges() : 0;
}

GravityProcessor::Stillness GravityProcessor::StillAfterShifts(const LiveContext& owner, const BoardVersion& counts) {
    // Anything but a shift or another item's joining or leaving since (a filing, a kill, a hit, a
    // colour) needs the whole scan. Such an item (an effect, a flight) stands in no cell until it is
    // filed in one, and a new cell leads nowhere until it is linked: both move the contents count.
    const uint64_t explained = (counts.shifts() - placesShifts_) + (otherItemChanges_ - placesOthers_);
    if (counts.contents() != placesContents_ || counts.value() - stableVersion != explained) return Stillness::Unknown;
    // Only other items came and went: no chip moved.
    if (counts.shifts() == placesShifts_) return Stillness::Still;
    size_t i = 0;
    Stillness found = Stillness::Still;
    owner.ForEach<Chip>([this, &i, &found](Chip& chip) {
        if (i >= placesSeen_) {
            found = Stillness::Unknown;  // a chip the places do not know of: the whole scan decides
            return false;
        }
        Place& place = places_[i++];
        // The contents count stood, so the cell noted is still on the board.
        if (chip.placeChanges() == place.chipMoves && (!place.cell || place.cell->placeChanges() == place.cellMoves))
            return true;
        // A chip that moved, back to where it stood or not, is asked: its answer reads only the
        // board, which only shifts changed, and its place.
        if (chip.IsAlive() && !Stable(chip)) {
            found = Stillness::Falling;
            return false;
        }
        WritePlace(place, chip);
        return true;
    });
    if (found == Stillness::Still && i != placesSeen_) return Stillness::Unknown;
    return found;
}

void GravityProcessor::SlotsBake() {
    if (slots) slots->Bake();
    slotBakeDirty = false;
}

platform::Routine GravityProcessor::SlotBakeLogic(std::shared_ptr<GravityProcessor> self) {
    while (self->IsAlive()) {
        if (self->slotBakeDirty && self->slotBakeDA.GetAccess()) self->SlotsBake();
        co_yield nullptr;
    }
}

// Kept whole: one routine whose waits share the chips it follows across frames.
platform::Routine GravityProcessor::Logic(std::shared_ptr<GravityProcessor> self) {
    const auto owner = self->context();
    if (!owner) co_return;
    auto physicCaught = owner->CatchWhere<ChipPhysic>([self](const std::shared_ptr<ChipPhysic>& found) {
        if (!found->IsAlive()) return false;
        self->physic = found;
        return true;
    });
    if (physicCaught) co_yield physicCaught;
    auto generatorCaught =
        owner->CatchWhere<IChipGeneratorController>([self](const std::shared_ptr<IChipGeneratorController>& found) {
            if (!Alive(std::dynamic_pointer_cast<ILiveContexted>(found))) return false;
            self->generator = found;
            return true;
        });
    if (generatorCaught) co_yield generatorCaught;
    self->physic->SetIncomingSlotForAllSlots();
    self->physic->UpdateFlows();

    brintel::utilities::DelayedAccess throttle(self->_waitBetweenFallingSlots,
                                               brintel::utilities::DelayedAccess::AccessMoment::Delayed);
    // Generators and bomb emissions add to the chips being followed while a fall runs.
    const auto tracked = std::make_shared<FollowedChips>();
    const std::shared_ptr<BoardVersion> version = owner->version();
    const BoardVersion* const counts = version.get();
    const auto pace = std::make_shared<Pace>(self->_waitBetweenFallingSlots);
    bool gravity = false;
    for (;;) {
        if (!self->IsAlive()) co_return;
        const auto gameplay = self->gameplay.lock();
        if (gameplay) gameplay->SetState(State::GravityStable, true);
        while (self->IsStable()) {
            co_yield nullptr;
            if (!self->IsAlive()) co_return;
        }
        tracked->Clear();
        if (self->slots)
            ForEachVisibleChip(*self->slots, [&](int2, std::shared_ptr<Chip> chip) { tracked->Add(std::move(chip)); });
        co_yield nullptr;

        if (gameplay) gameplay->SetState(State::GravityStable, false);
        StartSimulations(*tracked, counts);
        platform::Connection onGenerate, onEmitBomb;
        if (self->events) {
            // The hub may keep a handler after it was disconnected: it must not keep the chips.
            const std::weak_ptr<FollowedChips> follow = tracked;
            const auto append = [follow](Chip& chip) {
                if (const auto list = follow.lock()) list->Add(std::static_pointer_cast<Chip>(chip.shared_from_this()));
            };
            onGenerate = self->events->onGenerate.Add(append);
            onEmitBomb = self->events->onEmitBomb.Add([append](Chip& chip, Slot&) { append(chip); });
        }
        gravity = false;
        throttle.ResetTimer();

        size_t moving = 0;
        for (;;) {
            const bool generated = self->generator->Generate();
            if (!generated && !AnyInMotion(tracked->list, moving)) {
                onGenerate.disconnect();
                onEmitBomb.disconnect();
                throttle.ResetTimer();
                break;
            }
            gravity = true;
            tracked->RemoveDead();
            if (throttle.GetAccess()) StartSimulations(*tracked, counts);
            pace->Begin();
            co_yield pace;
        }

        bool refill = false;
        for (;;) {
            if (!AnySimulating(tracked->list)) break;
            if (throttle.GetAccess()) StopChipsAtRest(*tracked, counts);
            // A ready generator refills at once: the board is not settled yet.
            if (self->generator->IsReadyToGenerate()) {
                refill = true;
                break;
            }
            co_yield nullptr;
        }
        if (!refill) {
            if (self->events) self->events->onFieldGetStable();
            if (gravity) {
                if (const auto reactions = Reactions::Get(self->field.lock())) reactions->Fill(Reaction::Type::Gravity);
            }
        }
        self->RemoveDeadContents();
    }
}

}  // namespace ombrix::gameplay::match3
