#pragma once
// The welcome pack's rules for the whole run: whether the player is inside the pack's level window
// (a non-buyer whose current level lies between the start and finish level, both included), and
// on which runs the map's step may show its popup.
//
// A run is counted once, the first moment the player is inside the window: at the start, or later
// in the run when the player wins their way into it. Counting adds one to the saved session count
// and clears the popup flag. The step may show the popup once in a counted run, on the counted
// runs 1 to 4 and then every fifth (9, 14, 19, ...).
#include <memory>
#include <string>

#include "platform/base/Event.h"
#include "store/screen/IWelcomePackController.h"

namespace ombrix::data {
class CoreDataModel;
}  // namespace ombrix::data

namespace ombrix::offers {

class WelcomePackDataModel;

class WelcomePackController final : public store::IWelcomePackController {
public:
    static constexpr const char* SourcePrefix = "welcomepack_";

    // Counts this run when the player is already inside the window.
    WelcomePackController(int startLevel, int finishLevel, std::shared_ptr<data::CoreDataModel> coreDataModel,
                          std::shared_ptr<WelcomePackDataModel> welcomePackDataModel);

    int StartLevel() const { return _startLevel; }
    int FinishLevel() const { return _finishLevel; }
    bool CanSequencePopupShow() const;
    bool CanWelcomePackInstantiate() const override;
    // "welcomepack_" followed by the place the popup was opened from.
    void SetSource(const std::string& source) { _eventSource = SourcePrefix + source; }
    const std::string& EventSource() const { return _eventSource; }
    void SendPopupOpenEvent() { OnWelcomePackPopupOpenAction.raise(_eventSource); }
    void SendPopupClickEvent() { OnWelcomePackPopupClickAction.raise(_eventSource); }
    void SetEventAnalyticAdditionalParameters() {
        OnWelcomePackSetEventAnalyticAdditionalParametersAction.raise(_eventSource);
    }

    platform::Event<const std::string&> OnWelcomePackPopupOpenAction;
    platform::Event<const std::string&> OnWelcomePackPopupClickAction;
    platform::Event<const std::string&> OnWelcomePackSetEventAnalyticAdditionalParametersAction;

private:
    bool IsInsideWindow() const;
    void InitForSequence();

    int _startLevel;
    int _finishLevel;
    std::shared_ptr<data::CoreDataModel> _coreDataModel;
    std::shared_ptr<WelcomePackDataModel> _welcomePackDataModel;
    bool _initForSequence = false;
    std::string _eventSource;
    platform::Connection progressWatch_;
};

}  // namespace ombrix::offers
