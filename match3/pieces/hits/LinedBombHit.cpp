/*
 * Finds the slots a line blast covers and hits them in order of their distance from the centre.
 * Prepare must follow Initialize, whose epicentre and context it reads; it fills hitGroup and
 * hitContext, and Logic then uses the group up step by step. GetHitGroup also notes each line's
 * reach in lineInfos, which the effect callback shares. On a board with jelly, ReportJelly
 * announces the covered lines before the first hit and HitSlot follows with a check per slot.
 */
#include "match3/pieces/hits/LinedBombHit.h"

#include <algorithm>

#include "match3/model/hits/HitContext.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/space/SpaceTime.h"

namespace ombrix::gameplay::match3 {

namespace {

bool Holds(Side sides, Side side) { return (sides & side) == side; }

// The grid step sideways of a line: its direction turned a quarter counter-clockwise.
int2 Sideways(Side direction) { return Sides::ToInt2(Sides::Rotate(direction, 2)); }

}  // namespace

bool LineInfo::Equal(Side otherSide, int32_t otherOffset) const {
    // A LineInfo keeps its shift as a grid vector but a Line keeps a signed count, so the count is
    // turned into a vector before the two are compared.
    return side == otherSide && offset == Sideways(otherSide) * otherOffset;
}

void LinedBombHit::LoadData(const std::shared_ptr<const dataholders::BombHitBaseData>& data) {
    const auto record = std::dynamic_pointer_cast<const dataholders::LinedBombHitData>(data);
    if (!record) return;
    side = record->Side;
    waveOffset = record->WaveOffset;
    // Reset first, so a record without explosion data does not keep the values loaded before.
    explosion = {};
    if (record->ExplosionData) explosion = {record->ExplosionData->Radius, record->ExplosionData->Force};
    extraWait = record->ExtraWait;
}

std::vector<LinedBombHit::Line> LinedBombHit::Lines() const {
    std::vector<Line> lines;
    for (const Side direction : Sides::all) {
        if (!Holds(side, direction)) continue;
        // A waveOffset of 0 gives one line per direction; 1 gives three, at -1, 0 and 1, so four
        // directions make 12 lines.
        for (int32_t offset = -waveOffset; offset <= waveOffset; ++offset) lines.push_back({direction, offset});
    }
    return lines;
}

std::vector<std::shared_ptr<Slot>> LinedBombHit::GetHitGroup(const match3::Slots& allSlots,
                                                             const HitEpicenter& epicenter,
                                                             const std::shared_ptr<LiveContext>&) {
    const auto board = allSlots.field.lock();
    const area bounds = board ? board->Area() : area::Null;
    std::vector<std::shared_ptr<Slot>> group = epicenter.Slots();
    // Fixed before the search, because group grows while only its first ownCells entries are the
    // epicentre's. The lambda takes its iterators anew on each call, since push_back can move the
    // storage.
    const size_t ownCells = group.size();
    const auto isOwnCell = [&](const std::shared_ptr<Slot>& slot) {
        return std::find(group.begin(), group.begin() + static_cast<std::ptrdiff_t>(ownCells), slot) !=
               group.begin() + static_cast<std::ptrdiff_t>(ownCells);
    };
    std::vector<int2> reached;
    std::vector<Line> lines = Lines();
    for (int32_t k = 0; !lines.empty(); ++k) {
        for (size_t i = 0; i < lines.size();) {
            const Line& line = lines[i];
            const int2 point =
                epicenter.center + Sides::ToInt2(line.direction) * k + Sideways(line.direction) * line.offset;
            // Lines can overlap: left and right both start at the centre at k = 0. The first to
            // get there claims the point, so the slot joins the group once and counts towards that
            // line's size alone.
            if (std::find(reached.begin(), reached.end(), point) == reached.end()) {
                if (const auto* found = allSlots.all.tryGet(point); found && *found) {
                    if (!isOwnCell(*found)) group.push_back(*found);
                    reached.push_back(point);
                    auto info = std::find_if(lineInfos->begin(), lineInfos->end(), [&](const LineInfo& known) {
                        return known.Equal(line.direction, line.offset);
                    });
                    if (info == lineInfos->end())
                        info = lineInfos->insert(lineInfos->end(),
                                                 LineInfo{Sideways(line.direction) * line.offset, 0, line.direction});
                    info->size = std::max(info->size, k);
                }
            }
            // An empty point inside the bounds keeps the line going; a point outside ends it.
            // Without a board each line ends after its first point, so the search still finishes.
            if (bounds.isNull || !bounds.Contains(point)) {
                lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
                // The next line has moved into index i, so i must not advance.
                continue;
            }
            ++i;
        }
    }
    return group;
}

void LinedBombHit::Prepare(bool hitSelf_) {
    hitSelf = hitSelf_;
    const auto owner = context();
    const auto slots = owner ? owner->GetArgument<match3::Slots>() : nullptr;
    if (!slots) return;
    hitGroup = GetHitGroup(*slots, epicenter(), owner);
    hitContext = std::make_shared<HitContext>(owner, hitGroup, Reason, ItemColorInfo{}, nullptr, ownerBomb(), true,
                                              false, false, MixHitType::Null);
    hitContext->mixHitType = MixHitType::LineHit;
}

EffectCreator::Callbacks LinedBombHit::GetDestroyingEffectCallbacks() const {
    auto callback = std::make_shared<LinedExplosionCallback>();
    callback->lines = lineInfos;
    return {callback};
}

std::vector<std::shared_ptr<Slot>> LinedBombHit::TakeStep(int2 centre, int32_t step) {
    std::vector<std::shared_ptr<Slot>> taken;
    // The step is the slot's distance from the centre, not the k at which GetHitGroup found it.
    // Null entries are dropped as well; if they stayed, the loop in Logic would never see an empty
    // group.
    std::erase_if(hitGroup, [&](const std::shared_ptr<Slot>& slot) {
        if (slot && slot->coordinate.EightSideDistanceTo(centre) != step) return false;
        if (slot) taken.push_back(slot);
        return true;
    });
    return taken;
}

void LinedBombHit::HitSlot(Slot& slot) const {
    // The scope exists only if there was jelly when the blast began; the board is asked again
    // because that may have changed by the time this step lands.
    if (jellyWaitScope_ && _infectionController && _infectionController->HasAnyInfectionInBoard())
        _infectionController->CheckInfectAfterWait(std::static_pointer_cast<Slot>(slot.shared_from_this()), true,
                                                   jellyWaitScope_);
    if (const auto board = slot.field.lock()) board->Explode(slot.position(), &explosion);
    ChainBombIn(slot);
    slot.HitAndScore(hitContext);
}

platform::Routine LinedBombHit::Logic(bool isLockSlots) {
    // The group holds an own cell once, so erasing one entry is enough. Done before the lock and
    // the jelly report, so that neither takes in cells this blast leaves out.
    if (!hitSelf)
        for (const auto& own : epicenter().Slots())
            if (const auto found = std::find(hitGroup.begin(), hitGroup.end(), own); found != hitGroup.end())
                hitGroup.erase(found);
    const auto owner = context();
    const auto slots = owner ? owner->GetArgument<match3::Slots>() : nullptr;
    std::shared_ptr<Slots::SlotLock> lock;
    if (isLockSlots && slots) lock = slots->Lock(hitGroup);
    if (!hitContext || !slots) co_return;
    const std::weak_ptr<match3::Slots> board = slots;
    SpaceTime* clock = slots->time();
    const bool waits = slots->simulation && slots->simulation->AllowToWait() && clock != nullptr;
    const float start = clock ? clock->AbsoluteTime : 0.0f;
    const int2 centre = epicenter().center;
    // Has to precede the loop: the rows and columns are picked from hitGroup, which TakeStep
    // empties.
    ReportJelly();
    // However the blast ends, it lets go of its context.
    struct Clearing {
        LinedBombHit& hit;
        ~Clearing() { hit.Clear(); }
    } const clearing{*this};
    // Each step keeps to the blast's own schedule from its first step, so a slot k steps out is
    // hit k x hitSpeed after the epicentre however the frames fall.
    for (int32_t step = 0; !hitGroup.empty(); ++step) {
        for (const auto& slot : TakeStep(centre, step)) HitSlot(*slot);
        if (!waits) continue;
        // Step 0 hits at start, step 3 at start + 0.15. If a frame arrives only at 0.12, steps 1
        // and 2 both run in it, their times of 0.05 and 0.10 having passed. The last step is
        // followed by a wait too, so a slot lock outlasts it by one interval.
        const float due = start + static_cast<float>(step + 1) * hitSpeed;
        while (due > clock->AbsoluteTime) {
            co_yield nullptr;
            if (!Alive(board.lock()) || OwnerKilled()) co_return;
        }
    }
}

void LinedBombHit::ReportJelly() const {
    if (!_infectionController || !_infectionController->HasAnyInfectionInBoard()) return;
    jellyWaitScope_ = std::make_shared<const int>(0);
    const auto centreSlot = epicenter().MainSlot();
    const int2 c = epicenter().center;
    const auto inRow = [&](int32_t y) {
        std::vector<std::shared_ptr<Slot>> row;
        for (const auto& slot : hitGroup)
            if (slot->coordinate.Y() == y) row.push_back(slot);
        return row;
    };
    const auto inColumn = [&](int32_t x) {
        std::vector<std::shared_ptr<Slot>> column;
        for (const auto& slot : hitGroup)
            if (slot->coordinate.X() == x) column.push_back(slot);
        return column;
    };
    const auto report = [&](InfectionType type, std::vector<std::shared_ptr<Slot>> group, int2 at) {
        _infectionController->CheckInfect(
            InfectionHitContext{type, centreSlot, std::move(group), IsInfected(), at, jellyWaitScope_});
    };
    // The count is directions times (2 x waveOffset + 1): 2 and 4 are unshifted lines, 12 is four
    // directions three wide. Another count, such as 6 for two directions three wide, reports
    // nothing here, though HitSlot still checks its slots.
    switch (Lines().size()) {
        case 2: {
            // Holds needs both sides of a pair, so a mixed pair such as Left and Top counts as
            // horizontal.
            const bool horizontal = Holds(side, Side::Left | Side::Right) || !Holds(side, Side::Top | Side::Bottom);
            report(horizontal ? InfectionType::LinedBombHorizontal : InfectionType::LinedBombVertical, hitGroup, c);
            return;
        }
        case 4:
            report(InfectionType::LinedBombHorizontal, inRow(c.Y()), c);
            report(InfectionType::LinedBombVertical, inColumn(c.X()), c);
            return;
        case 12:
            // With jelly already at the centre, one report of the whole group replaces the six
            // line reports below.
            if (_infectionController->SlotHasInfection(c)) {
                report(InfectionType::Match, hitGroup, c);
                return;
            }
            for (int32_t i = -1; i <= 1; ++i) {
                report(InfectionType::LinedBombHorizontal, inRow(c.Y() + i), c + int2(0, i));
                report(InfectionType::LinedBombVertical, inColumn(c.X() + i), c + int2(i, 0));
            }
            return;
        default: return;
    }
}

}  // namespace ombrix::gameplay::match3
