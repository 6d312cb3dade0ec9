/*
 * Holds the shared steps of a turn as free functions that keep no state of their own and work on
 * the mode, board and slots they are handed. A mode first asks PlayerTurnBlocked, then looks for a
 * recipe with FindMix. When there is one, it runs ApproachAndMix, which moves one chip onto the
 * other and has MakeChipMix build the combination. When a match earns a power-up instead,
 * PlacePowerUp creates it and puts it into the cell. Failures end in a null result or an early end
 * of the routine, so callers test what they get back.
 */
#include "match3/rules/gameplay/GameplayModeParts.h"

#include <algorithm>

#include <fmt/format.h>

#include "match3/model/contents/ContentInfoVariables.h"
#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/dataholders/ChipData.h"
#include "match3/model/dataholders/ChipMixData.h"
#include "match3/model/field/Field.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/level/LevelEvents.h"
#include "match3/model/ports/Block.h"
#include "match3/model/ports/ColorSettings.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/ports/chips/PowerUpPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/rules/colors/ItemColorInfoExtensions.h"
#include "match3/rules/colors/LevelColorSettings.h"
#include "match3/rules/gameplay/MatchThreeGameplay.h"
#include "match3/rules/matching/MatchingPool.h"
#include "match3/rules/ports/ChipMixPort.h"
#include "match3/rules/ports/ILastInteractedBombChip.h"
#include "match3/rules/spawning/ChipColorStrategy.h"
#include "match3/runtime/context/EngineException.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::match3 {

namespace {

bool HoldsChip(const Slot& slot) { return static_cast<bool>(ChipIn(slot)); }

}  // namespace

std::shared_ptr<Chip> ChipIn(const Slot& slot) {
    auto content = slot.GetCurrentContent();
    Chip* chip = content ? content->kinds().chip : nullptr;
    if (chip == nullptr) return nullptr;
    // The result shares ownership with the whole content but points at its chip part, so holding
    // the chip keeps the content alive. The chip pointer has to be read before the content is
    // moved away.
    return std::shared_ptr<Chip>(std::move(content), chip);
}

std::optional<ItemColorInfo> MatchableColour(const SlotContent* content) {
    const auto* colored = content ? content->kinds().colored : nullptr;
    if (!colored) return std::nullopt;
    const ItemColorInfo colour = colored->colorInfo();
    if (!ItemColorInfoExtensions::IsMatchableColor(colour)) return std::nullopt;
    return colour;
}

std::shared_ptr<IChipColorStrategy> MakeBuildColorStrategy(const LevelGameplay& mode) {
    const auto board = mode.field.lock();
    // A board that is gone or has no context gives no colours, and settings of another type are
    // dropped by the cast below. In each case the strategy is still made, with null settings.
    const auto colors =
        board && board->fieldContext ? board->fieldContext->GetArgument<PresetColorSettings>() : nullptr;
    return std::make_shared<ChipColorStrategyFixed>(mode.slots, std::dynamic_pointer_cast<LevelColorSettings>(colors));
}

bool PlayerTurnBlocked(LevelGameplay& mode, const std::vector<std::shared_ptr<Slot>>& slots) {
    // The checks on the mode as a whole come first, since they need no slot.
    if (!mode.IsWaitingForPlayerTurn() || mode.AreGoalsComplete() || !mode.AllowToMoveByLimiter() ||
        !mode.turnLockers.empty())
        return true;
    const auto board = mode.field.lock();
    // Missing slots have to be turned away here, because the loops after this one dereference each
    // slot without a test.
    for (const auto& slot : slots)
        if (!slot || !board || !board->IsInteractable(*slot)) return true;
    // A piece whose destruction has begun stays in its cell until it dies. Moved or set off
    // meanwhile, it would die on the way and be filed again as a dead piece.
    for (const auto& slot : slots)
        if (const auto content = slot->GetCurrentContent(); content && content->GetIsDestroyed()) return true;
    if (std::all_of(slots.begin(), slots.end(), [](const auto& slot) { return HoldsChip(*slot); })) return false;
    // Only a pair gets this second chance. A chip beside an empty cell passes, a chip beside a
    // block does not, and a single slot without a chip stays blocked.
    if (slots.size() == 2) {
        const auto isFree = [](const Slot& slot) {
            const auto content = slot.GetCurrentContent();
            return !HoldsChip(slot) && !dynamic_cast<IBlock*>(content.get());
        };
        const Slot& a = *slots[0];
        const Slot& b = *slots[1];
        // Two chips have already passed above, so at most one of the pair holds a chip here and
        // both directions must be tried.
        if ((HoldsChip(a) && isFree(b)) || (HoldsChip(b) && isFree(a))) return false;
    }
    return true;
}

const dataholders::ChipMixRecipeData* FindMix(const std::vector<dataholders::ChipMixRecipeData>& mixes,
                                              const std::shared_ptr<Chip>& chipA, const std::shared_ptr<Chip>& chipB) {
    if (!chipA || !chipB) return nullptr;
    // The result points into the caller's table and holds only as long as that table is not
    // changed. Earlier rows win over later ones.
    for (const auto& row : mixes)
        if (row.Equals(chipA->ID(), chipB->ID())) return &row;
    return nullptr;
}

void Bounce(Field& board, platform::Vector2 at, const dataholders::ExplosionParametersData& wave) {
    const ExplosionParameters parameters{wave.Radius, wave.Force};
    board.Explode(at, &parameters);
}

std::shared_ptr<ChipMix> MakeChipMix(Field& board, GameplayPrefabsContainer* prefabs, const std::string& mixId,
                                     const std::shared_ptr<Chip>& target, const std::shared_ptr<Chip>& moved,
                                     brintel::utilities::QRandom& random, std::string_view where) {
    std::shared_ptr<dataholders::ChipMixData> record;
    // A missing container and an unknown id are the same failure here: both are logged and give no
    // mix.
    if (!prefabs || !prefabs->TryGetData(mixId, record)) {
        // This one diagnostic goes to the log as an error, not as an exception.
        platform::Log::error(ExceptionText(
            std::string(where), "Could not instantiate mix '" + mixId + "' because could not get data of it!"));
        return nullptr;
    }
    // The record names the class to create, while the mix id selects the data copied into it.
    const auto mix = board.InstantiateAndCopyData<ChipMix>(record->ReferenceType(), mixId);
    if (!mix) return nullptr;
    // The generator is touched only once the mix exists, so the failures above draw nothing from
    // it.
    mix->SetRandom(random.NewRandom());
    if (target) {
        mix->SetPosition(target->position());
        mix->slot = target->currentSlot();
    }
    mix->SetChips(target, moved);
    return mix;
}

// All arguments are taken by value because the routine goes on after the call has returned, and a
// reference could outlive what it refers to.
platform::Routine ApproachAndMix(std::shared_ptr<LevelGameplay> mode, std::shared_ptr<GameplayPrefabsContainer> prefabs,
                                 std::shared_ptr<Slot> onto, std::shared_ptr<Slot> from, std::string mixId,
                                 float duration, platform::AnimationCurve curve, std::string source) {
    const auto board = mode->field.lock();
    const auto owner = mode->context();
    const auto target = std::dynamic_pointer_cast<Chip>(onto->GetCurrentContent());
    const auto moved = std::dynamic_pointer_cast<Chip>(from->GetCurrentContent());
    if (!board || !owner || !target || !moved) co_return;
    // The ticket is held until the combination stands on the board, so the board never looks
    // settled in between; the combination locks the two slots itself for as long as it runs.
    auto ticket = MatchingPool::Get(owner)->Use(source);
    {
        // This lock ends with the block, while the ticket lasts to the end of the routine. The mix
        // is therefore made with this lock already released but the board still counted as busy.
        auto lock = mode->slots ? mode->slots->Lock(std::vector<std::shared_ptr<Slot>>{onto, from}) : nullptr;
        // The flag covers just the span of the animation and is taken back before the chip is
        // handed to the mix.
        moved->lockPosition = true;
        auto approach = MatchThreeGameplay::MoveChipAnimation(moved, onto->position(), duration, std::move(curve));
        co_yield approach;
        moved->lockPosition = false;
    }
    if (const auto mix = MakeChipMix(*board, prefabs.get(), mixId, target, moved, mode->random(), source))
        board->AddContent(mix);
}

std::shared_ptr<SlotContent> PlacePowerUp(Field& board, Slot& cell, const dataholders::BombChipBaseData& record,
                                          std::optional<ItemColorInfo> colour, int64_t solutionID, LevelEvents* events,
                                          std::string_view where) {
    // The plain chip the power-up replaces passes on the power-up that led to it.
    const auto replaced = std::dynamic_pointer_cast<ILastInteractedBombChip>(cell.GetCurrentContent());
    const std::string className(record.ReferenceType());
    const auto made = board.InstantiateAndCopyData<SlotContent>(className, record.ID);
    // An object that was created but is no chip counts as a failure too, and nothing has been
    // added to the board or the cell by then.
    auto* chip = dynamic_cast<Chip*>(made.get());
    if (!made || !chip) {
        LogException(std::string(where), fmt::format("no power-up class '{0}' for '{1}'", className, record.ID));
        return nullptr;
    }
    made->SetPosition(cell.position());
    // A colour given for a piece that takes none is left out without an error.
    if (colour && dynamic_cast<IColored*>(made.get()) != nullptr) {
        auto variable = std::make_shared<ColoredVariable>();
        variable->info = *colour;
        made->SetupVariable(variable);
    }
    // The origin and the match id are set before the piece is added and announced, so listeners on
    // the hub already find them on it.
    made->emitType = SlotContent::EmitType::Matching;
    made->solutionID = solutionID;
    board.AddContent(made);
    cell.AddContent(made, false);
    // Announced only after the piece is in its cell; the hub may be null.
    if (events) events->onEmitBomb(*chip, cell);
    // The replaced piece was fetched before the cell got its new content, and the pointer held
    // here keeps it readable now. An empty cell, or a piece without that interface, passes nothing
    // on.
    if (auto* bomb = dynamic_cast<BombChipBase*>(made.get()); bomb && replaced)
        if (const auto earlier = replaced->LastInteractedBombChip()) bomb->SetLastInteractedBombChip(earlier);
    return made;
}

}  // namespace ombrix::gameplay::match3
