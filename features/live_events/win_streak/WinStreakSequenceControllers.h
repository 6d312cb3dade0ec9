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
//
// The older scene-component forms of the same steps (WinStreakSequenceControllerBase and its map
// and session forms) run in the report-driven lists: they report completed when the main popup
// (or the unclaimed rewards' screen) they opened closes, and no action when they open nothing;
// the session form reports no action at once when it opened the info screen or the main popup,
// which stay open while its list goes on. The older map form has no button entrance.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "map/sequence/AbstractSequenceElement.h"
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

// What both forms of the steps read of the streak.
struct WinStreakStepState {
    WinStreakSystemController& system;

    // From the first counted win on, and not both completed and finished.
    bool IsShownAndNotOver() const;
    // Completed or finished.
    bool IsEnded() const;
    // Ended, every reward claimed, and the schedule has no active streak.
    bool NeedsNextStreak() const;
    bool HasRewardsLeft() const;
    // Every reward claimed and the stored end passed.
    bool IsClaimedAndOver() const;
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
    WinStreakStepState State() const { return {*_winStreakSystemController}; }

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
};

// The older form of the steps, a scene component of the report-driven lists.
class WinStreakSequenceControllerBase
    : public platform::Cloneable<WinStreakSequenceControllerBase, map::sequence::AbstractSequenceElement> {
public:
    WinStreakSequenceControllerBase() = default;
    // A copy shares the services; it has opened nothing.
    WinStreakSequenceControllerBase(const WinStreakSequenceControllerBase& other)
        : Cloneable(other),
          _popupManager(other._popupManager),
          _winStreakSystemController(other._winStreakSystemController) {}

    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<WinStreakSystemController> winStreakSystemController) {
        _popupManager = std::move(popupManager);
        _winStreakSystemController = std::move(winStreakSystemController);
    }
    void StartElementSequence() override;

    // Set while a popup the step opened holds it.
    bool shouldWait = false;

protected:
    void onDestroy() override { watch_.Stop(); }
    // The info screen (then the main popup) or the main popup; false when it opened nothing.
    bool BasePopupControls();
    void OnInfoPopupClose();
    virtual void OnPopupClosed(const std::string& popupName);
    void SequenceElementCompleted();
    void SequenceElementNoAction() { OnSequenceElementNoAction(); }
    bool OpenWatched(const char* popupName);
    bool Ready() const { return _popupManager && _winStreakSystemController; }
    WinStreakStepState State() const { return {*_winStreakSystemController}; }

    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<WinStreakSystemController> _winStreakSystemController;
    map::sequence::PopupCloseWatch watch_;
};

class WinStreakMapSequenceController final
    : public platform::Cloneable<WinStreakMapSequenceController, WinStreakSequenceControllerBase> {
public:
    void StartElementSequence() override;
};

class WinStreakSessionSequenceController final
    : public platform::Cloneable<WinStreakSessionSequenceController, WinStreakSequenceControllerBase> {
public:
    void StartElementSequence() override;

protected:
    void OnPopupClosed(const std::string& popupName) override;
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
