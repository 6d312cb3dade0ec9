#pragma once
// The lollipop (the hammer): one player hit on the chosen slot with a shock wave around it. It
// takes a slot whose content a hit can destroy, but not an ingredient, which must reach the
// bottom of the board instead. Where the board already holds jelly, the hit spreads it by the
// lollipop's rule; a board without jelly gets none. The board is not stable from the moment the
// target is taken until the booster is released.
//
// The tutorial form loads its own record, takes nothing from the stock and ignores taps beside
// the board.
#include <memory>
#include <string>

#include "match3/model/field/Field.h"
#include "match3/pieces/boosters/GPBooster.h"
#include "match3/rules/ports/JellyPort.h"

namespace ombrix::gameplay::match3 {

class LollipopBooster : public GPBooster {
public:
    void Construct(std::shared_ptr<InfectionController> infectionController) {
        _infectionController = std::move(infectionController);
    }

    GPBoosterType BoosterType() const override { return GPBoosterType::GPBooster1; }
    std::string GetBoosterID() const override { return "Lollipop"; }
    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    bool FilterSlot(const Slot& slot) const override;
    platform::Routine HitLogic(std::shared_ptr<Slot> target) override;
    std::string ClassName() const override { return "LollipopBooster"; }

    std::shared_ptr<const dataholders::LollipopBoosterData> _lollipopBoosterData;
    ExplosionParameters hitBouncing;

private:
    void Strike(const std::shared_ptr<Slot>& target);

    std::shared_ptr<InfectionController> _infectionController;
};

class LollipopBoosterForTutorial : public LollipopBooster {
public:
    std::string GetBoosterID() const override { return "LollipopForTutorial"; }
    bool DecrementCount() override { return true; }
    bool ShouldAbortOnNullSlotPicked() const override { return false; }
    std::string ClassName() const override { return "LollipopBoosterForTutorial"; }
};

}  // namespace ombrix::gameplay::match3
