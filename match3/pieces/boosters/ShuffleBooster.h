#pragma once
// The shuffle booster (the shaker). It takes no taps: while it is selected the board is dark and
// untouchable, and the confirm button of its usage screen takes the first slot with content as
// the target. Its hit gathers the board's shufflable chips into the booster at the board's
// centre, lets the board shuffle them, and throws each back to the slot it holds then, with a
// small shock wave where it lands.
//
// A shuffle the board refuses is reported, and the chips still fly back to their own slots,
// visible and settled as before; the hit then did not land, so the unit is given back. Matching
// is allowed again and the booster flag is clear when the hit ends, whatever the shuffle said.
//
// The clip's "Open" event opens the booster twice: to take the chips in, and to throw them
// back. An ended clip sends no more events, so each wait also ends with the clip.
#include <memory>
#include <string>
#include <vector>

#include "match3/model/field/Field.h"
#include "match3/pieces/BoardCover.h"
#include "match3/pieces/boosters/GPBooster.h"
#include "platform/base/Event.h"
#include "platform/base/Vector.h"

namespace ombrix::gameplay::match3 {

class Chip;

class ShuffleBooster : public GPBooster {
public:
    // A chip waits up to this long before its flight, so the chips do not move as one.
    static constexpr float MaxFlightDelay = 0.3f;
    // The two flight times, picked with equal chance.
    static constexpr float ShortFlight = 0.2f;
    static constexpr float LongFlight = 0.25f;
    // How high a flight arcs above the straight line, in board units.
    static constexpr float FlightArc = 1.4f;

    void Construct(std::shared_ptr<BoardCoverMaker> coverMaker) { _coverMaker = std::move(coverMaker); }

    GPBoosterType BoosterType() const override { return GPBoosterType::GPBooster4; }
    std::string GetBoosterID() const override { return "Shaker"; }
    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    void OnClick(const std::shared_ptr<TouchStory>&) override {}
    void ForceSetTargetSlot() override;
    bool FilterSlot(const Slot& slot) const override;
    platform::Routine HitLogic(std::shared_ptr<Slot> target) override;
    void AbortUse() override;
    // The chip flies on an arc from where it stands to the landing point, shown at its start
    // when `show`, hidden on arrival otherwise.
    platform::Routine MoveChip(std::weak_ptr<Chip> chip, platform::Vector2 landingPoint, bool show);
    std::string ClassName() const override { return "ShuffleBooster"; }

    // The source ("Booster") and the board's reason.
    static inline platform::Event<const std::string&, const std::string&> OnShuffleFailed;
    // Any tutorial focus over the board closes.
    static inline platform::Event<> OnClearFocus;

    std::shared_ptr<const dataholders::ShuffleBoosterData> _shuffleBoosterData;
    ExplosionParameters putChipBouncing;

protected:
    platform::Routine Logic() override;

private:
    void CoverBoard();
    // Takes the cover and the untouchable layer off the board and closes any tutorial focus.
    void Uncover();
    // Every chip flies to its landing point, all side by side; ends when the last has landed.
    platform::Routine FlyAll(std::vector<std::weak_ptr<Chip>> chips, bool back);
    // The flight back into the chip's slot, with the shock wave where it lands.
    platform::Routine ThrowBack(std::weak_ptr<Chip> chip, platform::Vector2 landingPoint);

    std::shared_ptr<BoardCoverMaker> _coverMaker;
    std::shared_ptr<BoardCover> _maskRenderer;
};

class ShuffleBoosterForTutorial : public ShuffleBooster {
public:
    std::string GetBoosterID() const override { return "ShakerForTutorial"; }
    bool DecrementCount() override { return true; }
    bool ShouldAbortOnNullSlotPicked() const override { return false; }
    std::string ClassName() const override { return "ShuffleBoosterForTutorial"; }
};

}  // namespace ombrix::gameplay::match3
