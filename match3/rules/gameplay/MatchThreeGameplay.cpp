/*
 * Carries the mode from creation to its first turn and passes touches on to the swipe readers.
 * Construct stores the collaborators, LoadData copies the settings record over the defaults,
 * InitializeAsActive ranks the combination rows and hooks the board's hit event, and Start gathers
 * the goals and opens the input. After SetupControl, a touch's begin makes a reader for its finger
 * in touchToSwap, and later events of that finger step the same reader. Start, PauseGameplay and
 * ContinueGameplay share one flag, _canAcceptInput, which the touch handlers here do not test
 * themselves.
 */
#include "match3/rules/gameplay/MatchThreeGameplay.h"

#include <fmt/format.h>

#include "match3/model/contents/GameplayItemCreator.h"
#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/dataholders/LevelGameplayData.h"
#include "match3/model/field/Field.h"
#include "match3/model/level/LevelEvents.h"
#include "match3/model/level/ScriptableLevel.h"
#include "match3/model/ports/BoardSoundPort.h"
#include "match3/model/ports/ColorSettings.h"
#include "match3/model/ports/EffectCreator.h"
#include "match3/rules/colors/ColorBake.h"
#include "match3/rules/colors/ItemColorInfoExtensions.h"
#include "match3/rules/colors/LevelColorSettings.h"
#include "match3/rules/gameplay/GameplayModeParts.h"
#include "match3/rules/gameplay/TouchToSwap.h"
#include "match3/rules/goals/CollectionGoalKinds.h"
#include "match3/rules/ports/FirstMovePort.h"
#include "match3/rules/ports/JellyPort.h"
#include "match3/rules/spawning/ChipColorStrategy.h"
#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/space/Space.h"
#include "match3/runtime/touch/TouchControl.h"
#include "match3/runtime/touch/TouchStory.h"
#include "platform/base/Log.h"
#include "platform/di/Instantiator.h"

namespace ombrix::gameplay::match3 {

namespace {

// Two keys with end slopes 0 and 2 make the cubic between them collapse to t squared: halfway
// through, the value is 0.25. Changing either slope alone breaks that shape.
platform::AnimationCurve EaseIn() {
    return platform::AnimationCurve{{platform::Keyframe{0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
                                     platform::Keyframe{1.0f, 1.0f, 2.0f, 2.0f, 0.0f, 0.0f}}};
}

}  // namespace

MatchThreeGameplay::MatchThreeGameplay() : vortexCurve(EaseIn()) {}
MatchThreeGameplay::~MatchThreeGameplay() = default;

void MatchThreeGameplay::Register(platform::Instantiator& instantiator) {
    instantiator.registerClass<MatchThreeGameplay, LevelContent, LevelGameplay>();
}

void MatchThreeGameplay::Construct(std::shared_ptr<platform::Instantiator> instantiator,
                                   std::shared_ptr<EffectCreator> effectCreator,
                                   std::shared_ptr<match3::GameplayPrefabsContainer> prefabsContainer,
                                   std::shared_ptr<InfectionController> infectionController,
                                   std::shared_ptr<DataCarrier<ScriptableLevel>> scriptableLevelCarrier,
                                   std::shared_ptr<GameInputManager> gameInputManager,
                                   std::shared_ptr<match3::AudioController> audioController,
                                   std::shared_ptr<match3::GameplayItemCreator> itemCreator,
                                   std::shared_ptr<IHighlightScoresProvider> highlightScoresProvider) {
    _instantiator = std::move(instantiator);
    _effectCreator = std::move(effectCreator);
    _prefabsContainer = std::move(prefabsContainer);
    _infectionController = std::move(infectionController);
    _scriptableLevelCarrier = std::move(scriptableLevelCarrier);
    _gameInputManager = std::move(gameInputManager);
    _audioController = std::move(audioController);
    // The last of the moves: from here the parameters moved above are empty, so the base call
    // below must take the container and the audio controller from the members. The item creator is
    // not kept here and goes straight to the base.
    _highlightScoresProvider = std::move(highlightScoresProvider);
    // The board makes its slot grid through the content's instantiator when it has one, and the
    // grid is no class the container builds; the mode keeps its instantiator to itself.
    LevelContent::Construct(nullptr, _prefabsContainer, std::move(itemCreator), _audioController);
}

void MatchThreeGameplay::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    LevelGameplay::LoadData(data);
    // Another kind of record leaves the constructor's values: no match makes a power-up and no
    // swap mixes.
    const auto record = std::dynamic_pointer_cast<const dataholders::MatchThreeGameplayData>(data);
    // The cast also gives null for null data, so both cases stop here, after the base has loaded
    // its part.
    if (!record) return;
    _matchThreeGameplayData = record;
    squaresMatch = record->SquaresMatch;
    swapDuration = record->SwapDuration;
    swapOffset = record->SwapOffset;
    // An absent bouncing record resets the push to a default one, unlike the optional records
    // further down, which keep the value they had when the record brings none.
    swapBouncing = record->SwapBouncing ? *record->SwapBouncing : dataholders::ExplosionParametersData{};
    matchBouncing = record->MatchBouncing ? *record->MatchBouncing : dataholders::ExplosionParametersData{};
    selectBouncing = record->SelectBouncing ? *record->SelectBouncing : dataholders::ExplosionParametersData{};
    // Cleared first, so that loading a second record replaces the rows instead of adding to them.
    // Row order is kept, because the first row that fits a match wins.
    combinations.clear();
    for (const auto& row : record->Combinations) combinations.push_back(Combination::From(row));
    mixes = record->ChipMixes;
    if (record->SwapNotPossibleData) SwapNotPossibleData = record->SwapNotPossibleData;
    if (record->SwapData) SwapData = record->SwapData;
    SwapThreshold = record->SwapThreshold;
    chipTapBrightness = record->ChipTapBrightness;
    // Without a curve in the record, the ease-in set by the constructor stays.
    if (record->VortexCurve) vortexCurve = *record->VortexCurve;
    MaxConsecutiveHints = record->MaxConsecutiveHints;
    WaitBeforeDroppingCreatedPowerUp = record->WaitBeforeDroppingCreatedPowerUp;
    MergeForPowerUpSound = record->MergeForPowerUpSound;
}

void MatchThreeGameplay::OnRemoveFromSpace(Space& left) {
    // The near-hit rule stays with the board's hit event; only the input goes.
    LevelGameplay::OnRemoveFromSpace(left);
}

std::shared_ptr<IColorBake> MatchThreeGameplay::GetColorBake() { return std::make_shared<MatchThreeColorBake>(); }

std::shared_ptr<IChipColorStrategy> MatchThreeGameplay::CreateChipColorStrategy() {
    return MakeBuildColorStrategy(*this);
}

void MatchThreeGameplay::InitializeAsActive() {
    LevelGameplay::InitializeAsActive();
    // Only the order of the rows counts: the first weighs as many as there are rows, the last 1.
    const auto rows = static_cast<int32_t>(combinations.size());
    // Overwrites whatever weight a row was loaded with: three rows get 3, 2 and 1. The rows must
    // therefore be loaded before the board is made active.
    for (int32_t i = 0; i < rows; ++i) combinations[static_cast<size_t>(i)].weight = rows - i;
    if (events) {
        // The handler holds the mode weakly, so the hit event does not keep it alive, and a hit
        // that arrives after the mode is gone does nothing.
        const std::weak_ptr<MatchThreeGameplay> self = std::static_pointer_cast<MatchThreeGameplay>(Self());
        nearHits = events->onHit.Add([self](HitContext& hit) {
            if (const auto mode = self.lock()) mode->ProcessNearHits(hit);
        });
    }
    SetState(State::MatchingAllowed, true);
    TakeHintPool();
}

// An early return leaves the goals untouched and input off, and the base start is not run either.
// The goals are rebuilt from empty, so a repeated start does not list them twice.
void MatchThreeGameplay::Start() {
    const auto owner = context();
    if (!owner || !space || !space->context()) return;
    CollectionGoals.clear();
    for (const auto& goal : owner->GetAll<ILevelGoal>())
        if (auto collection = std::dynamic_pointer_cast<ICollectionGoal>(goal)) CollectionGoals.push_back(collection);
    LogCollectionGoals();
    LoadHintTimings();
    // Set before the base start, so whatever that call triggers already finds input accepted.
    _canAcceptInput = true;
    LevelGameplay::Start();
}

// Writes one line per goal, numbered from 1. The content test comes first, so a goal that is both
// kinds is logged by its content id; one that is neither shows as NaN. A board that is already
// gone gives an empty name.
void MatchThreeGameplay::LogCollectionGoals() const {
    const auto board = field.lock();
    const std::string fieldName = board ? board->name : std::string();
    int number = 0;
    for (const auto& goal : CollectionGoals) {
        std::string what = "NaN";
        if (const auto* content = dynamic_cast<const IContentCollectionGoal*>(goal.get()))
            what = content->GoalContentID();
        else if (const auto* color = dynamic_cast<const IColorCollectionGoal*>(goal.get()))
            what = ItemColorInfoExtensions::ToString(color->GoalColor());
        platform::Log::info(fmt::format("Field {0}:Goal {1}:", fieldName, ++number) + what);
    }
}

// The handlers capture a bare this, so the connections must not outlive the mode; ClearControl
// cuts all three.
void MatchThreeGameplay::SetupControl(TouchControl& touch) {
    touchBegan = touch.onTouchBegin.connect([this](const std::shared_ptr<TouchStory>& story) { OnTouchBegin(story); });
    touchMoved = touch.onTouch.connect([this](const std::shared_ptr<TouchStory>& story) { OnTouch(story); });
    touchEnded = touch.onTouchEnd.connect([this](const std::shared_ptr<TouchStory>& story) { OnTouchEnd(story); });
}

void MatchThreeGameplay::ClearControl(TouchControl&) {
    touchBegan.disconnect();
    touchMoved.disconnect();
    touchEnded.disconnect();
}

void MatchThreeGameplay::OnTouchBegin(const std::shared_ptr<TouchStory>& story) {
    if (!story) return;
    auto reader = CreateTouchToSwap(story);
    if (reader) reader->touch = story;
    // Stored even when no reader was made: the null entry displaces the finger's previous reader,
    // and Step then ignores the rest of this touch.
    touchToSwap[story->fingerId] = std::move(reader);
}

void MatchThreeGameplay::OnTouch(const std::shared_ptr<TouchStory>& story) { Step(story); }

// The end is stepped just like a move, so a reader has to learn from the story itself that the
// touch is over.
void MatchThreeGameplay::OnTouchEnd(const std::shared_ptr<TouchStory>& story) { Step(story); }

// Events of a finger without a reader are dropped, for example when its touch began before the
// control was set up.
void MatchThreeGameplay::Step(const std::shared_ptr<TouchStory>& story) {
    if (!story) return;
    const auto found = touchToSwap.find(story->fingerId);
    if (found == touchToSwap.end() || !found->second) return;
    // Handed over before the step, so the reader works on the story of this event and not on an
    // earlier one.
    found->second->touch = story;
    found->second->Step();
}

void MatchThreeGameplay::PauseGameplay() { _canAcceptInput = false; }

void MatchThreeGameplay::ContinueGameplay() {
    // Leaves the flag as it stands, and nothing here retries later: input paused before the
    // power-ups were placed stays off until another call comes once that state has ended.
    if (HasFlag(state(), State::PowerUpSpawning)) return;
    _canAcceptInput = true;
}

}  // namespace ombrix::gameplay::match3
