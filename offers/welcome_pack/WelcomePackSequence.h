#pragma once
// The welcome pack's map step and its analytics.
//   WelcomePackSequenceController  the map step "WelcomePack": when the pack may show this run
//       (WelcomePackController::CanSequencePopupShow) it opens "Popup_WelcomePack", marks it shown
//       and reports the opening with the source "welcomepack_reminder"; the step ends when that
//       popup closes, also when the map button opened it.
//   WelcomePackEventHandler  turns the pack's notifications into "popup_open" and "popup_click"
//       (item_id, popup_source, popup_name "WelcomePack", type "inapp", FeatureType "Default")
//       and hands (popup_source, popup_name, FeatureType) to the next purchase-success event.
#include <memory>
#include <string>

#include "map/sequence/NewSequenceElement.h"
#include "platform/base/Event.h"

namespace platform {
class SignalBus;
}  // namespace platform

namespace ombrix::ui::popups {
class PopupManager;
}  // namespace ombrix::ui::popups

namespace ombrix::offers {

class WelcomePackController;
class WelcomePackDataModel;

class WelcomePackSequenceController final : public map::sequence::NewSequenceElement {
public:
    static constexpr const char* StepName = "WelcomePack";
    static constexpr const char* ReminderSource = "reminder";

    void Construct(std::shared_ptr<WelcomePackController> welcomePackController,
                   std::shared_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<WelcomePackDataModel> welcomePackDataModel);

    std::string Name() const override { return StepName; }
    bool HasAction() override;
    platform::Task<> StartTaskAsync(platform::CancellationToken cToken) override;
    void KillElement() override { SequenceElementCompleted(); }
    void OpenPopup();
    void SequenceElementCompleted();

private:
    void Listen();

    std::shared_ptr<WelcomePackController> _welcomePackController;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<WelcomePackDataModel> _welcomePackDataModel;
    platform::Connection popupClosed_;
};

class WelcomePackEventHandler {
public:
    static constexpr const char* PopupNameValue = "WelcomePack";
    static constexpr const char* TypeValue = "inapp";
    static constexpr const char* FeatureTypeValue = "Default";

    WelcomePackEventHandler(std::shared_ptr<platform::SignalBus> signalBus,
                            std::shared_ptr<WelcomePackController> welcomePackController);
    ~WelcomePackEventHandler() { Dispose(); }
    WelcomePackEventHandler(const WelcomePackEventHandler&) = delete;
    WelcomePackEventHandler& operator=(const WelcomePackEventHandler&) = delete;

    void Dispose();
    void SetPopupOpenEventVariables(const std::string& source);
    void SetPopupClickEventVariables(const std::string& source);
    void SetEventAnalyticAdditionalVariables(const std::string& source);

private:
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<WelcomePackController> _welcomePackController;
    platform::Connection opened_, clicked_, purchasing_;
};

}  // namespace ombrix::offers
