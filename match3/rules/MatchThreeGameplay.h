#pragma once
// The match-three mode of a board: the rules engine every field creates. It reads its settings
// record, colours the board with the match-three bake before play, routes each finger's touches
// to a swipe reader, keeps the player's input off until the start and while the game is paused,
// and answers which pieces have come to rest and may match (the ready dictionary, refilled at
// most once per frame). It analyses the board into matches and matches them, giving near hits to
// the neighbours of matched chips.
//
// The player's swap and tap live here too: each finger's reader turns a drag into a swap of two
// neighbours, which stands only when it makes a match, sets off a power-up or mixes two of them,
// and a tap into setting off a tap-activated power-up.
//
// Move finding and hints join later. Until then the mode never runs out of moves and shows no
// hint.
#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/geometry/Side.h"
#include "core/geometry/int2.h"
#include "match3/model/dataholders/ChipMixData.h"
#include "match3/model/dataholders/CombinationData.h"
#include "match3/model/dataholders/ContentSubRecords.h"
#include "match3/model/dataholders/SwapData.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/ports/BombChipBase.h"
#include "match3/model/ports/DataCarrier.h"
#include "match3/rules/Combination.h"
#include "match3/rules/Move.h"
#include "match3/rules/ReadyGrid.h"
#include "match3/rules/ReadyState.h"
#include "match3/rules/Solution.h"
#include "platform/base/Event.h"
#include "platform/base/InsertionMap.h"
#include "platform/content/AnimationCurve.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/scene/Ref.h"

namespace platform {
class Instantiator;
class Tween;
}

namespace ombrix::gameplay::match3 {

namespace dataholders {
class BombChipBaseData;
class MatchThreeGameplayData;
}  // namespace dataholders

class AudioController;
class BombChipBase;
class Chip;
class EffectCreator;
class GenericObjectPool;
class GameInputManager;
class IInfectable;
class InfectionController;
class GameplayItemCreator;
class GameplayPrefabsContainer;
class HitContext;
class IColored;
class ICollectionGoal;
class ScriptableLevel;
class Slot;
class SlotContent;
class TouchStory;
class TouchToSwap;

class MatchThreeGameplay : public LevelGameplay {
public:
    // Slot coordinate to (its current content, whether that content is ready).
    using ReadyDictionary = ReadyGrid;

    MatchThreeGameplay();
    ~MatchThreeGameplay() override;

    // Makes the mode known to the container, as the board's gameplay.
    static void Register(platform::Instantiator& instantiator);

    void Construct(std::shared_ptr<platform::Instantiator> instantiator, std::shared_ptr<EffectCreator> effectCreator,
                   std::shared_ptr<match3::GameplayPrefabsContainer> prefabsContainer,
                   std::shared_ptr<InfectionController> infectionController,
                   std::shared_ptr<DataCarrier<ScriptableLevel>> scriptableLevelCarrier,
                   std::shared_ptr<GameInputManager> gameInputManager,
                   std::shared_ptr<match3::AudioController> audioController,
                   std::shared_ptr<match3::GameplayItemCreator> itemCreator);
    std::shared_ptr<GameInputManager> _gameInputManager;

    std::shared_ptr<const dataholders::MatchThreeGameplayData> _matchThreeGameplayData;
    dataholders::ExplosionParametersData swapBouncing;
    dataholders::ExplosionParametersData matchBouncing;
    dataholders::ExplosionParametersData selectBouncing;
    float SwapThreshold = 0.23333333f;
    float chipTapBrightness = 1.5f;
    std::shared_ptr<dataholders::SwapNotPossibleData> SwapNotPossibleData =
        std::make_shared<dataholders::SwapNotPossibleData>();
    std::shared_ptr<dataholders::SwapData> SwapData = std::make_shared<dataholders::SwapData>();
    // The ease-in t squared.
    platform::AnimationCurve vortexCurve;
    float highlightDurationBetweenHighlights = 0.0f;
    float highlightAnimationDuration = 2.0f;
    float DelayBeforeHighlight = 0.0f;
    std::shared_ptr<platform::Instantiator> _instantiator;
    int32_t MaxConsecutiveHints = 6;
    // The field's collection goals in context order, taken at the start.
    std::vector<std::shared_ptr<ICollectionGoal>> CollectionGoals;
    std::shared_ptr<EffectCreator> _effectCreator;
    std::shared_ptr<match3::GameplayPrefabsContainer> _prefabsContainer;
    std::shared_ptr<DataCarrier<ScriptableLevel>> _scriptableLevelCarrier;
    std::shared_ptr<match3::AudioController> _audioController;
    // One reader per finger; a new touch of a finger replaces its reader.
    std::map<int, std::shared_ptr<TouchToSwap>> touchToSwap;
    float swapDuration = 0.2f;
    float swapOffset = 0.2f;
    std::vector<dataholders::ChipMixRecipeData> mixes;
    bool squaresMatch = true;
    std::vector<Combination> combinations;
    float WaitBeforeDroppingCreatedPowerUp = 0.1f;
    std::string MergeForPowerUpSound = "MergeForPowerUp";
    // The jelly bookkeeping of the player's last action: the pieces it moved or set off, which
    // carry jelly into the match they make. None on a board without jelly rules.
    std::shared_ptr<InfectionController> _infectionController;
    std::weak_ptr<IInfectable> lastChipA;
    std::weak_ptr<IInfectable> lastChipB;
    std::weak_ptr<Chip> swipeChipA;
    std::weak_ptr<Chip> swipeChipB;
    bool lastSwipe = false;
    bool isMixChecked = false;

    // Life cycle.
    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    void OnRemoveFromSpace(Space& space) override;
    std::shared_ptr<IColorBake> GetColorBake() override;
    void InitializeAsActive() override;
    // Without a live context, a space or the space's context the board never starts.
    void Start() override;

    // Input.
    bool CanAcceptInput() const { return _canAcceptInput; }
    void OnTouchBegin(const std::shared_ptr<TouchStory>& story);
    void OnTouch(const std::shared_ptr<TouchStory>& story);
    void OnTouchEnd(const std::shared_ptr<TouchStory>& story);
    // The game's pause and continue; continuing while power-ups are being placed keeps input off.
    void PauseGameplay();
    void ContinueGameplay();

    // Readiness.
    ReadyState GetReadyState(SlotContent& content) const;
    // The second argument is not used.
    bool IsReady(SlotContent& content, bool byPassIsReadyCheck = false) const;
    // Fills the given dictionary (cleared first) from the board's slots and hands it back.
    ReadyDictionary& GetIsReadyDictionary(ReadyDictionary& isReadyDict) const;
    ReadyDictionary GetIsReadyDictionary() const;
    // The dictionary of the current engine frame, filled at most once per frame and shared by
    // every caller of that frame.
    const ReadyDictionary& GetIsReadyDictionaryFast();

    // Match analysis
    // The match the slot's piece belongs to, read through the readiness map (the current
    // board's when none or an empty one is given); none when there is no match.
    std::shared_ptr<Solution> MatchAnalysis(const std::shared_ptr<Slot>& slot,
                                            const ReadyDictionary* isReadyDict = nullptr);
    // Whether the piece that far on that side continues the match; it joins the side's list.
    bool CheckSide(int2 coordinate, Side side, int32_t distance, const ReadyDictionary& isReadyDict,
                   const IColored& colored);
    // Completes the 2 x 2 square between that side and the next one anticlockwise, if any.
    void CheckSquare(int2 coordinate, const std::shared_ptr<SlotContent>& content, Side side,
                     const ReadyDictionary& isReadyDict, const IColored& colored);
    // The analysis of every slot, in the board's slot order, through one readiness map.
    std::vector<std::shared_ptr<Solution>> FindSolutions();
    // Whether every live current content of the board is in the dictionary and ready.
    bool AllPiecesReady(const ReadyDictionary& map) const;
    // The first row of the combination table the solution satisfies.
    std::optional<Combination> GetCombo(const Solution& solution) const;
    bool CheckCombo(const Combination& combination, const Solution& solution) const;
    // The settings record of the row's power-up; none when the id names no power-up record.
    std::shared_ptr<const dataholders::BombChipBaseData> GetSolutionBomb(const Combination& combination) const;
    bool IsThereAnySolutions() override;

    // Scratch of the analysis, cleared by each one: the matching pieces of each straight side,
    // nearest first, and the pieces of completed squares in the order they were found.
    // The matching pieces in a row from the analysed one, per straight side in Sides::straight
    // order.
    std::array<std::vector<std::shared_ptr<SlotContent>>, Sides::straight.size()> _sides;
    std::vector<std::shared_ptr<SlotContent>> _square;

    // Matching
    // One pass: every match of the board, the best that do not overlap matched together.
    platform::Routine Matching() override;
    // Only while playing; highest potential first, equal potentials in board order.
    platform::Routine MatchSolutions(std::vector<std::shared_ptr<Solution>> solutions);
    platform::Routine MatchSolution(std::shared_ptr<Solution> solution);
    // The steps of matching one solution, each within one frame.
    // A fresh id for the solution and the cell its power-up appears in.
    void PrepareSolution(Solution& match);
    // The jelly a match spreads, carried in by a swapped piece that holds it.
    void SpreadJellyOfMatch(const Solution& match, const std::vector<std::shared_ptr<Slot>>& group);
    // Every cell of every matched piece takes the match's hit.
    void HitMatched(Solution& match, const std::shared_ptr<HitContext>& hit);
    // The power-up the match leaves in its cell, none for a match without one or a class the
    // board cannot make (reported).
    std::shared_ptr<SlotContent> EmitPowerUp(Field& board, const Solution& match);
    // Every slot still allows throwing, awaits no placement and holds one of the contents.
    bool CheckIfSolutionIsStillValid(std::span<const std::shared_ptr<Slot>> slots,
                                     const std::vector<std::shared_ptr<SlotContent>>& contents) const;
    // The contents of the straight neighbours (outside the group) of each group slot holding a
    // chip, once per such slot. The array form is the matching's; the list form, used to rate
    // moves, also passes over group slots that hold a disco.
    std::vector<std::shared_ptr<SlotContent>> GetNearHits(std::span<const std::shared_ptr<Slot>> group) const;
    std::vector<std::shared_ptr<SlotContent>> GetNearHits(const std::vector<std::shared_ptr<Slot>>& group) const;

    // Swap
    // A tap on the slot under the touch, on the board's scheduler.
    void TouchClick(const std::shared_ptr<TouchStory>& story);
    platform::Routine TouchClickLogic(std::shared_ptr<TouchStory> story);
    void PlayClickHighlight(const TouchStory& story);
    void CloseClickHighlight(const std::shared_ptr<Slot>& slot);
    void SwapByPlayer(const std::shared_ptr<Slot>& slot, Side side);
    // Nothing once the level is complete or without both slots.
    void SwapByPlayer(const std::shared_ptr<Slot>& slotA, const std::shared_ptr<Slot>& slotB);
    // Slots and flags taken for the swap are given back however the routine ends, also when it
    // is dropped half-way with its board.
    platform::Routine SwapByPlayerRoutine(std::shared_ptr<Slot> slotA, std::shared_ptr<Slot> slotB);
    // True when the player may not act on these slots now.
    bool TurnBlocker(const std::vector<std::shared_ptr<Slot>>& slots);
    platform::Routine ActivateByPlayer(BombActivationType activationType, std::function<void()> onSuccess,
                                       std::vector<std::shared_ptr<Slot>> slots);
    static bool IsChipBombOfGivenActivationType(const std::shared_ptr<SlotContent>& content,
                                                BombActivationType activationType, std::shared_ptr<BombChipBase>& bomb);
    // The jelly the swapped or set-off pieces carry into their match: each takes the state of the
    // slot it came from.
    void CheckInfectable(const std::shared_ptr<Chip>& chipA, const std::shared_ptr<Chip>& chipB, bool doubleSet,
                         std::optional<int2> coordinateA, std::optional<int2> coordinateB,
                         BombActivationType activationType);
    void InstantiateMix(const std::string& mixId, const std::shared_ptr<Chip>& chipA,
                        const std::shared_ptr<Chip>& chipB);
    // Only between straight neighbours (std::out_of_range otherwise).
    void SpawnSwipeParticle(const Slot& slotA, const Slot& slotB);
    static bool ShouldPlaySwapNotAllowedAnimation(const std::shared_ptr<Chip>& chipA,
                                                  const std::shared_ptr<Chip>& chipB, const Slot& slotB);
    platform::Routine SwapNotAllowedAnimation(std::shared_ptr<Chip> chipA, std::shared_ptr<Slot> slotA,
                                              platform::Vector2 positionB);
    // Moves both chips towards each other's slot over the duration, in the engine's frame time.
    static platform::Routine SwapChipsAnimation(std::shared_ptr<Slot> slotA, std::shared_ptr<Slot> slotB,
                                                std::shared_ptr<Chip> chipA, std::shared_ptr<Chip> chipB,
                                                float duration, platform::AnimationCurve curve);
    static platform::Routine MoveChipAnimation(std::shared_ptr<Chip> chip, platform::Vector2 endPosition,
                                               float duration, platform::AnimationCurve curve);

    // Shuffle patterns and vortex
    // A group of cells for chips of one colour, in the order the shuffle fills them, and the
    // cell for one chip of another colour (none when no pattern fits).
    using ShufflePattern = std::pair<std::vector<std::shared_ptr<Slot>>, std::shared_ptr<Slot>>;
    // How far a still chip leans toward the touched point, and in how long.
    static constexpr float VortexLean = 0.025f;
    static constexpr float VortexDuration = 0.15f;
    // Nearer than this the touched point gives no direction to lean in.
    static constexpr float VortexDirectionThreshold = 0.00001f;
    // World units a second: the glide back is slow, so a quick second touch meets no jump.
    static constexpr float VortexReturnSpeed = 0.05f;

    // Around the start cell: an L, a straight line of five or a 2 x 2 square that one swap
    // completes, tried in that order; the start cell always ends the list. The count is not used:
    // the shuffle keeps as many cells from the front as it has chips.
    ShufflePattern GetSlotsForPredeterminedShuffleSolution(const std::shared_ptr<Slot>& slot,
                                                           int32_t maxSameColorCount) override;
    // The cell exists and its piece takes part in shuffles.
    bool IsSlotValidForShuffle(const std::shared_ptr<Slot>& slot) const;
    // The neighbour on that side, handed out through `nearSlot` when it is usable.
    bool IsNearSlotValidForShuffle(const std::shared_ptr<Slot>& slot, Side side, std::shared_ptr<Slot>& nearSlot) const;
    // The square of the cell, its two neighbours and their diagonal, with the cell beyond the
    // diagonal on the first usable far side: (the four cells, the diagonal, the extra cell), or
    // nothing at all when the diagonal or both far cells are unusable.
    std::tuple<std::vector<std::shared_ptr<Slot>>, std::shared_ptr<Slot>, std::shared_ptr<Slot>> GetSquareShuffleSlots(
        const std::shared_ptr<Slot>& slot, const std::shared_ptr<Slot>& sideSlot1, const std::shared_ptr<Slot>& sideSlot2,
        Side diagonalSide, Side additionalSide1, Side additionalSide2) const;
    static std::string GetDebugStringForShufflePattern(const ShufflePattern& pattern);
    // Every still, swapable chip leans toward the touched board point, stepped on the frame delta.
    platform::Routine PlayVortexAnimation(platform::Vector2 clickedPos);
    // Every swapable chip glides back onto its cell until the first one is there.
    platform::Routine ResetVortexAnimation();
    // The lean under a touched chip on the board's scheduler, until the touch is decided.
    virtual CoroutineCore::RoutinePtr StartVortexAnimation(platform::Vector2 point);
    virtual CoroutineCore::RoutinePtr StartVortexReset();

    // Hints
    // The edges of a hinted piece, as a marker's index and turn.
    enum class Direction : int32_t { Top = 0, Left = 1, Right = 2, Bottom = 3 };
    // The routine that cycles the hints, until stopped; none while no hint is due.
    CoroutineCore::RoutinePtr _showHintsCor;
    // The move shown last; kept once hidden, so that a later stop closes its highlights again.
    std::optional<Move> currentMove;
    // The edge markers on screen, in the order they were placed.
    std::vector<platform::Ref<SpaceObject>> _hintBorders;
    std::shared_ptr<GenericObjectPool> _moveHintPool;
    std::shared_ptr<platform::Tween> swipeAnimationForHintTween;

    // The best moves that share no piece, at most MaxConsecutiveHints of them, shown in turn
    // after the delay; nothing when the board has no move (a running cycle goes on).
    void ShowHints() override;
    // Keeps the first MaxConsecutiveHints of the ranked moves and restarts the cycle with them.
    void StartHints(const std::vector<Move>& ranked);
    // Each move in turn: shown, slid and brightened, hidden, a pause; then again from the first.
    // An empty list ends at once: there is nothing to wait for.
    platform::Routine ShowHintsRoutine(std::vector<Move> moves);
    void ShowHint(const Move& move);
    // Markers along the outline of the move's pieces and its swap partner.
    void AddHintBorders(const Move& move);
    // std::out_of_range naming "direction" for an edge outside the four.
    void AddHintBorder(const std::shared_ptr<SlotContent>& content, Direction direction);
    void RemoveBorders();
    void MoveSwipedChip(const Move& move);
    // A short way toward the destination and back; nothing without a destination (a tap move).
    void PlaySlideAnimation(const std::shared_ptr<Slot>& slideChipSlot, const std::shared_ptr<Slot>& destinationSlot,
                            const std::shared_ptr<Chip>& slideChip);
    void SetBrightnessForChip(const Move& move);
    void RemoveBrightnessForChip(const Move& move);
    void HideHint();
    void HideHintAndStopCoroutine() override;
    // The marker pool, once the board is made active, and the timing of the current level, when
    // it starts; both come from the space's context, where the game scene puts them.
    void TakeHintPool();
    void LoadHintTimings();

    std::string ClassName() const override { return "MatchThreeGameplay"; }

protected:
    // The build-time colour choice, so a freshly built board holds no ready match.
    std::shared_ptr<IChipColorStrategy> CreateChipColorStrategy() override;
    void SetupControl(TouchControl& control) override;
    void ClearControl(TouchControl& control) override;
    // The swipe reader of a new touch.
    virtual std::shared_ptr<TouchToSwap> CreateTouchToSwap(const std::shared_ptr<TouchStory>& story);
    // Near hits on the straight neighbours of matched chips, for hits of the matching kinds.
    virtual void ProcessNearHits(HitContext& hit);
    std::shared_ptr<LevelContent> CreateMatchingProcessor() override;

private:
    void Step(const std::shared_ptr<TouchStory>& story);
    // Swap
    // The steps of the player's swap, each within one frame.
    // Two distinct, unlocked straight neighbours, while no other swap runs.
    bool CanSwapBetween(const std::shared_ptr<Slot>& slotA, const std::shared_ptr<Slot>& slotB) const;
    // The push the swap gives the pieces around the first slot.
    void SwapBounce(platform::Vector2 at);
    void StartMixSwap(const std::shared_ptr<Chip>& chipA, const std::shared_ptr<Chip>& chipB,
                      platform::Vector2 positionA);
    // One frame of the first chip's way onto the second; true once it is there.
    bool MoveMixedChip(const std::shared_ptr<Chip>& chipA, platform::Vector2 positionA, platform::Vector2 positionB,
                       float& elapsed);
    void StartPlainSwap(const Slot& slotA, const Slot& slotB, const std::shared_ptr<Chip>& chipA,
                        const std::shared_ptr<Chip>& chipB, platform::Vector2 positionA);
    void StartSwapBack(const std::shared_ptr<Chip>& chipA, const std::shared_ptr<Chip>& chipB,
                       platform::Vector2 positionA);
    // The swap stands: the pieces take their jelly, count as the player's and the turn moves on.
    void FinishSwap(const std::shared_ptr<Chip>& chipA, const std::shared_ptr<Chip>& chipB, const Slot& slotA);
    // Whether the exchanged pieces match at either slot.
    bool SwapMakesMatch(const std::shared_ptr<Slot>& slotA, const std::shared_ptr<Slot>& slotB);
    void ForceMatching();
    void LogCollectionGoals() const;

    bool _canAcceptInput = false;
    ReadyDictionary _isReadyDict;
    int64_t _frameNumberForIsReadyDict = INT32_MIN;
    // The board version of the last search that found no match on a board whose every piece
    // was ready; 0 for none. Until the board changes, the search would find none again.
    uint64_t _noMatchVersion = 0;
    platform::Connection touchBegan, touchMoved, touchEnded;
    platform::Connection nearHits;
};

}  // namespace ombrix::gameplay::match3
