#pragma once
// The support flow of the game scene, built in code the same headless, in tests and in the
// window: the contact-us form (the address and the message, the hint while the address is not
// one, Submit and Cancel), the waiting screen and the two result popups, the settings screen's
// contact button, and the report composer with its popup bridge. The screens' parts receive the
// composer when the stack opens them. The game says where a report's session log, account ids
// and board log come from.
//
// This build has no support service: the report and ping addresses are settings, empty as
// shipped, so a report fails and shows the failure popup; the loopback report server of tools/
// takes reports in local play when the settings name it.
#include <memory>
#include <vector>

#include "platform/base/Event.h"
#include "platform/net/HttpClient.h"
#include "platform/net/UserReportClient.h"
#include "platform/scene/Ref.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"
#include "ui/support/ContactUs.h"
#include "ui/support/UserReportingScript.h"

namespace platform {
class FrameLoop;
class GameObject;
class Scene;
}  // namespace platform

namespace ombrix::ui::support {

struct SupportScreenParts {
    static constexpr const char* Contact = "Contact";
    static constexpr const char* Email = "Email";
    // A field's typed text, over its caption.
    static constexpr const char* Typed = "Typed";
    static constexpr const char* Message = "Message";
    static constexpr const char* Hint = "Hint";
    static constexpr const char* Submit = "Submit";
    static constexpr const char* Cancel = "Cancel";
    static constexpr const char* Ok = "OK";
};

void AddSupportScreens(ombrix::ui::popups::PopupCatalog& catalog);

class SupportScreens {
public:
    // What a report tells beside the player's message.
    struct Sources {
        std::shared_ptr<ombrix::qa::QALogger> qaLogger;
        std::shared_ptr<IUserReportAccount> account;
        std::shared_ptr<IGameplayStateLog> boardLog;
    };

    SupportScreens(platform::Scene& scene, platform::FrameLoop& loop, Sources sources,
                   std::shared_ptr<ombrix::ui::popups::PopupManager> popups,
                   std::shared_ptr<ombrix::ui::popups::PopupCatalog> catalog);
    ~SupportScreens();
    SupportScreens(const SupportScreens&) = delete;
    SupportScreens& operator=(const SupportScreens&) = delete;

    ombrix::ui::support::UserReportingScript* composer() const { return composer_.get(); }

private:
    void Wire(const ombrix::ui::popups::PopupManager::PopupPtr& popup);

    std::shared_ptr<ombrix::ui::popups::PopupManager> popups_;
    std::unique_ptr<platform::net::HttpClient> http_;
    std::shared_ptr<platform::net::UserReportClient> client_;
    platform::Ref<ombrix::ui::support::UserReportingScript> composer_;
    std::unique_ptr<ombrix::ui::support::UserReportingAndPopupManagerMiddleMan> bridge_;
    std::shared_ptr<ombrix::ui::support::IGameplayStateLog> boardLog_;
    std::unique_ptr<ombrix::ui::support::UserReportingAndGameplayLoggerMiddleMan> logger_;
    platform::Connection opened_;
    std::vector<platform::Ref<platform::GameObject>> wired_;
};

}  // namespace ombrix::ui::support
