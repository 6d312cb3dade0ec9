#pragma once
// The daily event's step of the map's step lists ("DailyEvent"), in this order:
//   1. the type check (an entry that ended at another hour than midnight changes type here);
//   2. no event, or the event complete: the step ends;
//   3. the target popup not yet viewed: it opens, the step start is reported, and the step waits
//      for it to close;
//   4. nothing new since the bar last showed and the step not reached: the step ends;
//   5. nothing new but the step reached: StepUp, and the step ends;
//   6. else the bar flies the new items in (EngageFlightCollect) and the step waits until the bar
//      calls FinishTask or the popup named by ChangeSequencePopup closes.
// A popup that cannot open and a map without a bar end the waits they would start, each with
// its line: nothing else would ever end them.
#include <cstdint>
#include <memory>
#include <string>

#include "features/live_events/daily_event/DailyEventManager.h"
#include "foundation/data/CoreDataModel.h"
#include "map/sequence/NewSequenceElement.h"
#include "map/sequence/PopupOpening.h"
#include "platform/base/Event.h"

namespace ombrix::ui::popups {
class PopupManager;
}  // namespace ombrix::ui::popups

namespace ombrix::features::liveevents {

struct DailyEventPopupNames {
    static constexpr const char* Target = "Popup_DailyEvent_Target";
    static constexpr const char* Steps = "Popup_DailyEvent_Steps";
    static constexpr const char* Finished = "Popup_DailyEvent_Finished";
};

class DailyEventSequenceStarterNew final : public map::sequence::NewSequenceElement {
public:
    static constexpr const char* StepName = "DailyEvent";
    static constexpr const char* WaitingLine = "Sequence: daily event inout bekleniyor";

    DailyEventSequenceStarterNew(std::shared_ptr<DailyEventManager> dailyEventManager,
                                 std::shared_ptr<data::CoreDataModel> coreDataModel,
                                 std::shared_ptr<ui::popups::PopupManager> popupManager);
    ~DailyEventSequenceStarterNew() override;

    std::string Name() const override { return StepName; }
    bool HasAction() override;
    platform::Task<> StartTaskAsync(platform::CancellationToken cToken) override;
    void KillElement() override;

    void FinishTask() { completion_.trySetResult(); }
    void ChangeSequencePopup(const std::string& popupName) { _sequencePopup = popupName; }
    const std::string& SequencePopup() const { return _sequencePopup; }

    // The bar flies in this many items and calls FinishTask when its fill is over.
    platform::Event<int32_t> EngageFlightCollect;
    platform::Event<> OnKillInOut;

private:
    void OnPopupClosed(const std::shared_ptr<ui::popups::Popup>& popup);

    std::shared_ptr<DailyEventManager> _dailyEventManager;
    std::shared_ptr<data::CoreDataModel> _coreDataModel;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::string _sequencePopup;
    platform::TaskCompletionSource<> completion_;
    platform::Connection popupClosed_;
};

}  // namespace ombrix::features::liveevents
