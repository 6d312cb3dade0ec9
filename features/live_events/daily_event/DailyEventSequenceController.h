#pragma once
// The daily event's step in the older, report-driven lists, in two parts:
//   DailyEventSequenceController  the scene component the list starts: it raises
//                                 DailyEventSequenceStart, and reports completed when the popup
//                                 named by ChangeSequencePopup closes;
//   DailyEventSequenceStarter     the service that hears that start and runs the step's routine on
//                                 the shared routine runner:
//     1. no event, or the event complete: no action;
//     2. the target popup not yet viewed: it opens with the shared background, the step start is
//        reported, and the element completes when that popup closes;
//     3. nothing new since the bar last showed and the step not reached: no action;
//     4. nothing new but the step reached: StepUp, then completed;
//     5. else the listener of EngageFlightCollect (the bar) flies the new items in, and the element
//        completes when the routine it returned has ended.
// Every way through reports once, so the list never waits on a step that did its work; a target
// popup that cannot open (logged) and a map with no listener report no action.
// DailyEventSequenceControllerInstaller binds the scene's component and the starter (made at once).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "features/live_events/daily_event/DailyEventManager.h"
#include "foundation/data/CoreDataModel.h"
#include "map/sequence/AbstractSequenceElement.h"
#include "platform/base/Event.h"
#include "platform/di/Installer.h"
#include "platform/routine/Routine.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::utilities::common {
class CoroutineRunner;
}  // namespace ombrix::utilities::common

namespace ombrix::features::liveevents {

class DailyEventSequenceController final
    : public platform::Cloneable<DailyEventSequenceController, map::sequence::AbstractSequenceElement> {
public:
    DailyEventSequenceController() = default;
    // A copy shares the popup stack; it hears nothing until it is enabled.
    DailyEventSequenceController(const DailyEventSequenceController& other)
        : Cloneable(other), _popupManager(other._popupManager) {}

    // Listens at once when the component is already enabled.
    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager);
    void StartElementSequence() override { DailyEventSequenceStart.raise(); }
    void ChangeSequencePopup(const std::string& popupName) { _sequencePopup = popupName; }
    const std::string& SequencePopup() const { return _sequencePopup; }

    platform::Event<> DailyEventSequenceStart;

protected:
    void onEnable() override;
    void onDestroy() override { closed_.disconnect(); }

private:
    void OnPopupClosed(const ui::popups::PopupManager::PopupPtr& popup);

    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::string _sequencePopup;
    platform::Connection closed_;
};

class DailyEventSequenceStarter final {
public:
    DailyEventSequenceStarter(DailyEventSequenceController& controller,
                              std::shared_ptr<DailyEventManager> dailyEventManager,
                              std::shared_ptr<data::CoreDataModel> coreDataModel,
                              utilities::common::CoroutineRunner& coroutineRunner,
                              std::shared_ptr<ui::popups::PopupManager> popupManager);
    ~DailyEventSequenceStarter();
    DailyEventSequenceStarter(const DailyEventSequenceStarter&) = delete;
    DailyEventSequenceStarter& operator=(const DailyEventSequenceStarter&) = delete;

    // The bar flies in this many items in the routine it returns.
    std::function<platform::Routine(int32_t)> EngageFlightCollect;

private:
    void StartDailyEventSequence();
    platform::Routine DailyEventSequence();

    platform::Ref<DailyEventSequenceController> _controller;
    std::shared_ptr<DailyEventManager> _dailyEventManager;
    std::shared_ptr<data::CoreDataModel> _coreDataModel;
    platform::Ref<utilities::common::CoroutineRunner> _coroutineRunner;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    platform::Connection started_;
};

class DailyEventSequenceControllerInstaller final : public platform::Installer {
public:
    explicit DailyEventSequenceControllerInstaller(DailyEventSequenceController& dailyEventSequenceController)
        : _dailyEventSequenceController(dailyEventSequenceController) {}
    // Needs the daily event's manager, the popup stack and the routine runner from the container.
    void InstallBindings(platform::DiContainer& container) override;

private:
    DailyEventSequenceController& _dailyEventSequenceController;
};

}  // namespace ombrix::features::liveevents
