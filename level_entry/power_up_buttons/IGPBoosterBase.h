#pragma once
// The in-level booster as its button drives it: prepared once after it is made, selected by a
// tap, cancelled by a second tap or the level's end. The board's boosters answer it through
// GPBoosterOf, so a button does not know the board.
#include <memory>

#include "match3/pieces/boosters/GPBooster.h"

namespace ombrix::powerupuistatemachine {

class IGPBoosterBase {
public:
    virtual ~IGPBoosterBase() = default;
    virtual void Init() = 0;
    // Starts the use: the board waits for the player to pick a target slot.
    virtual void Select() = 0;
    virtual void AbortUse() = 0;
    virtual void FinishUsage() = 0;
    virtual gameplay::match3::GPBoosterType BoosterType() const = 0;
    // True while the hit on the chosen target plays.
    virtual bool IsRunning() const = 0;
};

// One booster of the board, of the class T.
template <class T>
class GPBoosterOf final : public IGPBoosterBase {
public:
    explicit GPBoosterOf(std::shared_ptr<T> booster) : booster_(std::move(booster)) {}

    void Init() override { booster_->Init(); }
    void Select() override { booster_->Select(); }
    void AbortUse() override { booster_->AbortUse(); }
    void FinishUsage() override { booster_->FinishUsage(); }
    gameplay::match3::GPBoosterType BoosterType() const override { return booster_->BoosterType(); }
    bool IsRunning() const override { return booster_->IsRunning(); }
    const std::shared_ptr<T>& Booster() const { return booster_; }

private:
    std::shared_ptr<T> booster_;
};

}  // namespace ombrix::powerupuistatemachine
