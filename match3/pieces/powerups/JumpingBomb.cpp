/*
 * Runs a seeking piece from its blast to its landing in three settings: alone, carrying another
 * power-up, and as a pair that sends off several flights. Each setting fills a SeekingFlight with
 * copied values and callbacks, and the flight then reports its take-off and landing through those
 * callbacks. LoadData has to come first, since it supplies the blast, the effect names and the
 * shock waves. In a combination the preparing step comes next (PrepareMixWith or Prepare), because
 * the routine that follows relies on the colour, the carried copy or the centre blast made there.
 */
#include "match3/pieces/powerups/JumpingBomb.h"

#include "match3/model/contents/Effect.h"
#include "match3/model/contents/GameplayItemCreator.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/hits/HitContext.h"
#include "match3/model/ports/BoardSoundPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/SlotModule.h"
#include "match3/model/slots/Slots.h"
#include "match3/pieces/chips/Chip.h"
#include "match3/pieces/powerups/Bomb.h"
#include "match3/rules/colors/ItemColorInfoExtensions.h"
#include "match3/rules/colors/LevelColorSettings.h"
#include "match3/rules/matching/MatchingPool.h"
#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/routines/GlobalCoroutine.h"
#include "match3/runtime/routines/Wait.h"

namespace ombrix::gameplay::match3 {

namespace {

using State = LevelGameplay::State;

// Played when a lone piece lands and when a carried power-up is delivered; the flights of
// JumpingMix do not play it.
constexpr const char* LandSound = "SeekingMissleLand";
// The combination of two seeking pieces launches its flights this many frames apart.
constexpr int FramesBetweenFlights = 3;

// A record without explosion data gives default parameters, so callers can pass the result on
// without checking for null.
ExplosionParameters ExplosionOf(const std::shared_ptr<dataholders::ExplosionParametersData>& data) {
    return data ? ExplosionParameters{data->Radius, data->Force} : ExplosionParameters{};
}

std::shared_ptr<HitContext> OneCellHit(const std::shared_ptr<LiveContext>& context, const std::shared_ptr<Slot>& slot) {
    return std::make_shared<HitContext>(context, std::vector<std::shared_ptr<Slot>>{slot}, HitReason::BombExplosion,
                                        ItemColorInfo{}, nullptr, nullptr, true, false, false, MixHitType::Null);
}

// Infection spreads only if the flight set out infected and the board still holds some infection
// at the moment of landing, which may be many frames later.
void ReportLandingJelly(const std::shared_ptr<InfectionController>& jelly, const std::shared_ptr<Slot>& slot,
                        bool infected) {
    if (!infected || !jelly || !jelly->HasAnyInfectionInBoard()) return;
    jelly->CheckInfect(InfectionHitContext{InfectionType::JumpingBombLand, slot, {slot}, true, std::nullopt});
}

// The live cell the flight landed on, else the cell now standing at its last target's place.
std::shared_ptr<Slot> LandingCell(const std::shared_ptr<Field>& board, const std::shared_ptr<Slot>& slot,
                                  int2 coordinate) {
    // The cell may have died during the flight, so the coordinate is the second choice. Null comes
    // back when there is no coordinate, no board or no cell at that place, and Land then does
    // nothing.
    if (Alive(slot)) return slot;
    if (coordinate == SeekingFlight::NoCoordinate || !board || !board->slots) return nullptr;
    const auto* found = board->slots->all.tryGet(coordinate);
    return found ? *found : nullptr;
}

// A colour of the level's palette for a flight of pieces that have none; 0 without a palette.
ItemColorInfo RandomLevelColor(const std::shared_ptr<LiveContext>& context) {
    // The cast also fails for a palette of another type, so that case gets colour 0 just like a
    // missing context or palette. The result is marked Known either way.
    const auto palette = context ? context->GetArgument<PresetColorSettings>() : nullptr;
    const auto* level = dynamic_cast<const LevelColorSettings*>(palette.get());
    return ItemColorInfo{ItemColor::Known, level ? level->GetRandomColorID() : 0};
}

// The board counts a seeking piece as flying from its take-off until its landing.
void SetMissileFlying(const std::weak_ptr<LevelGameplay>& mode, bool value) {
    // The landing may come after the level's gameplay object is gone; the weak pointer turns the
    // call into a no-op then.
    if (const auto held = mode.lock()) held->SetState(State::MissileFlying, value);
}

}  // namespace

void JumpingBomb::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    pieces::BombChipBase::LoadData(data);
    std::shared_ptr<const dataholders::JumpingBombData> record;
    // A record that fails validation leaves this class's fields at their earlier values. The hit
    // then stays null on a fresh piece, which is why the routines test it before use.
    if (!ValidateData(data, record)) return;
    _jumpingBombData = record;
    jumpingEffectName = record->JumpingEffectPrefabName;
    jumpingExplosionEffectName = record->JumpingExplosionEffectPrefabName;
    hitEffectName = record->HitEffectPrefabName;
    hit = MakeHit<BombHit>(Instantiator);
    hit->LoadData(record->HitData);
    startExplosion = ExplosionOf(record->StartExplosion);
    endExplosion = ExplosionOf(record->EndExplosion);
    mixPriority = record->MixPriority;
}

platform::Routine JumpingBomb::Exploding() {
    // The routine takes a shared pointer to the piece, so the piece's memory lasts as long as the
    // routine does, even once the board has dropped it. The piece must already be owned by a
    // shared_ptr for this to work.
    return ExplodingRoutine(std::static_pointer_cast<JumpingBomb>(shared_from_this()));
}

// Copies the piece's present state into the flight. Later changes to the piece, such as a new
// colour or effect name, do not reach a flight already made, so PrepareMixWith has to finish
// before MixRoutine calls this.
std::shared_ptr<SeekingFlight> JumpingBomb::MakeFlight(std::string ticketSource,
                                                       SeekingFlight::Landing completion) const {
    auto flight = std::make_shared<SeekingFlight>();
    flight->context = context();
    flight->instantiator = Instantiator;
    flight->field = field;
    flight->effects = effectCreator;
    flight->ticketSource = std::move(ticketSource);
    flight->effectName = jumpingEffectName;
    flight->hitEffectName = hitEffectName;
    flight->from = position();
    flight->color = colorInfo();
    const auto cell = currentSlot();
    // Either source is enough: a clean piece standing on an infected cell still sends off an
    // infected flight.
    flight->infected =
        IsInfected() || (_infectionController && cell && _infectionController->SlotHasInfection(cell->coordinate));
    flight->completion = std::move(completion);
    return flight;
}

// Static, because the piece may no longer exist when the flight arrives; all it needs comes in as
// arguments or from the flight. Without a live context or a cell the landing is skipped whole: no
// shock wave, hit or sound.
void JumpingBomb::Land(const SeekingFlight& flight, const std::shared_ptr<Slot>& slot, const ExplosionParameters& wave,
                       bool infected, const std::shared_ptr<InfectionController>& jelly,
                       const std::shared_ptr<match3::AudioController>& audio) {
    const auto owner = flight.context.lock();
    const auto board = flight.field.lock();
    if (!owner || !slot) return;
    // The ticket is a local, so it is held through the shock wave, the hit and the infection
    // report, and released on return.
    const auto ticket = MatchingPool::Get(owner)->Use("JumpingBomb_Exploding_JumpCallback");
    if (board) board->Explode(slot->position(), &wave);
    slot->HitAndScore(OneCellHit(owner, slot));
    ReportLandingJelly(jelly, slot, infected);
    if (audio) audio->PlayOneShot(BoardSoundBank, LandSound);
    // Refreshed last, so that the ratings are taken after the hit has acted on the cell.
    if (flight.rating) flight.rating->Refresh();
}

// Runs from the flight's take-off callback if the piece still exists. Marking the piece infected
// here does not change the flight, whose own infected value was copied when it was made.
void JumpingBomb::OnJump() {
    if (!IsInfected() && _infectionController)
        if (const auto cell = currentSlot()) SetIsInfected(_infectionController->SlotHasInfection(cell->coordinate));
    const auto board = field.lock();
    if (jumpingExplosionEffectName.empty() || !board || !effectCreator) return;
    effectCreator->Emit(*board, jumpingExplosionEffectName, position(), {});
}

platform::Routine JumpingBomb::ExplodingRoutine(std::shared_ptr<JumpingBomb> self) {
    // The flight keeps the piece listed as reacting until it lands, long after the piece is gone.
    std::shared_ptr<BombReactionTracker::Hold> reacting;
    if (self->_bombReactionTracker) reacting = self->_bombReactionTracker->Enter(*self);
    const std::weak_ptr<LevelGameplay> mode = self->gameplay;
    SetMissileFlying(mode, true);
    const auto owner = self->context();
    // The blast needs the module of the cell the piece stands on. A piece without one skips the
    // blast but still takes off.
    if (const SlotModule* module = self->slotModule(); self->hit && module) {
        // The piece owns its square blast, so a power-up its own swap created is spared by it.
        self->hit->Initialize(*module, owner, self);
        self->hit->Prepare();
        // A distance of 0 means there is no area to hit. The piece then hits just its own cell,
        // and only when its hit context marks the node bomb and jumping bomb combination;
        // otherwise nothing is hit before the flight.
        if (self->hit->distance != 0) {
            self->RunRoutine(self->hit->Logic(true));
        } else if (self->hitContext && self->hitContext->IsNodeBombAndJumpingBombMix) {
            if (const auto cell = self->currentSlot())
                cell->HitAndScore(std::make_shared<HitContext>(owner, cell, HitReason::BombExplosion));
        }
    }
    std::shared_ptr<void> ticket;
    if (owner) ticket = MatchingPool::Get(owner)->Use("JumpingBomb_Exploding");
    const std::weak_ptr<Field> board = self->field;
    // These copies are what the landing works with, so it does not have to reach back into the
    // piece.
    const auto wave = self->endExplosion;
    const auto jelly = self->_infectionController;
    const auto audio = self->AudioController;
    auto flight = self->MakeFlight("JumpingBomb_Jump", nullptr);
    const bool infected = flight->infected;
    const std::weak_ptr<JumpingBomb> piece = self;
    // The flight owns this callback, so it is captured as a raw pointer: a shared pointer would
    // make the flight own itself and never be freed. The piece is captured weakly, so the flight
    // does not prolong its life and targetSlot is written only if the piece is still there.
    flight->completion = [flight = flight.get(), board, wave, infected, jelly, audio, reacting, mode, piece](
                             const std::shared_ptr<Slot>& slot, int2 coordinate) mutable {
        const auto target = LandingCell(board.lock(), slot, coordinate);
        if (const auto held = piece.lock()) held->targetSlot = target;
        Land(*flight, target, wave, infected, jelly, audio);
        SetMissileFlying(mode, false);
        reacting.reset();
    };
    flight->onTakeOff = [piece](const std::shared_ptr<Effect>&) {
        if (const auto held = piece.lock()) held->OnJump();
    };
    self->RunRoutine(SeekingFlight::Fly(flight));
    if (const auto held = board.lock()) held->Explode(self->position(), &self->startExplosion);
    self->BreakParent(false);
    // One yield only: the routine does not wait for the landing. Its ticket and its reference to
    // the piece last until it is resumed and ends, while the flight goes on in its own routine.
    co_yield nullptr;
}

// Readies this piece to carry the other one. All that is needed from the other piece, its colour,
// type, ID and sound, is read before it is killed.
void JumpingBomb::PrepareMixWith(const std::shared_ptr<match3::Chip>& other, pieces::ChipMix& mix) {
    if (!other) return;
    const auto* colored = other->kinds().colored;
    if (colored && ItemColorInfoExtensions::IsMatchableColor(other->colorInfo())) {
        SetColorInfo(other->colorInfo());
    } else {
        SetColorInfo(RandomLevelColor(context()));
    }
    if (GameplayItemCreator) {
        const match3::Chip& model = *other;
        // typeid on a reference gives the object's real type, so a Propeller held as a Chip is
        // recreated as a Propeller. The result is null if the new item is not a BombChipBase.
        mixedChip = std::dynamic_pointer_cast<pieces::BombChipBase>(
            GameplayItemCreator->CreateItem(std::type_index(typeid(model)), other->ID()));
    }
    if (const auto* piece = dynamic_cast<const pieces::Chip*>(other.get())) mixedChipSoundString = piece->GetSound();
    other->HideAndKill();
    // Without a copy the other piece is still gone, and the combination keeps its effect name.
    if (!mixedChip) return;
    mixedChip->SetColorInfo(colorInfo());
    // The look passes from the combination to this piece, where MakeFlight picks it up. An empty
    // name keeps the piece's own effect.
    if (!mix.effectName.empty()) jumpingEffectName = mix.effectName;
    mix.effectName.clear();
}

// The routine owns the piece but sees the combination only through a weak pointer, so the
// combination may end first.
platform::Routine JumpingBomb::MixLogic(std::function<void()> unlock, pieces::ChipMix& mix) {
    return MixRoutine(std::static_pointer_cast<JumpingBomb>(shared_from_this()), std::move(unlock),
                      std::static_pointer_cast<pieces::ChipMix>(mix.shared_from_this()));
}

// Blasts at the centre, waits for the flight to land, then sets off the carried copy there. Unlike
// ExplodingRoutine it stays suspended through the whole flight, so a plain local hold keeps the
// piece listed as reacting.
platform::Routine JumpingBomb::MixRoutine(std::shared_ptr<JumpingBomb> self, std::function<void()> unlock,
                                          std::weak_ptr<pieces::ChipMix> mix) {
    std::unique_ptr<BombReactionTracker::Hold> reacting;
    if (self->_bombReactionTracker) reacting = self->_bombReactionTracker->Enter(*self);
    const auto owner = self->context();
    const auto held = mix.lock();
    const auto centre = held ? held->slot.lock() : nullptr;
    // The blast and the take-off stand on the combination's cell.
    if (self->hit && centre) {
        // Uses the centre cell's temporary module and names no owning piece, whereas the lone
        // piece passes its own module and itself.
        self->hit->Initialize(centre->GetTempModule(), owner, nullptr);
        self->hit->Prepare();
        self->RunRoutine(self->hit->Logic(true));
    }
    std::shared_ptr<void> ticket;
    if (owner) ticket = MatchingPool::Get(owner)->Use("JumpingBomb_MixLogic");
    // Called before the flight is awaited, so whatever it releases does not have to wait for the
    // landing.
    if (unlock) unlock();
    std::shared_ptr<Slot> landing;
    auto flight =
        self->MakeFlight("JumpingBomb_Jump", [&landing](const std::shared_ptr<Slot>& slot, int2) { landing = slot; });
    if (centre) flight->from = centre->position();
    // Lets the carried power-up supply the shape used for rating; this stays null if there is no
    // copy or it provides none.
    flight->shape = std::dynamic_pointer_cast<const IRatingShapeProvider>(self->mixedChip);
    const auto board = self->field.lock();
    auto jump = SeekingFlight::Fly(flight);
    co_yield jump;
    const auto carried = self->mixedChip;
    // The landing cell can die before this point and the board can go away, so both are checked
    // again. If either check fails, the copy is dropped without being set off.
    if (Alive(landing) && carried && board && Alive(board)) {
        carried->emitType = SlotContent::EmitType::Matching;
        carried->SetPosition(self->position());
        board->AddContent(carried);
        // The carried piece is centred on the landing cell without taking the place of what
        // stands there: its blast reaches that too.
        if (SlotModule* module = carried->slotModule()) module->SetCenterSlot(landing);
        carried->SetLocalPosition(platform::Vector2::zero());
        // With no delay of its own left, the copy does not add a wait after the flight.
        carried->destroyingDelay = 0.0f;
        carried->SetIsInfected(flight->infected);
        ReportLandingJelly(self->_infectionController, landing, flight->infected);
        carried->Hit(std::make_shared<HitContext>(owner, landing, HitReason::BombExplosion));
        if (self->AudioController) {
            self->AudioController->PlayOneShot(BoardSoundBank, LandSound);
            if (!self->mixedChipSoundString.empty())
                self->AudioController->PlayOneShot(BoardSoundBank, self->mixedChipSoundString);
        }
        // The listing ends here, before the wait below, so the carried piece's own reaction does
        // not keep this one listed.
        reacting.reset();
        if (!self->isKilled()) self->HideAndKill();
        if (flight->rating) flight->rating->Refresh();
        while (Alive(carried)) co_yield nullptr;
    }
    self->mixedChip.reset();
}

// Returns a pointer the piece still owns, so it must not be kept beyond the piece's life. Null
// means no centre cell, or a cell whose content is not a JumpingBomb.
BombHitBase* JumpingMix::GetHitBase(const pieces::GetMixBombHitParams& params) {
    if (!params.CenterSlot) return nullptr;
    const auto* piece = dynamic_cast<JumpingBomb*>(params.CenterSlot->GetCurrentContent().get());
    return piece ? piece->hit.get() : nullptr;
}

void JumpingMix::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    pieces::ChipMix::LoadData(data);
    std::shared_ptr<const dataholders::JumpingMixData> record;
    // If validation fails, count keeps its default of 3 and the effect names stay empty.
    if (!ValidateData(data, record)) return;
    _jumpingMixData = record;
    count = record->Count;
    startExplosion = ExplosionOf(record->StartExplosion);
    endExplosion = ExplosionOf(record->EndExplosion);
    nodeEffectName = record->NodeEffectPrefabName;
    hitEffectName = record->HitEffectPrefabName;
}

// The second piece's colour wins, then the first's, then a random one from the level. For example,
// if chipB has no colour and chipA has colour 2, the flights take colour 2. Both pieces must be
// non-null.
void JumpingMix::Prepare(const std::shared_ptr<match3::Chip>& chipA, const std::shared_ptr<match3::Chip>& chipB) {
    if (chipB->colorInfo().IsKnown() && chipB->kinds().colored)
        flightColor = chipB->colorInfo();
    else if (chipA->colorInfo().IsKnown() && chipA->kinds().colored)
        flightColor = chipA->colorInfo();
    else
        flightColor = RandomLevelColor(context());
    // Read before the pieces are killed, while chipA still stands on its cell; the centre blast
    // below is built on this cell.
    centerSlot = chipA->currentSlot();
    chipA->HideAndKill();
    chipB->HideAndKill();
    jumpingBomb = std::dynamic_pointer_cast<JumpingBomb>(chipA);
    const auto centre = centerSlot.lock();
    // The centre piece is gone before its blast runs, so the blast is a copy of its own.
    if (jumpingBomb && jumpingBomb->_jumpingBombData && centre) {
        centreHit = MakeHit<BombHit>(Instantiator);
        centreHit->LoadData(jumpingBomb->_jumpingBombData->HitData);
        centreHit->SetIsInfected(IsInfected());
        centreHit->Initialize(centre->GetTempModule(), context(), nullptr);
        centreHit->Prepare();
    }
    if (const auto rating = ContentRating::CreateOrFind(context(), Instantiator)) rating->Refresh();
}

platform::Routine JumpingMix::Logic() { return LogicRoutine(std::static_pointer_cast<JumpingMix>(shared_from_this())); }

// Builds one flight of the pair. Its callbacks hold copies and weak pointers instead of the
// combination itself, so a flight does not keep the combination alive.
std::shared_ptr<SeekingFlight> JumpingMix::MakeFlight() {
    auto flight = std::make_shared<SeekingFlight>();
    flight->context = context();
    flight->instantiator = Instantiator;
    flight->field = field;
    flight->effects = EffectCreator;
    flight->ticketSource = "JumpingBomb_Jump";
    flight->effectName = nodeEffectName;
    flight->hitEffectName = hitEffectName;
    flight->from = position();
    flight->color = flightColor;
    flight->infected = IsInfected();
    flight->keepLastCoordinate = false;
    std::shared_ptr<BombReactionTracker::Hold> reacting;
    // Each flight enters the register separately: with a count of 3 there are three holds, and
    // each is let go by its own flight's completion.
    if (_bombReactionTracker) reacting = _bombReactionTracker->Enter(*this);
    const std::weak_ptr<Field> board = field;
    const std::weak_ptr<LiveContext> owner = context();
    const auto centre = position();
    const auto landingWave = endExplosion;
    const auto takeOffWave = startExplosion;
    const auto jelly = _infectionController;
    const bool infected = IsInfected();
    flight->onTakeOff = [board, centre, takeOffWave](const std::shared_ptr<Effect>& effect) {
        // No take-off effect means no take-off shock wave.
        if (const auto held = board.lock(); held && effect) held->Explode(centre, &takeOffWave);
    };
    // The landing's shock wave stands on the combination's cell, not on the landing cell.
    flight->onArrive = [board, owner, centre, landingWave, jelly, infected](const std::shared_ptr<Slot>& slot, int2) {
        const auto held = board.lock();
        if (held) held->Explode(centre, &landingWave);
        const auto context = owner.lock();
        // The shock wave above needs only the board, so it runs even when the flight arrives
        // without a cell; the hit and the infection report need both a cell and a context.
        if (!slot || !context) return;
        slot->HitAndScore(OneCellHit(context, slot));
        ReportLandingJelly(jelly, slot, infected);
    };
    flight->completion = [reacting](const std::shared_ptr<Slot>&, int2) mutable { reacting.reset(); };
    return flight;
}

// Starts the centre blast, launches the flights one by one and ends once all have landed. A count
// of 0 launches nothing and ends at once.
platform::Routine JumpingMix::LogicRoutine(std::shared_ptr<JumpingMix> self) {
    if (self->centreHit) self->RunRoutine(self->centreHit->Logic(true));
    // Shared with the completions, which count it down from the flights' own routines.
    auto active = std::make_shared<int32_t>(0);
    for (int32_t launched = 0; launched < self->count; ++launched) {
        auto flight = self->MakeFlight();
        auto completion = std::move(flight->completion);
        // Wraps the flight's own completion, which releases its register hold, and then counts the
        // flight as landed. Each flight must reach this once, or the final wait below never ends.
        flight->completion = [completion, active](const std::shared_ptr<Slot>& slot, int2 coordinate) {
            completion(slot, coordinate);
            --*active;
        };
        ++*active;
        self->RunRoutine(SeekingFlight::Fly(flight));
        // Asks for 3 + 1 = 4. The pause follows the last launch too, so a count of 3 gives three
        // pauses before the wait for landings starts.
        auto pause = std::make_shared<SkipFrames>(FramesBetweenFlights + 1);
        co_yield pause;
    }
    while (*active > 0) co_yield nullptr;
}

void PaperPlaneBoosterMix::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    pieces::ChipMix::LoadData(data);
    std::shared_ptr<const dataholders::PaperPlaneBoosterMixData> record;
    if (!ValidateData(data, record)) return;
    _paperPlaneBoosterMixData = record;
    // Replaces the effect name held by the base combination, and PrepareMixWith hands that name on
    // to the flight. A failed validation leaves the base's name in place.
    effectName = record->PaperPlaneBoosterMixEffectPrefabName;
}

void PaperPlaneBoosterMix::Prepare(const std::shared_ptr<match3::Chip>& chipA,
                                   const std::shared_ptr<match3::Chip>& chipB) {
    // The base goes first, because center and second are inherited and this class never sets them
    // itself.
    pieces::ChipMix::Prepare(chipA, chipB);
    CloseCenterAndSecond();
}

void PaperPlaneBoosterMix::CloseCenterAndSecond() {
    // Only the bodies' game objects are switched off; the chips are not killed here, so the
    // propeller can still run its flight.
    for (const auto& chip : {center, second})
        if (chip && chip->body()) chip->body()->gameObject().setActive(false);
}

}  // namespace ombrix::gameplay::match3
