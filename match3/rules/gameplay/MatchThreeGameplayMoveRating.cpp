// The rating of the moves the search finds: the trial swaps counted on the colour grid, the better
// match of a swap at either cell, and the potentials of taps, power-up swaps and mixes by the
// board's highlight scores and the goal items each would reach.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "match3/model/contents/GameplayItemCreator.h"
#include "match3/model/contents/LevelContentStorage.h"
#include "match3/model/contents/SlotContent.h"
#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/field/Field.h"
#include "match3/model/ports/ICollectionGoal.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/ports/chips/PowerUpPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/rules/colors/ItemColorInfoExtensions.h"
#include "match3/rules/gameplay/MatchThreeGameplay.h"
#include "match3/rules/gameplay/MoveSearchParts.h"
#include "match3/rules/hints/IContentRatingProvider.h"
#include "match3/rules/ports/ChipMixPort.h"
#include "match3/rules/ports/ISwipeableWithDisco.h"
#include "match3/runtime/context/BoardVersion.h"
#include "match3/runtime/context/EngineException.h"
#include "match3/runtime/context/LiveContext.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::match3 {

namespace {

using move_search::Contents;

using dataholders::CombinationType;

// A match that creates a line, square or cross power-up needs this many pieces; a disco five.
constexpr int32_t PowerUpMatchSize = 4;
constexpr int32_t DiscoMatchSize = 5;
// What a match whose near hits reach goal items gains over the same match that reaches none.
constexpr int32_t GoalReachingMatchBonus = 2;

void Remove(Contents& contents, const std::shared_ptr<SlotContent>& content) {
    contents.erase(std::remove(contents.begin(), contents.end(), content), contents.end());
}

// The move becomes a tap of the piece in its A cell.
void KeepOnlyA(Move& move, const std::shared_ptr<SlotContent>& leaving) {
    if (move.solution) Remove(move.solution->contents, leaving);
    move.B = Move::TapB;
    move.BSlot.reset();
}

// The move becomes a tap of the piece in its B cell, which becomes its A.
void KeepOnlyB(Move& move, const std::shared_ptr<SlotContent>& leaving) {
    if (move.solution) Remove(move.solution->contents, leaving);
    move.A = move.B;
    move.ASlot = move.BSlot;
    move.B = Move::TapB;
    move.BSlot.reset();
}

}  // namespace

MatchThreeGameplay::TrialCount MatchThreeGameplay::CountTrialSwap(int2 a, int2 b,
                                                                  const std::shared_ptr<SlotContent>& chip,
                                                                  const std::shared_ptr<SlotContent>& nextChip) {
    const auto* atA = _isReadyDict.tryGet(a);
    const auto* atB = _isReadyDict.tryGet(b);
    if (atA == nullptr || atB == nullptr || atA->first != chip || atB->first != nextChip) return {};
    if (!search_.trialColoursFresh || search_.trialColoursVersion != _isReadyDict.version()) FillTrialColours();
    // Only the colours are swapped: the count needs no piece to stand anywhere else. The grid
    // has the dictionary's bounds, so both cells are there.
    auto* colourA = search_.trialColours.At(a);
    auto* colourB = search_.trialColours.At(b);
    std::swap(*colourA, *colourB);
    const TrialCount count{true, MakesAnyMatchAt(search_.trialColours, a), MakesAnyMatchAt(search_.trialColours, b)};
    std::swap(*colourA, *colourB);
    return count;
}

void MatchThreeGameplay::RateTrialSwap(Move& move, const std::shared_ptr<SlotContent>& chip,
                                       const std::shared_ptr<SlotContent>& nextChip, const TrialCount& count) {
    // A counted pair was read on the colours of the dictionary as it stands, and without goals
    // that rate pieces the rating reads nothing of the board beyond what the analysis reads.
    if (trialOnColours_ && count.counted && search_.trialColoursFresh &&
        search_.trialColoursVersion == _isReadyDict.version() && GoalRaters().empty()) {
        RateTrialOnColours(move, count);
        return;
    }
    // The trial swap moves the two entries of the frame's dictionary with its pieces, and every
    // analysis below reads them from there.
    const uint64_t before = _isReadyDict.version();
    TemporarySwap(move, chip, nextChip, true);
    const bool out = SwapIsReadyContent(_isReadyDict, move);
    // Once the entries are exchanged, the dictionary is the board the count read: the analysis
    // finds no match where the count found none.
    const bool known = count.counted && out;

    const auto atSlot = !known || count.atA ? AnalyseMatch(move.ASlot, &_isReadyDict, known) : nullptr;
    const int32_t slotPotential = atSlot ? GetComboOrTripleMatchPotential(*atSlot) : 0;
    const auto atNeighbour = !known || count.atB ? AnalyseMatch(move.BSlot, &_isReadyDict, known) : nullptr;
    const int32_t neighbourPotential = atNeighbour ? GetComboOrTripleMatchPotential(*atNeighbour) : 0;
    if (atNeighbour && (!atSlot || atNeighbour->potential >= atSlot->potential)) {
        move.solution = atNeighbour;
        move.potencial = neighbourPotential;
    } else if (atSlot) {
        move.solution = atSlot;
        move.potencial = slotPotential;
    }

    TemporarySwap(move, chip, nextChip, false);
    const bool back = SwapIsReadyContent(_isReadyDict, move);
    // The same pair exchanged twice, and nothing else, leaves the dictionary as the trial
    // colours were read from.
    constexpr uint64_t exchanges = 2;
    const bool restored = out && back && _isReadyDict.version() == before + exchanges;
    if (restored && search_.trialColoursVersion == before) search_.trialColoursVersion = _isReadyDict.version();
    if (restored && search_.searchDictVersion == before) search_.searchDictVersion = _isReadyDict.version();
}

template <class CellShape>
void MatchThreeGameplay::RateBetterCell(Move& move, const TrialCount& count, CellShape&& shapeAt) {
    MatchShape atSlot;
    MatchShape atNeighbour;
    const bool slotMatch = count.atA && shapeAt(true, atSlot);
    const int32_t slotPotential = slotMatch ? ComboPotential(atSlot.combo, 0) : 0;
    // The slot's analysis is set aside while the neighbour's is made in the scratch.
    const bool aside = slotMatch && count.atB;
    if (aside) SwapShapeScratch();
    const bool neighbourMatch = count.atB && shapeAt(false, atNeighbour);
    const int32_t neighbourPotential = neighbourMatch ? ComboPotential(atNeighbour.combo, 0) : 0;
    // Only the better match becomes a solution, of the scratch that holds its analysis.
    if (neighbourMatch && (!slotMatch || atNeighbour.potential >= atSlot.potential)) {
        move.solution = SolutionOf(atNeighbour);
        move.potencial = neighbourPotential;
    } else if (slotMatch) {
        if (aside) SwapShapeScratch();
        move.solution = SolutionOf(atSlot);
        move.potencial = slotPotential;
    }
}

void MatchThreeGameplay::RateTrialOnColours(Move& move, const TrialCount& count) {
    const int2 a = move.A;
    const int2 b = move.B;
    // The same exchange of the two cells' colours the count made.
    TrialColour* colourA = search_.trialColours.At(a);
    TrialColour* colourB = search_.trialColours.At(b);
    if (colourA == nullptr || colourB == nullptr) return;
    std::swap(*colourA, *colourB);
    RateBetterCell(move, count, [&](bool atSlot, MatchShape& shape) {
        return atSlot ? TrialShape(a, a, b, shape) : TrialShape(b, a, b, shape);
    });
    std::swap(*colourA, *colourB);
}

void MatchThreeGameplay::RateQuickOnColours(Move& move, const TrialCount& count, size_t placeA, size_t placeB) {
    static_assert(MoveSearchScratch::UniversalCode == QuickUniversalCode);
    const int2 a = move.A;
    const int2 b = move.B;
    // The count's exchange of the two cells' colours, on the bytes.
    uint8_t* codes = &*search_.quickColours.begin();
    std::swap(codes[placeA], codes[placeB]);
    RateBetterCell(move, count, [&](bool atSlot, MatchShape& shape) {
        return atSlot ? QuickTrialShape(placeA, a, b, shape) : QuickTrialShape(placeB, b, a, shape);
    });
    std::swap(codes[placeA], codes[placeB]);
}

void MatchThreeGameplay::SwapShapeScratch() {
    _sides.swap(_asideSides);
    _square.swap(_asideSquare);
    _shapePieces.swap(_asideShapePieces);
}

int32_t MatchThreeGameplay::GetRocketPotential(const SlotContent& chip) {
    if (!move_search::IsKind(&chip, PowerUpKind::Rocket)) return 0;
    return highlightScores().RocketTap + GetExtraPotential(*move_search::PowerUpOf(&chip), chip);
}

int32_t MatchThreeGameplay::GetBombPotential(const SlotContent& chip) {
    if (!move_search::IsKind(&chip, PowerUpKind::Bomb)) return 0;
    return highlightScores().BombTap + GetExtraPotential(*move_search::PowerUpOf(&chip), chip);
}

int32_t MatchThreeGameplay::GetMissilePotential(const SlotContent& chip) {
    if (!move_search::IsKind(&chip, PowerUpKind::JumpingBomb)) return 0;
    return highlightScores().MissileTapOrSwipe + GetExtraPotential(*move_search::PowerUpOf(&chip), chip);
}

int32_t MatchThreeGameplay::GetDiscoPotential(const SlotContent& chip) {
    if (!move_search::IsKind(&chip, PowerUpKind::Disco)) return 0;
    return highlightScores().DiscoTap + GetExtraPotential(*move_search::PowerUpOf(&chip), chip);
}

namespace {

using move_search::Contents;

// The goal counts of the family's power-up of a swap, where it stands and where the swap would
// take it; the move turns into a tap when the power-up reaches more where it stands.
int32_t WeighPowerUpSwap(MatchThreeGameplay& mode, Move& move, const std::shared_ptr<SlotContent>& chip,
                         const std::shared_ptr<SlotContent>& nextChip, PowerUpKind kind) {
    const bool atA = move_search::IsKind(chip.get(), kind);
    auto* powerUp = move_search::PowerUpOf(atA ? chip.get() : nextChip.get());
    const int32_t countA = mode.GetExtraPotential(*powerUp, *chip);
    const int32_t countB = mode.GetExtraPotential(*powerUp, *nextChip);
    if (atA && countA > countB) KeepOnlyA(move, nextChip);
    if (!atA && countB > countA) KeepOnlyB(move, chip);
    return std::max(countA, countB);
}

}  // namespace

int32_t MatchThreeGameplay::GetPotentialForRocketAndNormalChip(Move& move, const std::shared_ptr<SlotContent>& chip,
                                                               const std::shared_ptr<SlotContent>& nextChip) {
    const int32_t reached = WeighPowerUpSwap(*this, move, chip, nextChip, PowerUpKind::Rocket);
    const auto& scores = highlightScores();
    return reached + (reached >= 1 ? scores.RocketTapOrSwipe : scores.RocketTap);
}

int32_t MatchThreeGameplay::GetPotentialForBombAndNormalChip(Move& move, const std::shared_ptr<SlotContent>& chip,
                                                             const std::shared_ptr<SlotContent>& nextChip) {
    const int32_t reached = WeighPowerUpSwap(*this, move, chip, nextChip, PowerUpKind::Bomb);
    const auto& scores = highlightScores();
    return reached + (reached >= 1 ? scores.BombTapOrSwipe : scores.BombTap);
}

int32_t MatchThreeGameplay::GetPotentialForMissileAndNormalChip(Move& move, const std::shared_ptr<SlotContent>& chip,
                                                                const std::shared_ptr<SlotContent>& nextChip) {
    return WeighPowerUpSwap(*this, move, chip, nextChip, PowerUpKind::JumpingBomb) +
           highlightScores().MissileTapOrSwipe;
}

int32_t MatchThreeGameplay::GetMixPotential(const dataholders::ChipMixRecipeData& mixRecipe,
                                            const std::shared_ptr<SlotContent>& chip,
                                            const std::shared_ptr<SlotContent>& nextChip, Move& move) {
    const auto& scores = highlightScores();
    const auto pair = [&](PowerUpKind first, PowerUpKind second) {
        return (move_search::IsKind(chip.get(), first) && move_search::IsKind(nextChip.get(), second)) ||
               (move_search::IsKind(chip.get(), second) && move_search::IsKind(nextChip.get(), first));
    };
    using K = PowerUpKind;
    if (pair(K::Disco, K::Disco)) return scores.DiscoDisco;
    if (pair(K::Disco, K::JumpingBomb)) return scores.DiscoMissile;
    if (pair(K::Disco, K::Rocket)) return scores.DiscoRocket;
    if (pair(K::Disco, K::Bomb)) return scores.DiscoBomb;
    if (pair(K::JumpingBomb, K::Rocket)) return scores.MissileRocket;
    if (pair(K::JumpingBomb, K::JumpingBomb)) return scores.MissileMissile;
    if (pair(K::JumpingBomb, K::Bomb)) return scores.MissileBomb;
    if (pair(K::Bomb, K::Rocket)) return scores.BombRocket + GetExtraPotentialForMix(mixRecipe, *chip, *nextChip);
    if (pair(K::Bomb, K::Bomb)) return scores.BombBomb + GetExtraPotentialForMix(mixRecipe, *chip, *nextChip);
    if (pair(K::Rocket, K::Rocket)) return scores.RocketRocket + GetExtraPotentialForMix(mixRecipe, *chip, *nextChip);

    const bool discoAtA = move_search::IsKind(chip.get(), K::Disco);
    if (!discoAtA && !move_search::IsKind(nextChip.get(), K::Disco)) return UnratedMixPotential;
    const int32_t goalPieces = GetExtraPotentialForDiscoSwipe(*chip, *nextChip);
    if (goalPieces > 0) return scores.DiscoSwipe + goalPieces;
    // Reaching no goal item, the swap is as good as tapping the disco: the other piece is not
    // one the move uses.
    if (move.solution) Remove(move.solution->contents, discoAtA ? nextChip : chip);
    return scores.DiscoTap;
}

int32_t MatchThreeGameplay::GetComboOrTripleMatchPotential(const Solution& solution) {
    int32_t goals = 0;
    if (!GoalRaters().empty()) {
        std::vector<std::shared_ptr<Slot>> group;
        group.reserve(solution.contents.size());
        for (const auto& content : solution.contents)
            if (auto slot = content ? content->currentSlot() : nullptr) group.push_back(std::move(slot));
        for (const auto& reached : GetNearHits(group))
            if (reached && reached->kinds().nearHitDestroyable && IsGoalItem(*reached)) ++goals;
        goals *= highlightScores().MissionHit;
    }
    return ComboPotential(solution.combo ? &*solution.combo : nullptr, goals);
}

int32_t MatchThreeGameplay::ComboPotential(const Combination* combo, int32_t goals) const {
    const auto& scores = highlightScores();
    if (combo == nullptr) return goals + (goals > 0 ? scores.MostTargetHittingTripleMatch : scores.TripleMatch);
    const int32_t bonus = goals > 0 ? GoalReachingMatchBonus : 0;
    const CombinationType type = combo->type;
    const int32_t count = combo->count;
    switch (type) {
        case CombinationType::Horizontal:
        case CombinationType::Vertical:
            if (count >= PowerUpMatchSize) return scores.MakeRocket + goals + bonus;
            break;
        case CombinationType::Cross:
            if (count >= PowerUpMatchSize) return scores.MakeBomb + goals + bonus;
            break;
        case CombinationType::Square:
            if (count >= PowerUpMatchSize) return scores.MakeMissile + goals + bonus;
            break;
        case CombinationType::SingleLine:
            if (count >= DiscoMatchSize) return scores.MakeDisco + goals;
            break;
        default: break;
    }
    platform::Log::error("Solution combo type not handled for potential calculation!");
    return 0;
}

int32_t MatchThreeGameplay::GetExtraPotential(match3::BombChipBase& hitBase, const SlotContent& centerChip) {
    if (!slots || GoalRaters().empty()) return 0;
    return GoalCountOf(hitBase.HitGroupCentredOn(*slots, centerChip));
}

int32_t MatchThreeGameplay::GetExtraPotential(ChipMix& hitBase, const SlotContent& centerChip) {
    if (!slots || GoalRaters().empty()) return 0;
    return GoalCountOf(hitBase.HitGroupCentredOn(*slots, centerChip));
}

int32_t MatchThreeGameplay::GoalCountOf(const std::vector<std::shared_ptr<Slot>>& group) {
    int32_t goals = 0;
    for (const auto& slot : group)
        if (const auto current = slot ? slot->GetCurrentContent() : nullptr; current && IsGoalItem(*current)) ++goals;
    return goals * highlightScores().MissionHit;
}

int32_t MatchThreeGameplay::GetExtraPotentialForDiscoSwipe(const SlotContent& chip, const SlotContent& nextChip) {
    if (GoalRaters().empty()) return 0;
    auto& first = const_cast<SlotContent&>(chip);
    auto& second = const_cast<SlotContent&>(nextChip);
    return (IsGoalItem(first) ? 1 : 0) + (IsGoalItem(second) ? 1 : 0);
}

int32_t MatchThreeGameplay::GetExtraPotentialForMix(const dataholders::ChipMixRecipeData& mix, const SlotContent& chip,
                                                    const SlotContent& nextChip) {
    if (GoalRaters().empty()) return 0;
    const auto report = [&](const std::string& why) {
        if (std::find(_reportedMissingMixes.begin(), _reportedMissingMixes.end(), mix.Mix) !=
            _reportedMissingMixes.end())
            return;
        _reportedMissingMixes.push_back(mix.Mix);
        platform::Log::error(ExceptionText("MatchThreeGameplay.GetExtraPotentialForMix",
                                           "Mix '" + mix.Mix + "' " + why + "; its goal items are not counted."));
    };
    const auto prototype = LevelContent::storage().GetItemByID(mix.Mix);
    if (!prototype) {
        report("has no stored content");
        return 0;
    }
    const LevelContent& stored = *prototype;
    std::shared_ptr<ChipMix> instance;
    if (GameplayItemCreator)
        instance = std::dynamic_pointer_cast<ChipMix>(GameplayItemCreator->CreateItem(typeid(stored), mix.Mix));
    if (!instance) {
        report("could not be made");
        return 0;
    }
    return std::max(GetExtraPotential(*instance, chip), GetExtraPotential(*instance, nextChip));
}

const std::vector<IContentRatingProvider*>& MatchThreeGameplay::GoalRaters() {
    const bool same = _ratersFor.size() == CollectionGoals.size() &&
                      std::equal(_ratersFor.begin(), _ratersFor.end(), CollectionGoals.begin(),
                                 [](const ICollectionGoal* known, const std::shared_ptr<ICollectionGoal>& goal) {
                                     return known == goal.get();
                                 });
    if (same) return _goalRaters;
    _ratersFor.clear();
    _goalRaters.clear();
    for (const auto& goal : CollectionGoals) {
        _ratersFor.push_back(goal.get());
        if (auto* rater = dynamic_cast<IContentRatingProvider*>(goal.get())) _goalRaters.push_back(rater);
    }
    return _goalRaters;
}

bool MatchThreeGameplay::IsGoalItem(SlotContent& content) {
    const auto& raters = GoalRaters();
    return std::any_of(raters.begin(), raters.end(),
                       [&content](IContentRatingProvider* rater) { return rater->RateContent(content) > 0; });
}

}  // namespace ombrix::gameplay::match3
