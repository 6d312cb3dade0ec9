#pragma once
// The contact-us form and the buttons of the support flow, and the bridge that turns the
// composer's events into popups. The form accepts an address only when the whole text, trailing
// blanks removed, is one bare mail address (no display name, no leading blanks): the hint shows and
// submit is off otherwise.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/base/Event.h"
#include "platform/base/UnityEvent.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "ui/buttons/AbstractButtonListener.h"
#include "ui/popups/PopupManager.h"
#include "ui/support/UserReportAccount.h"
#include "ui/support/UserReportingScript.h"

namespace platform {
class Button;
class InputField;
}  // namespace platform

namespace ombrix::ui::support {

// A mail address as the address check reads it: local part "@" domain, each dot-separated atoms
// of the characters a bare address may hold, within the lengths mail allows.
bool IsBareMailAddress(std::string_view text);

class ContactUsPopupUI final : public platform::Cloneable<ContactUsPopupUI> {
public:
    ContactUsPopupUI() = default;
    ContactUsPopupUI(const ContactUsPopupUI& other);
    void onCloned(const platform::CloneMap& map) override;

    void Construct(std::shared_ptr<UserReportingScript> userReportingScript) {
        this->userReportingScript = std::move(userReportingScript);
    }
    void CheckMailAndSetSubmitButton();
    static bool CheckMailAddress(const std::string& text) { return IsBareMailAddress(text); }
    void SetEmailString();
    void SetDescriptionString();

    std::shared_ptr<UserReportingScript> userReportingScript;
    platform::Ref<platform::GameObject> emailNullObject;
    platform::Ref<platform::InputField> emailText;
    platform::Ref<platform::InputField> descriptionText;
    platform::Ref<platform::Button> submitButton;

protected:
    // Hooks the two fields and shows the state of the address as the form opens.
    void start() override;
    void onDestroy() override;

private:
    platform::UnityEvent<const std::string&>::ListenerId emailListener_ = 0;
    platform::UnityEvent<const std::string&>::ListenerId descriptionListener_ = 0;
};

// The composer's services, for the buttons of the flow.
class UserReportButtonListener : public AbstractButtonListener {
public:
    void Construct(std::shared_ptr<popups::PopupManager> popupManager,
                   std::shared_ptr<UserReportingScript> userReportingScript) {
        this->popupManager = std::move(popupManager);
        this->userReportingScript = std::move(userReportingScript);
    }

protected:
    std::shared_ptr<popups::PopupManager> popupManager;
    std::shared_ptr<UserReportingScript> userReportingScript;
};

// From the settings screen: in the level the board's state goes to the log first, then a report
// is created and the form asked for (a second open, when the bridge opened it, is refused).
class GameSettingsScreenOpenContactUsButtonListener final
    : public platform::Cloneable<GameSettingsScreenOpenContactUsButtonListener, UserReportButtonListener> {
public:
    void OnClickListener() override;
    std::shared_ptr<IGameplayStateLog> gameplayStateLog;
};

class SupportButtonListener final : public platform::Cloneable<SupportButtonListener, UserReportButtonListener> {
public:
    void OnClickListener() override;
};

class ContactUsSubmitButtonListener final
    : public platform::Cloneable<ContactUsSubmitButtonListener, UserReportButtonListener> {
public:
    void OnClickListener() override;
};

class ContactUsCancelButtonListener final
    : public platform::Cloneable<ContactUsCancelButtonListener, UserReportButtonListener> {
public:
    void OnClickListener() override;
};

class ContactUsSuccessButtonListener final
    : public platform::Cloneable<ContactUsSuccessButtonListener, UserReportButtonListener> {
public:
    void OnClickListener() override;
};

class ContactUsUnsuccessButtonListener final
    : public platform::Cloneable<ContactUsUnsuccessButtonListener, UserReportButtonListener> {
public:
    void OnClickListener() override;
};

// Opens the popup the composer names additively, and makes each of its steps a close-then-open,
// always with the shared background. A step whose popup to close has not finished opening yet (a
// send that fails at once, while the waiting screen still comes in) waits until it has, so the
// waiting screen never stays up. It listens for as long as it lives.
class UserReportingAndPopupManagerMiddleMan {
public:
    UserReportingAndPopupManagerMiddleMan(UserReportingScript& userReportingScript,
                                          std::shared_ptr<popups::PopupManager> popupManager);

private:
    void Step(const std::string& close, const std::string& open);

    std::shared_ptr<popups::PopupManager> popupManager_;
    std::set<std::string> shown_;
    std::map<std::string, std::string> pending_;
    platform::ConnectionList connections_;
};

// In the game scene only: a report being created writes the board's state and its gravity's
// texts to the log it attaches, and one being submitted the matching pool's state.
class UserReportingAndGameplayLoggerMiddleMan {
public:
    UserReportingAndGameplayLoggerMiddleMan(UserReportingScript& userReportingScript,
                                            std::shared_ptr<IGameplayStateLog> gameplayStateLog);

private:
    std::shared_ptr<IGameplayStateLog> gameplayStateLog_;
    platform::ConnectionList connections_;
};

}  // namespace ombrix::ui::support
