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
// It finds every move the player could make (a swap of two neighbours or a tap of a power-up),
// rates each by the board's highlight scores and the goal items it would reach, and ranks them
// for the hints and the placing of new power-ups; a board where it finds none has run out of
// moves.
//
// When the player waits, the best of those moves are hinted one after another: the pieces flash
// inside a border of pooled edge markers and the swiped chip slides a little toward its partner.
// A shuffle asks the mode for a pattern of cells that one swap completes, and a touched board's
// still chips lean toward the finger until the touch is decided.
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
#include "match3/model/ports/SceneCarrierPort.h"
#include "match3/model/ports/chips/PowerUpPort.h"
#include "match3/rules/gameplay/MoveSearchScratch.h"
#include "match3/rules/hints/HighlightScores.h"
#include "match3/rules/matching/Combination.h"
#include "match3/rules/matching/Move.h"
#include "match3/rules/matching/MoveComparer.h"
#include "match3/rules/matching/ReadyGrid.h"
#include "match3/rules/matching/ReadyState.h"
#include "match3/rules/matching/Solution.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/base/Event.h"
#include "platform/base/InsertionMap.h"
#include "platform/content/AnimationCurve.h"
#include "platform/scene/Ref.h"

namespace platform {
class Instantiator;
class Tween;
}  // namespace platform

namespace ombrix::gameplay::match3 {

namespace dataholders {
class BombChipBaseData;
class MatchThreeGameplayData;
}  // namespace dataholders

class AudioController;
class BombChipBase;
class Chip;
class ChipMix;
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
class IContentRatingProvider;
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
                   std::shared_ptr<match3::GameplayItemCreator> itemCreator,
                   std::shared_ptr<IHighlightScoresProvider> highlightScoresProvider);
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
    // The same analysis; `matchKnown` says the caller's count already found a match at the slot
    // on this very dictionary, so the quick count that turns away the pieces in no match is
    // not run twice.
    std::shared_ptr<Solution> AnalyseMatch(const std::shared_ptr<Slot>& slot, const ReadyDictionary* isReadyDict,
                                           bool matchKnown);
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
    // The records GetSolutionBomb found, by container and id: the container's records are read
    // once from its asset, and a search makes a solution for every move it finds. An id the
    // container does not hold is asked anew each time, so that its error is still reported.
    struct SolutionBomb {
        std::shared_ptr<const match3::GameplayPrefabsContainer> container;
        std::string id;
        std::shared_ptr<const dataholders::BombChipBaseData> record;
    };
    mutable std::vector<SolutionBomb> _solutionBombs;
    bool IsThereAnySolutions() override;

    // Scratch of the analysis, cleared by each one: the matching pieces of each straight side,
    // nearest first, and the pieces of completed squares in the order they were found.
    // The matching pieces in a row from the analysed one, per straight side in Sides::straight
    // order. The pieces are the handles the dictionary (or the analysed cell) holds, borrowed for
    // the one analysis: no handle is copied until a solution is made of them.
    using BorrowedPieces = std::vector<const std::shared_ptr<SlotContent>*>;
    std::array<BorrowedPieces, Sides::straight.size()> _sides;
    BorrowedPieces _square;
    // The distinct pieces of the match in the order its solution keeps them.
    BorrowedPieces _shapePieces;
    // A second set of the scratch above: a trial swap that matches at both cells sets the first
    // cell's analysis aside here while it analyses the second, so that the better of the two is
    // made into a solution without analysing it again.
    std::array<BorrowedPieces, Sides::straight.size()> _asideSides;
    BorrowedPieces _asideSquare;
    BorrowedPieces _asideShapePieces;
    // Exchanges the scratch with the set aside (the lists' buffers only, nothing copied).
    void SwapShapeScratch();
    // One match as the analysis finds it in the scratch above: its pattern, the row of the
    // combination table it satisfies and the potential its solution would have. Rating a trial
    // swap needs no more; a solution is made of it only for a match that is kept.
    struct MatchShape {
        const std::shared_ptr<SlotContent>* analysed = nullptr;
        int2 center;
        SolutionType type = static_cast<SolutionType>(0);
        bool horizontal = false;
        bool vertical = false;
        // False when the row takes the line only, and the square's own pieces leave the match.
        bool squareKept = true;
        const Combination* combo = nullptr;
        int32_t potential = 0;
    };
    // The solution of the shape the scratch holds.
    std::shared_ptr<Solution> SolutionOf(const MatchShape& shape);
    // A solution as made anew, of no pieces, taken from the solutions the ranking let go when it
    // has any: their lists keep their room, so a search allocates little once warm.
    std::shared_ptr<Solution> FreshSolution();
    // Keeps a solution nothing else holds for FreshSolution, its pieces let go.
    void RecycleSolution(std::shared_ptr<Solution>&& solution);
    std::vector<std::shared_ptr<Solution>> _spareSolutions;
    // The shape of the match the piece at `at` would make were the pieces at `a` and `b`
    // exchanged, read from the trial colours (already exchanged by the caller) and the
    // dictionary's entries with nothing moved; false where it makes none. The trial colours must
    // be of the dictionary as it stands.
    bool TrialShape(int2 at, int2 a, int2 b, MatchShape& shape);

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
        const std::shared_ptr<Slot>& slot, const std::shared_ptr<Slot>& sideSlot1,
        const std::shared_ptr<Slot>& sideSlot2, Side diagonalSide, Side additionalSide1, Side additionalSide2) const;
    static std::string GetDebugStringForShufflePattern(const ShufflePattern& pattern);
    // Asked while the placed chips still glide toward their cells: answered for the board they
    // will come to rest on.
    bool IsThereAnyPotentialTurnsAfterShuffle() override;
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
    // after the delay; nothing when the board has no move (a running cycle goes on). The moves
    // are ranked when the delay ends: a cycle started on a board without a move shows nothing.
    void ShowHints() override;
    // Keeps the first MaxConsecutiveHints of the ranked moves and restarts the cycle with them.
    void StartHints(const std::vector<Move>& ranked);
    // Where a cycle's moves come from: handed in, or ranked on the board when the delay ends.
    enum class HintMoves { Given, RankedWhenDue };
    // Each move in turn: shown, slid and brightened, hidden, a pause; then again from the first.
    // An empty list ends at once: there is nothing to wait for.
    platform::Routine ShowHintsRoutine(std::vector<Move> moves, HintMoves source = HintMoves::Given);
    size_t KeptHintCount() const;
    void KeepFirstHints(std::vector<Move>& ranked) const;
    void StopHintsRoutine();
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
    // Stops the flashing of every piece in a cell and takes the markers away.
    void HideHint();
    void HideHintAndStopCoroutine() override;
    // The pieces the shown hints set flashing that may flash still, each once: a hide walks the
    // board only while one of them lives on flashing.
    std::vector<std::weak_ptr<SlotContent>> _flashingPieces;
    void NoteFlashing(const std::shared_ptr<SlotContent>& content);
    // The marker pool, once the board is made active, and the timing of the current level, when
    // it starts; both come from the space's context, where the game scene puts them.
    void TakeHintPool();
    void LoadHintTimings();

    // Move finding
    // Told each move as it is found, once its trial swap is undone; false stops the search.
    using MoveVisitor = std::function<bool(const Move&)>;
    // The directions the search walks, in this order: each pair of neighbours is met once.
    static constexpr std::array<Side, 2> _rightAndTopSide{Side::Right, Side::Top};
    // The sentinel weight of a swap-activated power-up swap that none of the rated families
    // leads; it only has to pass the yield test.
    static constexpr int32_t PlainPowerUpSwapPotential = 100;
    // The weight of a mix of two pieces the mix table has no family rule for.
    static constexpr int32_t UnratedMixPotential = 1000;

    // The scores of the scene, read anew at each use.
    const HighlightScores& highlightScores() const;
    // The board's moves one at a time: each is found only once the visitor has taken the one
    // before, so a visitor that stops early spares the rest of the search. The same pair or tap
    // may come twice (a power-up in a corner is met by both directions). False when the visitor
    // stopped the search.
    bool FindMoves(const MoveVisitor& visit);
    // Answered from the last search while the board has not changed since (see AnyMoveKey);
    // otherwise a search that stops at the first move.
    bool IsThereAnyPotentialTurns() override;
    // How many times the question above searched the board (not answered from the last search).
    uint64_t anyMoveSearches() const { return anyMoveSearches_; }
    // How many searches read the board's colour grids and cells anew rather than keeping those
    // the last search left (see MoveSearchScratch::KeptGrids).
    uint64_t gridReads() const { return gridReads_; }
    // Whether the search turns away, by its colour grid alone, the pairs of two plain chips whose
    // swap lines up nothing (on unless switched off); off, every pair goes through the full trial,
    // which finds the same moves more slowly.
    bool plainPairPreTest() const { return plainPairPreTest_; }
    void SetPlainPairPreTest(bool on) { plainPairPreTest_ = on; }
    // Whether a trial swap that the colour grid counted is rated from the grid, with nothing on
    // the board moved (on unless switched off, and only while no collection goal rates pieces);
    // off, each trial shows the pieces in each other's cell and analyses the board, which rates
    // every move alike more slowly.
    bool trialOnColours() const { return trialOnColours_; }
    void SetTrialOnColours(bool on) { trialOnColours_ = on; }
    // The moves kept by the ranking: best first, repeats dropped, and no move sharing a piece
    // with a better one. The hints show them in this order.
    std::vector<Move> RankMoves();
    // The pieces of the ranked moves, in ranking order.
    std::vector<std::shared_ptr<SlotContent>> GetTopMatchContents();
    // Moves the two dictionary entries with their pieces after a trial swap, and back after it
    // is undone; nothing unless both cells hold each other's recorded piece.
    // True when the two entries were exchanged.
    static bool SwapIsReadyContent(ReadyDictionary& isReadyDict, const Move& move);
    // Shows each piece in the other's cell while `turnOn`; nothing without both slots and both
    // pieces.
    static void TemporarySwap(const Move& move, const std::shared_ptr<SlotContent>& chipA,
                              const std::shared_ptr<SlotContent>& chipB, bool turnOn);
    static bool IsPowerUp(const SlotContent* content);
    // The tap of a rocket, bomb, jumping bomb or disco in the slot; none for anything else.
    std::optional<Move> GetMoveFromAllPowerUps(const std::shared_ptr<SlotContent>& currentContent,
                                               const std::shared_ptr<Slot>& slot);
    Move GetMoveFromPowerUp(const std::shared_ptr<SlotContent>& chip, const std::shared_ptr<Slot>& slot);
    // The tap scores of each family; 0 for a piece of another kind.
    int32_t GetRocketPotential(const SlotContent& chip);
    int32_t GetBombPotential(const SlotContent& chip);
    int32_t GetMissilePotential(const SlotContent& chip);
    int32_t GetDiscoPotential(const SlotContent& chip);
    // A swap of a swap-activated power-up of the family with another piece; the move turns into a
    // tap of the power-up where it stands when it reaches more goal items there.
    int32_t GetPotentialForRocketAndNormalChip(Move& move, const std::shared_ptr<SlotContent>& chip,
                                               const std::shared_ptr<SlotContent>& nextChip);
    int32_t GetPotentialForBombAndNormalChip(Move& move, const std::shared_ptr<SlotContent>& chip,
                                             const std::shared_ptr<SlotContent>& nextChip);
    int32_t GetPotentialForMissileAndNormalChip(Move& move, const std::shared_ptr<SlotContent>& chip,
                                                const std::shared_ptr<SlotContent>& nextChip);
    int32_t GetMixPotential(const dataholders::ChipMixRecipeData& mixRecipe, const std::shared_ptr<SlotContent>& chip,
                            const std::shared_ptr<SlotContent>& nextChip, Move& move);
    int32_t GetComboOrTripleMatchPotential(const Solution& solution);
    // The goal count of the blast of the power-up or combination centred on the centre's cell.
    int32_t GetExtraPotential(match3::BombChipBase& hitBase, const SlotContent& centerChip);
    int32_t GetExtraPotential(ChipMix& hitBase, const SlotContent& centerChip);
    // The number of the two pieces that are goal items.
    int32_t GetExtraPotentialForDiscoSwipe(const SlotContent& chip, const SlotContent& nextChip);
    // The larger goal count of the recipe's combination standing at either piece; 0, reported
    // once per id, for a mix the content store does not hold.
    int32_t GetExtraPotentialForMix(const dataholders::ChipMixRecipeData& mix, const SlotContent& chip,
                                    const SlotContent& nextChip);
    // A content that some collection goal of the board rates above 0.
    bool IsGoalItem(SlotContent& content);

    MoveComparer _moveComparer;
    std::shared_ptr<IHighlightScoresProvider> _highlightScoresProvider;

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
    // Move finding. What a search reads and keeps is its scratch (MoveSearchScratch.h).
    using SearchCell = MoveSearchScratch::SearchCell;
    using TrialCount = MoveSearchScratch::TrialCount;
    using TrialColour = MoveSearchScratch::TrialColour;
    using QuickCell = MoveSearchScratch::QuickCell;
    using Ranking = MoveSearchScratch::Ranking;
    // The move of a slot and its neighbour in the search's direction, if the pair makes one.
    std::optional<Move> MoveBetween(const std::shared_ptr<Slot>& slot, const SearchCell& cell,
                                    const std::shared_ptr<Slot>& neighbour, const SearchCell& next);
    // True for a pair of plain chips, both swapable, whose swap the colour grid shows lines up
    // nothing at either cell: the full trial would count the same grid and find no move. Asked
    // only while the cells and the grid were read from the dictionary as it stands.
    bool SkipsPlainPair(const SearchCell& cell, const SearchCell& next) const;
    // Whether the piece at `a`, moved to its straight neighbour `b`, or the piece at `b` moved to
    // `a`, may line up or close a square there; what the grid cannot tell counts as may.
    bool PairMayMatch(int2 a, int2 b) const;
    // `named` tells whether a mix recipe names each piece's id.
    std::optional<Move> BuildSwapMove(const std::shared_ptr<Slot>& slot, const std::shared_ptr<SlotContent>& chip,
                                      const std::shared_ptr<Slot>& neighbour,
                                      const std::shared_ptr<SlotContent>& nextChip, std::pair<bool, bool> named);
    // The count of the analysis on the dictionary with the two entries exchanged. A pair the
    // dictionary does not record as these two pieces is not counted, and left to the trial.
    TrialCount CountTrialSwap(int2 a, int2 b, const std::shared_ptr<SlotContent>& chip,
                              const std::shared_ptr<SlotContent>& nextChip);
    // Whether the piece of `colour` arriving in `cell` of the colour grid may match there, its
    // partner, now holding `partner`, lying against `away`; `across` is the grid's step across.
    static bool MayMatchAt(const TrialColour* cell, const TrialColour& colour, const TrialColour& partner, int32_t away,
                           int32_t across, bool squares);
    // The grid of the dictionary's colours, read once for a search: the count of each trial swap
    // exchanges two of its cells where it would otherwise follow each piece to its colour. A ring
    // of cells that match nothing surrounds the board, so a count stops there without a bounds
    // test.
    void FillTrialColours();
    // Whether the piece the grid holds at the coordinate would match there, answered by counting
    // alone; the analysis finds a match exactly when this holds for the same board.
    bool MakesAnyMatchAt(const CellGrid<TrialColour>& colours, int2 at) const;
    // The better match the trial swap makes at either cell, with its match potential; a cell
    // where the count found none is not analysed.
    void RateTrialSwap(Move& move, const std::shared_ptr<SlotContent>& chip,
                       const std::shared_ptr<SlotContent>& nextChip, const TrialCount& count);
    // The rating of a trial swap the colour grid counted, read from the grid and the dictionary
    // with nothing moved: the same solution and match potential the trial on the board gives.
    void RateTrialOnColours(Move& move, const TrialCount& count);
    // The match potential of a match that satisfies the row (none: a plain match) and whose near
    // hits reach `goals` weighed goal items.
    int32_t ComboPotential(const Combination* combo, int32_t goals) const;
    int32_t GoalCountOf(const std::vector<std::shared_ptr<Slot>>& group);
    // The rating providers among the collection goals, remade when the goal list changes.
    const std::vector<IContentRatingProvider*>& GoalRaters();
    // The ranking's taken pieces are filled only when `handOverTaken`.
    Ranking RankAll(bool handOverTaken);
    // The search without a visitor behind a std::function: each move is handed over to be kept.
    template <class Visit>
    bool SearchMoves(Visit&& visit);

    bool _canAcceptInput = false;
    ReadyDictionary _isReadyDict;
    int64_t _frameNumberForIsReadyDict = INT32_MIN;
    // What the last refill of `_isReadyDict` found of the board's cells beside their entries:
    // whether every cell without a ready entry holds nothing alive (`settled`), and whether a cell
    // of the board went unread (it takes no pieces, or lies outside the grid). A kill, a filing
    // or a destruction moves the board's count, and every change to the dictionary (a trial swap
    // exchanging two entries) its version: the notes speak of the board while neither moved since
    // the fill (FillNotesStand).
    struct FillNotes {
        bool settled = true;
        bool unread = false;
        const void* counter = nullptr;
        uint64_t value = 0;
        uint64_t dictionary = 0;
        bool noted = false;
    };
    FillNotes fillNotes_;
    bool FillNotesStand() const;
    // GetIsReadyDictionary, noting into `notes` (when given) what a refill finds of the cells.
    ReadyDictionary& FillIsReadyDictionary(ReadyDictionary& isReadyDict, FillNotes* notes) const;
    // The board version of the last search that found no match on a board whose every piece
    // was ready; 0 for none. Until the board changes, the search would find none again.
    uint64_t _noMatchVersion = 0;
    platform::Connection touchBegan, touchMoved, touchEnded;
    platform::Connection nearHits;
    // Move finding
    std::vector<const ICollectionGoal*> _ratersFor;
    std::vector<IContentRatingProvider*> _goalRaters;
    // Mix ids already reported as missing from the content store, so a broken table costs one
    // line, not one per search.
    std::vector<std::string> _reportedMissingMixes;
    bool plainPairPreTest_ = true;
    bool trialOnColours_ = true;
    MoveSearchScratch search_;
    // What a search's answer to "is there any move" was read from: the board's count (moved by
    // every change a whole-board check reads: contents, places, kills, colours, hits, locks,
    // goal counters), the version of the frame's ready dictionary (which pieces are ready, as the
    // board's state lets them be), the cells and the layer that limits which cells are played.
    // While all of them are as they were after the search, the board would answer as it did.
    struct AnyMoveKey {
        const BoardVersion* counter = nullptr;
        uint64_t value = 0;
        uint64_t dictionary = 0;
        const void* cells = nullptr;
        const void* layer = nullptr;
        bool operator==(const AnyMoveKey&) const = default;
    };
    AnyMoveKey AnyMoveKeyNow() const;
    std::optional<AnyMoveKey> anyMoveKey_;
    bool anyMove_ = false;
    uint64_t anyMoveSearches_ = 0;
    uint64_t gridReads_ = 0;
    // Sizes the cells for the board and forgets what they held.
    void ResetSearchCells();
    void LetGoSearchCells();
    // Reads the slot into its cell, or into `unheld` when the cells do not hold it.
    const SearchCell& SearchCellOf(const Slot& slot, SearchCell& unheld);
    static constexpr uint8_t QuickUniversalCode = MoveSearchScratch::UniversalCode;
    bool QuickCellsHold() const;
    // Places the board's slots in the quick cells and codes the trial colours.
    void ReadQuickCells();
    // What the grids would be read from now, on the board the search runs on.
    MoveSearchScratch::KeptGrids KeptGridsNow(const Field* board) const;
    // True when the grids the last search left were read from the board as it stands now: the
    // search keeps them and reads none anew.
    bool KeepsGrids(const Field* board);
    // Noted as a search ends, while the grids still speak of the board; forgotten otherwise.
    void NoteKeptGrids(const Field* board);
    // The chip of a quick cell, read at the first ask; none for a cell that is not told quickly.
    // `interactable` tells whether the player may act on a slot.
    const Chip* QuickChipOf(QuickCell& cell, const MoveSearchScratch::Interactable& interactable);
    // What the colours tell of the pair of the slot at `order` in the board's slot order and its
    // neighbour toward `side`: `QuickLeft` for the full trial, `QuickNoMove`, or `QuickMayMatch`
    // with the cells where the swap lines up (`QuickAtSlot`, `QuickAtNeighbour`).
    static constexpr uint8_t QuickLeft = 0;
    static constexpr uint8_t QuickNoMove = 1;
    static constexpr uint8_t QuickMayMatch = 2;
    static constexpr uint8_t QuickAtSlot = 4;
    static constexpr uint8_t QuickAtNeighbour = 8;
    uint8_t TellQuickPair(size_t order, const std::shared_ptr<Slot>& slot, Side side,
                          const MoveSearchScratch::Interactable& interactable);
    // The move of the slot at `order` in the board's slot order and its neighbour toward `side`,
    // which the colours tell may line up: false when it is none.
    bool RateQuickPair(size_t order, const std::shared_ptr<Slot>& slot, Side side, uint8_t pair, Move& move);
    // `RateTrialOnColours` for a pair the quick pass told, read from the colour bytes at the
    // pair's places in the quick cells: the same solution and match potential.
    void RateQuickOnColours(Move& move, const TrialCount& count, size_t placeA, size_t placeB);
    // The rating both trials share once the two cells' colours are exchanged: `shapeAt(true, shape)`
    // analyses the slot's cell, `shapeAt(false, shape)` the neighbour's; the better match becomes
    // the move's solution.
    template <class CellShape>
    void RateBetterCell(Move& move, const TrialCount& count, CellShape&& shapeAt);
    // `TrialShape` on the colour bytes, already exchanged by the caller, for the cell `at` at
    // `place` of the quick cells, whose piece arrives from its neighbour `from`.
    bool QuickTrialShape(size_t place, int2 at, int2 from, MatchShape& shape);
    // The blocker kinds of each content record the combination table has asked about (the
    // kinds' bits, RecordBlocks in the analysis). Telling a record's kind searches its type, and
    // a board holds few records, so each is told once; holding the record keeps its address
    // from passing to another.
    using RecordKinds = std::vector<std::pair<std::shared_ptr<const dataholders::LevelContentData>, uint8_t>>;
    mutable RecordKinds _recordKinds;

    // Matching scratch, kept between passes so that a pass allocates none of it.
    // The trial colours' cells that a line of three or a 2 x 2 square of one colour passes
    // through, a row of the grid to a word; read by the search only while no piece is universal.
    std::vector<uint64_t> _linedRows;
    // Whether the trial colours hold a universal piece: it matches either colour beside it, so
    // that pieces of one id no longer tell every match and each cell is counted on its own.
    bool _trialColoursUniversal = false;
    // The trial colours' cells of each id, a row of the grid to a word (`bits[id * height + row]`),
    // read by MarkLinedCells: the rows last read, and those the lined rows were marked from, with
    // the square rule they were marked by. The lined rows stand while a read finds the cells of
    // every id and the rule as they were marked; `marked` tells rows the lines were marked from.
    struct ColourRows {
        std::vector<uint64_t> bits;
        int32_t height = 0;
        uint32_t present = 0;  // a bit for each id that has a cell
        bool squares = false;
        bool marked = false;
    };
    ColourRows colourRows_;
    ColourRows marked_;
    // False, and the rows not to be read, for a grid too wide or an id too large for them.
    bool MarkLinedCells();
    // The board count and the dictionary version the matching search last read the trial colours
    // and marked the lined cells at (0: never), the square rule it marked them by, and whether
    // the rows were marked.
    struct LinedCells {
        uint64_t value = 0;
        uint64_t dictionary = 0;
        bool squares = false;
        bool byRows = false;
    };
    LinedCells _linedCells;
    // The analysis itself, on the cells `cells` reads around the analysed piece (the dictionary
    // or the trial colours): the arms, the squares, the pattern and the row of the table, into the
    // scratch and `shape`, with nothing allocated. False where the piece makes no match.
    template <class Cells>
    bool ShapeAt(const Cells& cells, MatchShape& shape);
    // `CheckSquare` on the cells `cells` reads around the analysed piece.
    template <class Cells>
    void SquareOnSide(const Cells& cells, const std::shared_ptr<SlotContent>* analysed, Side side);
    // The analysis of a held cell on the trial colours, which the search has just read from the
    // dictionary: the same match the dictionary's analysis finds, without a piece read.
    std::shared_ptr<Solution> AnalyseHeldMatch(int2 at);
    // Whether the board's cell at `at` holds a coloured current content and is none of the cells
    // `taken` by the kept matches of the pass.
    bool IsFreeCell(int2 at, const std::vector<int2>& taken) const;
    // The cells of the pieces of the matches a pass keeps, in the order it keeps them.
    std::vector<int2> _takenCells;
};

}  // namespace ombrix::gameplay::match3
