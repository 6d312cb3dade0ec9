#pragma once
// The scores that rate the moves the board finds: what each kind of swap, tap and match is worth
// to the hints and to the placing of new power-ups, and the weight of one goal item a move
// reaches. A board reads them through its provider at every use, so a scene may hand in its own.
// Several scores are equal on purpose: such moves are ranked by the goal items they reach alone.
#include <cstdint>
#include <memory>

namespace ombrix::gameplay::match3 {

struct HighlightScores {
    int32_t DiscoDisco = 9999;
    int32_t DiscoMissile = 9990;
    int32_t DiscoRocket = 9980;
    int32_t DiscoBomb = 9970;
    int32_t MakeDisco = 9960;
    int32_t MissileRocket = 9950;
    int32_t MissileMissile = 9940;
    int32_t MissileBomb = 9930;
    int32_t BombRocket = 9920;
    int32_t BombBomb = 9920;
    int32_t RocketRocket = 9920;
    int32_t MostTargetHittingTripleMatch = 9880;
    int32_t MakeBomb = 9880;
    int32_t MakeMissile = 9879;
    int32_t MakeRocket = 9878;
    int32_t MissileTapOrSwipe = 9850;
    int32_t DiscoTap = 9840;
    int32_t DiscoSwipe = 9840;
    int32_t BombTapOrSwipe = 9830;
    int32_t RocketTapOrSwipe = 9820;
    int32_t BombTap = 9810;
    int32_t RocketTap = 9800;
    int32_t TripleMatch = 9000;
    // The weight of one goal item in every goal count.
    int32_t MissionHit = 1;
    // Kept with the scores; no rule reads it.
    int32_t LineCollectMoveToExit = 1;
};

class IHighlightScoresProvider {
public:
    virtual ~IHighlightScoresProvider() = default;
    virtual const HighlightScores& GetHighlightScores() const = 0;
};

// Hands out the one set of scores it was made with.
class DefaultHighlightScoresProvider final : public IHighlightScoresProvider {
public:
    explicit DefaultHighlightScoresProvider(HighlightScores scores = {}) : scores_(scores) {}
    const HighlightScores& GetHighlightScores() const override { return scores_; }

private:
    HighlightScores scores_;
};

}  // namespace ombrix::gameplay::match3
