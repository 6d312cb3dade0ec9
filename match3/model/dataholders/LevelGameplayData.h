/*
 * Holds the tunable values of a board as plain data, with no rules of its own.
 * MatchThreeGameplayData extends the abstract LevelGameplayData, so one concrete object carries
 * the fields of both. Each class offers a static jsonFields() that hands out its field table by
 * reference. Nested settings sit behind shared_ptr, so copying such a pointer shares the nested
 * object instead of cloning it.
 */
#pragma once
// The gameplay record of a board: hint timing, the slot grid's templates, shuffle texts, swap
// feel, and the combination and mix lists the rules try in order.
#include "match3/model/dataholders/CombinationData.h"
#include "match3/model/dataholders/ContentSubRecords.h"
#include "match3/model/dataholders/LevelContentData.h"
#include "match3/model/dataholders/SwapData.h"
#include "match3/model/slots/BlockingType.h"

namespace ombrix::gameplay::match3::dataholders {

class LevelGameplayData : public AbstractRecord<LevelGameplayData, LevelContentData> {
public:
    static constexpr std::string_view Names = "LevelGameplay";

    float HintDelay = 10.0f;
    // The member takes the name of its own enum type, so the type has to be written with match3::
    // inside this class.
    match3::BlockingType NullSlotBlockingType = match3::BlockingType::Obstacle;
    std::string SlotsBodyPrefabName;
    std::string ScoreEffectPrefabName;
    std::string SlotHighlighterPrefabName;
    std::string ShuffleText;
    std::string ShuffleFailReason;
    float WaitBetweenFallingChips = 0.0f;

    static const platform::JsonFields<LevelGameplayData>& jsonFields();
};

class MatchThreeGameplayData : public ConcreteRecord<MatchThreeGameplayData, LevelGameplayData> {
public:
    static constexpr std::string_view Class = "MatchThreeGameplayData";
    static constexpr std::string_view Names = "MatchThreeGameplay";
    static constexpr std::string_view Asset = "MatchThreeGameplay";

    bool SquaresMatch = true;
    float SwapDuration = 0.2f;
    float SwapOffset = 0.2f;
    // The initializer runs for each constructed record, so the three bouncing settings start as
    // separate objects and changing one leaves the others alone.
    std::shared_ptr<dataholders::ExplosionParametersData> SwapBouncing =
        std::make_shared<dataholders::ExplosionParametersData>();
    std::shared_ptr<dataholders::ExplosionParametersData> MatchBouncing =
        std::make_shared<dataholders::ExplosionParametersData>();
    std::shared_ptr<dataholders::ExplosionParametersData> SelectBouncing =
        std::make_shared<dataholders::ExplosionParametersData>();
    std::vector<dataholders::CombinationData> Combinations;
    std::vector<dataholders::ChipMixRecipeData> ChipMixes;
    std::shared_ptr<dataholders::SwapNotPossibleData> SwapNotPossibleData =
        std::make_shared<dataholders::SwapNotPossibleData>();
    // Inside the class SwapData names this member, so both mentions of the type need dataholders::
    // to compile. SwapNotPossibleData follows the same rule.
    std::shared_ptr<dataholders::SwapData> SwapData = std::make_shared<dataholders::SwapData>();
    float SwapThreshold = 0.23333333f;
    float ChipTapBrightness = 1.5f;
    // Unlike the other shared pointers here it has no initializer and starts null, so test it
    // before use.
    std::shared_ptr<platform::AnimationCurve> VortexCurve;
    int32_t MaxConsecutiveHints = 6;
    float WaitBeforeDroppingCreatedPowerUp = 0.1f;
    std::string MergeForPowerUpSound = "MergeForPowerUp";

    static const platform::JsonFields<MatchThreeGameplayData>& jsonFields();
};

}  // namespace ombrix::gameplay::match3::dataholders
