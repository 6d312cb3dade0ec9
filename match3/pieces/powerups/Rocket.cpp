/*
 * Runs the line blasts of a single rocket and of a swap that involves one. Both load a
 * LinedBombHit from their record, initialize and prepare it when destruction or the swap begins,
 * and later yield its Logic from a routine. The order load, Initialize, Prepare, Logic has to
 * hold, because each step works on the hit that the one before it set up. Around the blast both
 * keep an entry in the reaction tracker, which has to be given back once the blast is over.
 */
#include "match3/pieces/powerups/Rocket.h"

#include <algorithm>

#include "match3/model/contents/LevelContentStorage.h"
#include "match3/model/ports/BoardSoundPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/SlotModule.h"
#include "match3/model/slots/Slots.h"
#include "match3/pieces/hits/BombHit.h"
#include "match3/pieces/powerups/Bomb.h"
#include "match3/runtime/routines/Wait.h"

namespace ombrix::gameplay::match3 {

namespace {

// The cast gives null both for a missing chip and for one that is not a pieces::Chip, so either
// case is silent, as is a piece with an empty sound name.
void PlayDestroySoundOf(const LevelContent& owner, const std::shared_ptr<match3::Chip>& chip) {
    const auto* piece = dynamic_cast<const pieces::Chip*>(chip.get());
    if (!piece || !owner.AudioController) return;
    if (const std::string sound = piece->GetSound(); !sound.empty())
        owner.AudioController->PlayOneShot(BoardSoundBank, sound);
}

struct RocketKey {
    std::string_view key;
    Side line;
};
constexpr Side RowLine = Side::Left | Side::Right;
constexpr Side ColumnLine = Side::Top | Side::Bottom;
constexpr RocketKey RocketKeys[] = {
    {"HorizontalBomb", RowLine},  {"Rocket_H", RowLine},    {"RocketH", RowLine},
    {"VerticalBomb", ColumnLine}, {"Rocket_V", ColumnLine}, {"RocketV", ColumnLine},
};

}  // namespace

// The comparison is exact and case-sensitive: "Rocket_H" gives the row, "rocket_h" gives Null.
Side Rocket::LineOfKey(std::string_view key) {
    for (const auto& entry : RocketKeys)
        if (entry.key == key) return entry.line;
    return Side::Null;
}

std::shared_ptr<Rocket> Rocket::StoredAlong(Side line) {
    // Without this check Null would match a stored rocket whose hit has no straight side at all,
    // since its masked sides are Null too.
    if (line == Side::Null) return nullptr;
    // The mask drops every side but the four straight ones before comparing. A hit with all four
    // set therefore matches neither the row nor the column, only a request for both together.
    constexpr Side straight = RowLine | ColumnLine;
    return LevelContent::storage().GetItem<Rocket>(
        [line](const Rocket& rocket) { return rocket.hit && (rocket.hit->side & straight) == line; });
}

// If the record is refused, hit stays as it was, which is null for a new rocket; that is why the
// other methods test it before use.
void Rocket::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    pieces::BombChipBase::LoadData(data);
    std::shared_ptr<const dataholders::RocketData> record;
    if (!ValidateData(data, record)) return;
    rocketData = record;
    hit = MakeHit<LinedBombHit>(Instantiator);
    hit->LoadData(record->Hit);
}

// shared_from_this requires the rocket to be owned by a shared_ptr already. Without a hit or a
// slot module there is nothing to aim, and only the base's part runs.
void Rocket::OnStartDestroying() {
    pieces::BombChipBase::OnStartDestroying();
    const SlotModule* module = slotModule();
    if (!hit || !module) return;
    hit->Initialize(*module, context(), std::static_pointer_cast<Rocket>(shared_from_this()));
    hit->Prepare(true);
}

EffectCreator::Callbacks Rocket::GetDestroyingEffectCallbacks() const {
    auto callbacks = pieces::BombChipBase::GetDestroyingEffectCallbacks();
    if (hit)
        for (auto& callback : hit->GetDestroyingEffectCallbacks()) callbacks.push_back(std::move(callback));
    return callbacks;
}

// Every cell of a line gets the whole line as its shape, because a rocket landing anywhere on it
// hits the same cells: a row of nine gives nine shapes of nine slots. A hit needs both opposite
// sides to count as a line, and one that has both lines is rated by its columns only.
std::vector<RatingShape> Rocket::GetSlotShapes(const Slots& slots) const {
    std::vector<RatingShape> shapes;
    if (!hit) return shapes;
    const auto holds = [&](Side sides) { return (hit->side & sides) == sides; };
    const bool column = holds(Side::Top | Side::Bottom);
    const bool row = holds(Side::Left | Side::Right);
    if (!column && !row) return shapes;
    // The lines of the board in order of first appearance, each a shape for every cell in it.
    std::vector<std::pair<int32_t, std::vector<std::shared_ptr<Slot>>>> lines;
    for (const auto& [coordinate, slot] : slots.all) {
        if (!slot) continue;
        // Cells of one column share X and cells of one row share Y, so for a row blast (2, 5) and
        // (7, 5) both fall under key 5.
        const int32_t key = column ? coordinate.X() : coordinate.Y();
        auto line = std::find_if(lines.begin(), lines.end(), [&](const auto& entry) { return entry.first == key; });
        // The iterator is taken again from insert, since growing the vector can invalidate the old
        // one.
        if (line == lines.end()) line = lines.insert(lines.end(), {key, {}});
        line->second.push_back(slot);
    }
    for (const auto& [key, line] : lines)
        for (const auto& slot : line) shapes.push_back({slot, line});
    return shapes;
}

platform::Routine Rocket::Exploding() { return ExplodingRoutine(std::static_pointer_cast<Rocket>(shared_from_this())); }

// Static, with the rocket passed by value, so that the coroutine frame owns it and the piece lives
// until its blast has finished, even if the board lets it go.
platform::Routine Rocket::ExplodingRoutine(std::shared_ptr<Rocket> self) {
    self->SetEnabled(false);
    if (self->hit) {
        auto blast = self->hit->Logic(true);
        co_yield blast;
    }
    // Closes the entry that OnStartDestroyingBeforeDelay opened. It stands outside the hit check
    // so that a rocket without a hit leaves the tracker too.
    self->LeaveTracker();
}

// Unlike a rocket, the mix starts with a default hit, so hit is not null even when the record is
// refused, and the other methods use it unchecked.
void LineExplosionMix::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    pieces::ChipMix::LoadData(data);
    std::shared_ptr<const dataholders::LineExplosionMixData> record;
    if (!ValidateData(data, record)) return;
    _lineExplosionMixData = record;
    hit = MakeHit<LinedBombHit>(Instantiator);
    hit->LoadData(record->Hit);
    AnimationWaitTime = record->AnimationWaitTime;
    EffectDestroyWaitTime = record->EffectDestroyWaitTime;
}

match3::EffectCreator::Callbacks LineExplosionMix::GetEffectCallbacks() const {
    auto callbacks = pieces::ChipMix::GetEffectCallbacks();
    for (auto& callback : hit->GetDestroyingEffectCallbacks()) callbacks.push_back(std::move(callback));
    return callbacks;
}

// Rewards and colour are taken from the chips before they are killed. The chips are kept as
// members because Logic still needs their sounds and types afterwards. The infected flag is set on
// the hit before it is initialized and prepared.
void LineExplosionMix::Prepare(const std::shared_ptr<match3::Chip>& chipA, const std::shared_ptr<match3::Chip>& chipB) {
    centerChip = chipA;
    secondChip = chipB;
    AddRewards(*chipA, *chipB);
    ApplyColor(*chipA, *chipB);
    chipA->HideAndKill();
    chipB->HideAndKill();
    hit->SetIsInfected(IsInfected());
    const auto target = slot.lock();
    if (!target) return;
    hit->Initialize(target->GetTempModule(), context(), nullptr);
    hit->Prepare(true);
}

// The frame holds only this, so the caller must keep the mix alive while the routine runs. The
// tracker hold is a local, so it is also released when the routine is dropped halfway.
platform::Routine LineExplosionMix::Logic() {
    std::unique_ptr<BombReactionTracker::Hold> reaction;
    if (_bombReactionTracker) reaction = _bombReactionTracker->Enter(*this);
    OnBoosterMixExplode.raise();
    if (AnimationWaitTime > 0.0f) {
        auto wait = std::make_shared<match3::Wait>(AnimationWaitTime);
        co_yield wait;
    }
    PlayDestroySoundOf(*this, centerChip);
    PlayDestroySoundOf(*this, secondChip);
    const auto target = slot.lock();
    const bool bothRockets =
        dynamic_cast<const Rocket*>(centerChip.get()) && dynamic_cast<const Rocket*>(secondChip.get());
    if (target && !bothRockets) {
        const auto square = MakeHit<BombHit>(Instantiator);
        // One step in all eight directions around the target covers 3 x 3 cells. This blast is
        // yielded before the line hit's Logic is even created, so the square goes first.
        square->distance = 1;
        square->distanceType = int2::DistanceType::Eight;
        square->Initialize(target->GetTempModule(), context(), nullptr);
        square->Prepare();
        auto blast = square->Logic(true);
        co_yield blast;
    }
    auto lines = hit->Logic(true);
    co_yield lines;
    // Released before the last wait, so the time left for the effect to disappear does not count
    // as part of the reaction.
    reaction.reset();
    if (EffectDestroyWaitTime > 0.0f) {
        auto wait = std::make_shared<match3::Wait>(EffectDestroyWaitTime);
        co_yield wait;
    }
}

}  // namespace ombrix::gameplay::match3
