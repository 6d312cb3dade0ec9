#pragma once
// The two line boosters: the horizontal one clears the row of the chosen slot, the vertical one
// its column. Either takes any slot with content, or an empty slot whose line holds something a
// hit can destroy. The blast is the line hit of the rockets, started from one end of the line
// (the row's leftmost slot, the column's top slot) whichever slot of it was tapped, and carrying
// jelly. The usage clip's events strike the line and release the booster; a clip that ends
// without them has struck and released it by its end.
//
// The tutorial forms load their own records, take nothing from the stock and ignore taps beside
// the board.
#include <memory>
#include <string>

#include "match3/pieces/boosters/GPBooster.h"
#include "match3/pieces/hits/LinedBombHit.h"

namespace ombrix::gameplay::match3 {

class LinedBoosterBase : public GPBooster {
public:
    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    bool FilterSlot(const Slot& slot) const override;
    platform::Routine HitLogic(std::shared_ptr<Slot> target) override;
    // The end of the target's line the blast starts from; none when the target is gone.
    std::shared_ptr<Slot> ReFindSlot(const Slot& target) const;
    std::string ClassName() const override { return "LinedBoosterBase"; }

    std::shared_ptr<const dataholders::LinedBoosterBaseData> _linedBoosterData;
    std::shared_ptr<LinedBombHit> hit;
    std::string soundName;

protected:
    platform::Routine Explosion(std::shared_ptr<Slot> end);
    // The line hit's routine. The blast outlives the use and may outlive the booster, so it holds
    // its hit, and lets go of it only after the blast is gone however the routine is ended.
    static platform::Routine Blast(std::shared_ptr<LinedBombHit> blastHit);

private:
    bool Horizontal() const { return BoosterType() == GPBoosterType::GPBooster2; }
    // The slot lies on the target's line: its row for the horizontal booster, else its column.
    bool OnLineOf(const Slot& slot, const Slot& target) const;
};

class LinedBoosterHorizontal : public LinedBoosterBase {
public:
    GPBoosterType BoosterType() const override { return GPBoosterType::GPBooster2; }
    std::string GetBoosterID() const override { return "HorizontalBooster"; }
    std::string ClassName() const override { return "LinedBoosterHorizontal"; }
};

class LinedBoosterVertical : public LinedBoosterBase {
public:
    GPBoosterType BoosterType() const override { return GPBoosterType::GPBooster3; }
    std::string GetBoosterID() const override { return "VerticalBooster"; }
    std::string ClassName() const override { return "LinedBoosterVertical"; }
};

class LinedBoosterHorizontalForTutorial : public LinedBoosterHorizontal {
public:
    std::string GetBoosterID() const override { return "HorizontalBoosterForTutorial"; }
    bool DecrementCount() override { return true; }
    bool ShouldAbortOnNullSlotPicked() const override { return false; }
    std::string ClassName() const override { return "LinedBoosterHorizontalForTutorial"; }
};

class LinedBoosterVerticalForTutorial : public LinedBoosterVertical {
public:
    std::string GetBoosterID() const override { return "VerticalBoosterForTutorial"; }
    bool DecrementCount() override { return true; }
    bool ShouldAbortOnNullSlotPicked() const override { return false; }
    std::string ClassName() const override { return "LinedBoosterVerticalForTutorial"; }
};

}  // namespace ombrix::gameplay::match3
