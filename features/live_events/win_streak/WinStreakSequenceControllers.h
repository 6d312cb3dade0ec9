#pragma once
// The win streak's two steps of the map's button group, made anew with every map visit, and
// the choice of the ladder's chest pictures.
//
// Both steps show the streak only from its first counted win on, and never for a streak both
// completed and finished:
//   - the very first time, the info screen, then the main popup once the info screen closes;
//   - later streaks, the main popup when the map is reached with exactly one win counted;
//   the main popup opens at most once a streak by the steps, and the step ends when it closes.
// The map step (after a level) plays the map button's entrance first, when it has one; an
// ended, claimed streak with no successor makes it ask the schedule for the next streak.
// The session step (at the start of a session) also offers an ended streak's unclaimed rewards
// and ends when that screen closes; an ended, claimed streak whose end has passed only tells
// the map button.
// A popup that cannot be found or opened ends the step (logged): nothing waits for it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "map/sequence/FeaturesWithFlyerSequenceElement.h"
#include "map/sequence/PopupOpening.h"
#include "platform/task/Task.h"

namespace ombrix::features::liveevents {

class WinStreakSystemController;
class WinStreakDataController;
class WinStreakDataModel;

struct WinStreakPopupNames {
    static constexpr const char* WinStreakPopup = "Popup_WinStreak";
    static constexpr const char* WinStreakInfoPopup = "Screen_WinStreak_Info";
    static constexpr const char* WinStreakClaimPopup = "Screen_WinStreak_UnclaimedRewards";
};

class WinStreakSequenceControllerBaseNew : public map::sequence::FeaturesWithFlyerSequenceElement {
public:
    WinStreakSequenceControllerBaseNew(std::shared_ptr<ui::popups::PopupManager> popupManager,
                                       std::shared_ptr<WinStreakSystemController> winStreakSystemController,
                                       economy::flights::MapButton* mapButton);

    std::string PopupName() const override { return WinStreakPopupNames::WinStreakPopup; }
    bool HasAction() override;
    platform::Task<> StartTaskAsync(platform::CancellationToken cToken) override;
    void Dispose() override;

protected:
    platform::Task<> BasePopupControls();
    void OnInfoPopupClose();
    virtual void OnPopupClosed(const std::string& popupName);
    void SequenceElementCompleted();
    // Opens the popup and hears its close; false (logged) when it does not open.
    bool OpenWatched(const char* popupName);
    bool IsShownAndNotOver() const;
    bool IsEnded() const;

    std::shared_ptr<WinStreakSystemController> _winStreakSystemController;
    map::sequence::PopupCloseWatch watch_;
};

class WinStreakMapSequenceControllerNew final : public WinStreakSequenceControllerBaseNew {
public:
    static constexpr const char* StepName = "WinStreakMapSequence";
    using WinStreakSequenceControllerBaseNew::WinStreakSequenceControllerBaseNew;

    std::string Name() const override { return StepName; }
    bool HasAction() override;
    platform::Task<> StartTaskAsync(platform::CancellationToken cToken) override;

private:
    bool NeedsNextStreak() const;
};

class WinStreakSessionSequenceControllerNew final : public WinStreakSequenceControllerBaseNew {
public:
    static constexpr const char* StepName = "WinStreakSessionSequence";
    using WinStreakSequenceControllerBaseNew::WinStreakSequenceControllerBaseNew;

    std::string Name() const override { return StepName; }
    bool HasAction() override;
    platform::Task<> StartTaskAsync(platform::CancellationToken cToken) override;

protected:
    void OnPopupClosed(const std::string& popupName) override;

private:
    bool HasRewardsLeft() const;
    bool IsClaimedAndOver() const;
};

// The chest picture of each ladder step: the first three steps have their own, the final step
// its own, and the steps between draw one from the random list. The draw uses its own generator
// (seed 23) and its own mapping into the list, so every build and every run draws the same.
class WinStreakChestHelper {
public:
    static constexpr uint32_t Seed = 23;

    std::vector<std::string> firstPartWinStreakChestList;
    std::vector<std::string> randomWinStreakChestList;
    std::string finalChest;
    std::vector<int32_t> availableIndices;
    int32_t previousIndex = -1;

    // The designer's chests.
    static WinStreakChestHelper Shipped();

    void InitChestList(int32_t count);
    // Empty (logged) for a step without a chest.
    std::string GetChestObject(int32_t stepIndex, bool isFinalStep) const;
    std::string GetRandomChestObject(int32_t stepIndex) const;
};

}  // namespace ombrix::features::liveevents
