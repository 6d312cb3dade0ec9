#pragma once
// The counters of the level being played and the small records in which a level's facts travel:
// the per-level model the gameplay data controller makes at the level's start, the level's
// number, revision and move limit, and the counts of broken chips and created power-ups that the
// level-design statistics keep.
#include <cstdint>
#include <map>
#include <optional>
#include <typeindex>
#include <utility>

#include "match3/model/contents/ItemColorInfo.h"

namespace ombrix::gameplay::integration {

struct GameplayDataModel {
    // The fail count at which nothing happens yet; kept as the game keeps it.
    static constexpr int32_t DefaultMaxGameFailCount = 3;

    GameplayDataModel() = default;
    explicit GameplayDataModel(int32_t maxMoveCount) : MaxMoveCount(maxMoveCount) {}

    int32_t MaxGameFailCount = DefaultMaxGameFailCount;
    // The move limit of the level at its start.
    int32_t MaxMoveCount = 0;
    // The live count is on the board's move limit; this one stays 0.
    int32_t RemainingMoveCount = 0;
    // One play-attempt number for the run: cleared when the pre-win screen opens.
    static inline int32_t PlayAttempt = 0;
    // Seconds of play, popups included: the game clock's time from the level's start to now (or
    // to the counter's stop), read when asked, so no frame steps a counter.
    float GameplayTime() const;
    // The game clock (scaled time) at the counter's start and stop.
    double PlayStartedAt = 0.0;
    std::optional<double> PlayStoppedAt;
    int32_t CoinWon = 0;
    int32_t RemainingMoveCache = 0;
    bool TapToSkipActive = false;
};

struct LevelInfoBase {
    virtual ~LevelInfoBase() = default;
    int32_t LevelNumber = 0;
    int32_t RevisionNumber = 0;
    int32_t MoveLimit = 0;
    virtual void CopyFrom(const LevelInfoBase& other) {
        LevelNumber = other.LevelNumber;
        RevisionNumber = other.RevisionNumber;
        MoveLimit = other.MoveLimit;
    }
};

// Orders colours as they compare: the id counts for definite colours only.
struct ItemColorInfoOrder {
    bool operator()(const match3::ItemColorInfo& a, const match3::ItemColorInfo& b) const {
        const auto key = [](const match3::ItemColorInfo& color) {
            return std::pair(static_cast<int32_t>(color.type), color.type == match3::ItemColor::Known ? color.ID : 0);
        };
        return key(a) < key(b);
    }
};

struct ItemBreakData {
    std::map<match3::ItemColorInfo, int32_t, ItemColorInfoOrder> BreakDataDictionary;
    void TryIncreaseBreakCount(const match3::ItemColorInfo& color) { ++BreakDataDictionary[color]; }
};

struct ItemCreateData {
    int32_t breakCount = 0;
};

// The level-design counts by the exact class of a piece: power-ups made, contents destroyed.
using PowerUpCreateData = std::map<std::type_index, ItemCreateData>;
using SlotContentDestroyData = std::map<std::type_index, ItemBreakData>;

}  // namespace ombrix::gameplay::integration
