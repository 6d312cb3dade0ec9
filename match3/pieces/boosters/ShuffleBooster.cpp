/*
 * Gathers the board's chips at its centre, shuffles them and throws them back to their new slots.
 * The board is darkened before the base logic starts, and a target is picked without the player,
 * as the hit concerns the whole board. The hit uncovers the board, then alternates between waiting
 * for the usage clip and flying the chips; an abort uncovers it too. Chips are held weakly between
 * these steps, since one may vanish on the way.
 */
#include "match3/pieces/boosters/ShuffleBooster.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "core/geometry/EasingFunctions.h"
#include "match3/model/contents/SlotContent.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/gameplay/LevelGameplayShuffle.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/SlotLayerBase.h"
#include "match3/model/slots/SlotModule.h"
#include "match3/model/slots/Slots.h"
#include "match3/runtime/routines/Wait.h"
#include "match3/runtime/space/SpaceTime.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::match3 {

namespace {

using State = LevelGameplayState;

constexpr const char* MaskBody = "TutorialBlackMask";
constexpr const char* OpenEvent = "Open";
constexpr const char* FailureSource = "Booster";

// The chips keep still in the booster whatever gravity says; each gets its own hold back when
// the hit ends, however it ends.
class StillChips {
public:
    explicit StillChips(const std::vector<std::shared_ptr<Chip>>& chips) {
        for (const auto& chip : chips) {
            // The old value is saved before it is overwritten, so a chip that was already locked
            // stays locked afterwards. Each chip should be listed once: a second entry would save
            // the true set here.
            held.emplace_back(chip, chip->lockPosition);
            chip->lockPosition = true;
        }
    }
    // A copy would restore the locks a second time, at the end of its own life.
    StillChips(const StillChips&) = delete;
    StillChips& operator=(const StillChips&) = delete;
    ~StillChips() {
        for (const auto& [weak, lock] : held)
            if (const auto chip = weak.lock()) chip->lockPosition = lock;
    }
    std::vector<std::weak_ptr<Chip>> Chips() const {
        std::vector<std::weak_ptr<Chip>> chips;
        for (const auto& entry : held) chips.push_back(entry.first);
        return chips;
    }

private:
    std::vector<std::pair<std::weak_ptr<Chip>, bool>> held;
};

}  // namespace

void ShuffleBooster::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    GPBooster::LoadData(data);
    std::shared_ptr<const dataholders::ShuffleBoosterData> record;
    if (!ValidateData(data, record)) return;
    _shuffleBoosterData = record;
    putChipBouncing = {};
    if (record->PutChipBouncing) putChipBouncing = {record->PutChipBouncing->Radius, record->PutChipBouncing->Force};
}

// Not a coroutine: the board is covered during the call, before the base routine takes its first
// step.
platform::Routine ShuffleBooster::Logic() {
    CoverBoard();
    return GPBooster::Logic();
}

void ShuffleBooster::CoverBoard() {
    const auto board = Board();
    if (!board) return;
    // A layer of no cells: no slot takes a touch while the board is dark.
    board->interactionLayer = std::make_shared<SlotLayer>();
    // The empty layer is already in place here, so touches are stopped even when no mask can be
    // made.
    if (!_coverMaker || !board->slots) return;
    std::vector<int2> cells;
    for (const auto& [coordinate, slot] : board->slots->all)
        if (slot) cells.push_back(coordinate);
    _maskRenderer = _coverMaker->Cover(MaskBody, board->slots->slotsBody, cells);
}

// May be called again once the board is clear: the mask and the layer are then already empty,
// though the event is raised each time.
void ShuffleBooster::Uncover() {
    if (_maskRenderer) _maskRenderer->Remove();
    _maskRenderer.reset();
    if (const auto board = Board()) board->interactionLayer.reset();
    OnClearFocus.raise();
}

void ShuffleBooster::AbortUse() {
    // A use aborted before its hit never reaches HitLogic, so the mask and the empty layer have to
    // be removed here.
    Uncover();
    GPBooster::AbortUse();
}

void ShuffleBooster::ForceSetTargetSlot() {
    const auto mode = gameplay.lock();
    // While power-ups are spawning no target is set, and TargetSlot keeps the value it had.
    if (mode && HasFlag(mode->state(), State::PowerUpSpawning)) return;
    const auto board = Board();
    if (!board || !board->slots) return;
    // The first slot with content will do, since HitLogic ignores which one it is given.
    // FilterSlot logs a warning for each empty slot passed on the way.
    for (const auto& [coordinate, slot] : board->slots->all) {
        if (!slot || !FilterSlot(*slot)) continue;
        TargetSlot = slot;
        return;
    }
}

bool ShuffleBooster::FilterSlot(const Slot& slot) const {
    if (slot.GetCurrentContent()) return true;
    platform::Log::warning(fmt::format("Tried using booster '{0}' on an empty slot!", match3::ToString(BoosterType())));
    return false;
}

platform::Routine ShuffleBooster::HitLogic(std::shared_ptr<Slot>) {
    // Comes before the checks below, so that an early return does not leave the board dark.
    Uncover();
    const auto mode = gameplay.lock();
    const auto board = Board();
    if (!mode || !board || !board->slots) co_return;
    mode->SetState(State::BoosterActive, true);
    const platform::Rect edge = board->slots->edge;
    SetPosition(platform::Vector2(edge.x + edge.width * 0.5f, edge.y + edge.height * 0.5f));

    // Shared with the callback, which may still be held after this routine's frame is gone.
    const auto opened = std::make_shared<bool>(false);
    PlayHitSound("ShuffleBooster");
    // The event is awaited twice: first to gather the chips, then, after the flag is cleared, to
    // let them out. The end of the clip stands in for either.
    const auto clip = StartUsageAnimation([opened](const std::string& event) {
        if (event == OpenEvent) *opened = true;
    });
    const StillChips still(LevelGameplayShuffle::GetShuffleData(*mode).ShuffleChips);
    // Taken before the shuffle, so the chips thrown back are the same ones that were gathered.
    const auto chips = still.Chips();

    while (!*opened && !clip->IsComplete()) co_yield nullptr;
    {
        auto gathering = FlyAll(chips, false);
        co_yield gathering;
    }

    std::string reason;
    const auto glided = std::make_shared<bool>(false);
    const bool shuffled = mode->TryShuffle([glided] { *glided = true; }, reason, false);
    if (shuffled) {
        MarkHitLanded();
    } else {
        // The hit stays unmarked, so the unit is given back. The glide is not awaited either, as
        // the wait below asks for it only after a successful shuffle.
        platform::Log::error("EXCEPTION! Shuffle Booster failed! We couldn't shuffle for given reason: " + reason);
        OnShuffleFailed.raise(FailureSource, reason);
    }

    *opened = false;
    // The board's own glide puts the hidden chips into their new slots first; the throw back
    // must not fight it.
    while ((!*opened && !clip->IsComplete()) || (shuffled && !*glided)) co_yield nullptr;
    {
        // Runs after a failed shuffle too: the chips are hidden at the centre by now and would
        // otherwise stay there.
        auto throwing = FlyAll(chips, true);
        co_yield throwing;
    }
    // Both flags change only after the last flight is over, so matching is not allowed from here
    // while chips are still in the air.
    mode->SetState(State::MatchingAllowed, true);
    mode->SetState(State::BoosterActive, false);
}

platform::Routine ShuffleBooster::FlyAll(std::vector<std::weak_ptr<Chip>> chips, bool back) {
    std::vector<CoroutineCore::RoutinePtr> flights;
    for (const auto& weak : chips) {
        const auto chip = weak.lock();
        if (!chip) continue;
        if (!back) {
            flights.push_back(RunRoutine(MoveChip(chip, position(), false)));
            continue;
        }
        // After a shuffle the module gives the chip's new place. A chip without one lands where it
        // stands, so that position must be read before the chip is moved to the centre.
        const SlotModule* module = chip->slotModule();
        const platform::Vector2 landing = module ? module->Position() : chip->position();
        chip->SetPosition(position());
        flights.push_back(RunRoutine(ThrowBack(weak, landing)));
    }
    // The flights run side by side, so the wait lasts as long as the slowest of them, not their
    // sum.
    const auto flying = [&flights] {
        return std::any_of(flights.begin(), flights.end(), [](const auto& flight) { return !flight->IsComplete(); });
    };
    while (flying()) co_yield nullptr;
}

platform::Routine ShuffleBooster::ThrowBack(std::weak_ptr<Chip> chip, platform::Vector2 landingPoint) {
    auto flight = MoveChip(std::move(chip), landingPoint, true);
    // The wave waits for the whole flight, so neighbours are pushed at the landing and not at the
    // throw.
    co_yield flight;
    if (const auto board = Board()) board->Explode(landingPoint, &putChipBouncing);
}

platform::Routine ShuffleBooster::MoveChip(std::weak_ptr<Chip> chip, platform::Vector2 landingPoint, bool show) {
    platform::Vector2 start;
    {
        // The strong reference ends with this block, so the flight does not keep the chip alive
        // during the delay.
        const auto moved = chip.lock();
        if (!moved) co_return;
        start = moved->position();
        if (show) moved->SetEnabled(true);
    }
    auto delay = std::make_shared<match3::Wait>(random().Range(0.0f, MaxFlightDelay));
    co_yield delay;
    const float flightTime = random().Range(0, 1) == 0 ? ShortFlight : LongFlight;
    for (float t = 0.0f; t < 1.0f;) {
        const auto moved = chip.lock();
        if (!moved) co_return;
        // Progress along the path is eased while the arc follows plain t. At t = 0.25 the chip has
        // covered 0.0625 of the way but stands at about 0.71 of the arc's height; at 0.5 it is
        // halfway and at the top.
        const float eased = EasingFunctions::InOutCubic(std::clamp(t, 0.0f, 1.0f));
        const float arc = FlightArc * std::sin(std::numbers::pi_v<float> * t);
        moved->SetPosition(start + (landingPoint - start) * eased + platform::Vector2(0.0f, 1.0f) * arc);
        co_yield nullptr;
        // Without the board's clock there is no time to fly in: the chip lands at once.
        const SpaceTime* clock = time();
        // t is the share of the flight done: a Delta of 0.02 in a flight of 0.5 adds 0.04 a frame.
        t = clock ? t + clock->Delta / flightTime : 1.0f;
    }
    const auto moved = chip.lock();
    if (!moved) co_return;
    // The loop ends without drawing t = 1, so the exact landing point is set here; a gathered chip
    // is hidden only once it has arrived.
    moved->SetPosition(landingPoint);
    if (!show) moved->SetEnabled(false);
}

}  // namespace ombrix::gameplay::match3
