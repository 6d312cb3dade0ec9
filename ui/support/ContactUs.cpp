/*
 * Checks mail addresses, passes what is typed in the contact form to the composer, and turns
 * composer events into popup changes and log lines. Typing in a field updates the composer's
 * strings, and the address field also switches the submit button and the hint. The button
 * listeners call the composer and the popup manager, skipping one that is null. The popup bridge
 * records which popups are open, so that a step can wait for the popup it has to close.
 */
#include "ui/support/ContactUs.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>

#include "foundation/utility/AppStateListeners.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/InputField.h"
#include "platform/scene/CloneMap.h"

namespace ombrix::ui::support {

namespace {

using Names = ContactUsNames;

// 254 bounds the whole text with its @, 64 the part before the @, and 63 each dot-separated label
// of the domain.
constexpr size_t maxAddressLength = 254;
constexpr size_t maxLocalLength = 64;
constexpr size_t maxLabelLength = 63;

bool IsAtomCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // std::isalnum is undefined for negative values, hence the unsigned byte. Bytes from 0x80 up
    // are refused first, so no locale can let them in as letters.
    if (byte >= 0x80) return false;
    // strchr finds the set's own terminator for a NUL, which no address may hold.
    return std::isalnum(byte) != 0 || (c != '\0' && std::strchr("!#$%&'*+/=?^_`{|}~-", c) != nullptr);
}

// Dot-separated atoms: no empty atom, so no leading, trailing or doubled dot.
bool IsDotAtom(std::string_view text, size_t maxAtom) {
    if (text.empty()) return false;
    size_t atom = 0;
    for (const char c : text) {
        if (c == '.') {
            if (atom == 0) return false;
            atom = 0;
            continue;
        }
        // The character is tested, then counted. With maxAtom 63 the 63rd character brings atom to
        // 63 and passes; the 64th makes it 64 and fails.
        if (!IsAtomCharacter(c) || ++atom > maxAtom) return false;
    }
    return atom > 0;
}

bool IsDomainLabelCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x80 && (std::isalnum(byte) != 0 || c == '-');
}

bool IsDomain(std::string_view domain) {
    // This must come first: it rules out empty labels, and front() and back() below are undefined
    // on an empty view. A domain without a dot, such as "localhost", is accepted.
    if (!IsDotAtom(domain, maxLabelLength)) return false;
    size_t start = 0;
    while (start <= domain.size()) {
        // The last label has no dot after it, so npos is cut to the size. For "a.io" the labels
        // span 0 to 1 and 2 to 4; start then becomes 5, past the size of 4, and the loop ends.
        const size_t end = std::min(domain.find('.', start), domain.size());
        const std::string_view label = domain.substr(start, end - start);
        if (!std::all_of(label.begin(), label.end(), IsDomainLabelCharacter) || label.front() == '-' ||
            label.back() == '-')
            return false;
        start = end + 1;
    }
    return true;
}

std::string WithoutTrailingWhiteSpace(const std::string& text) {
    const size_t end = text.find_last_not_of(" \t\r\n\v\f");
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

}  // namespace

bool IsBareMailAddress(std::string_view text) {
    if (text.empty() || text.size() > maxAddressLength) return false;
    const size_t at = text.rfind('@');
    // The first and the last @ must be the same one: "a@b@c" has them at 1 and 3 and is refused.
    if (at == std::string_view::npos || text.find('@') != at) return false;
    const std::string_view local = text.substr(0, at);
    // IsDotAtom limits single atoms, not their sum. Two atoms of 40 joined by a dot pass it at 81
    // characters, so the total needs its own test.
    return local.size() <= maxLocalLength && IsDotAtom(local, maxLocalLength) && IsDomain(text.substr(at + 1));
}

// The listener ids are left out and stay 0, because the source's ids belong to its own
// subscriptions; a copy gets its own in start().
ContactUsPopupUI::ContactUsPopupUI(const ContactUsPopupUI& other)
    : Cloneable<ContactUsPopupUI>(other),
      userReportingScript(other.userReportingScript),
      emailNullObject(other.emailNullObject),
      emailText(other.emailText),
      descriptionText(other.descriptionText),
      submitButton(other.submitButton) {}

// The copied references still name the source's parts; without this mapping a clone would read and
// switch the original form's fields.
void ContactUsPopupUI::onCloned(const platform::CloneMap& map) {
    emailNullObject = map.map(emailNullObject);
    emailText = map.map(emailText);
    descriptionText = map.map(descriptionText);
    submitButton = map.map(submitButton);
}

void ContactUsPopupUI::start() {
    if (emailText) {
        // The address kept from the last report shows again.
        if (userReportingScript && emailText->text().empty()) emailText->setText(userReportingScript->EmailString);
        emailListener_ =
            emailText->onValueChanged.AddListener([this](const std::string&) { CheckMailAndSetSubmitButton(); });
    }
    if (descriptionText)
        descriptionListener_ =
            descriptionText->onValueChanged.AddListener([this](const std::string&) { SetDescriptionString(); });
    CheckMailAndSetSubmitButton();
}

void ContactUsPopupUI::onDestroy() {
    if (emailText) emailText->onValueChanged.RemoveListener(emailListener_);
    if (descriptionText) descriptionText->onValueChanged.RemoveListener(descriptionListener_);
}

void ContactUsPopupUI::CheckMailAndSetSubmitButton() {
    const std::string text = emailText ? emailText->text() : std::string();
    const bool valid = !text.empty() && CheckMailAddress(WithoutTrailingWhiteSpace(text));
    if (submitButton) submitButton->interactable = valid;
    if (emailNullObject) emailNullObject->setActive(!valid);
    // Runs whatever the result, so an unfinished or invalid address reaches the composer too; only
    // the submit button holds it back.
    SetEmailString();
}

void ContactUsPopupUI::SetEmailString() {
    if (!userReportingScript || !emailText) return;
    if (userReportingScript->EmailString != emailText->text())
        userReportingScript->EmailString = WithoutTrailingWhiteSpace(emailText->text());
}

void ContactUsPopupUI::SetDescriptionString() {
    if (!userReportingScript || !descriptionText) return;
    if (userReportingScript->DescriptionString != descriptionText->text())
        userReportingScript->DescriptionString = descriptionText->text();
}

namespace {
// These lines land in the session log that the report attaches.
void LogBoardState(const IGameplayStateLog* gameplayStateLog) {
    // Without a log source an empty line is still written.
    platform::Log::error(gameplayStateLog ? gameplayStateLog->StateLog() : std::string());
    if (gameplayStateLog)
        for (const std::string& line : gameplayStateLog->GravityDebugLog()) platform::Log::error(line);
}
}  // namespace

void GameSettingsScreenOpenContactUsButtonListener::OnClickListener() {
    if (utility::SceneListener::IsActiveSceneGame()) LogBoardState(gameplayStateLog.get());
    if (userReportingScript) userReportingScript->CreateUserReport();
    if (popupManager) popupManager->OpenPopup(std::string(Names::Form), true);
}

void SupportButtonListener::OnClickListener() {
    if (userReportingScript) userReportingScript->CreateUserReport();
}

void ContactUsSubmitButtonListener::OnClickListener() {
    if (userReportingScript) userReportingScript->SubmitUserReport();
}

void ContactUsCancelButtonListener::OnClickListener() {
    if (popupManager) popupManager->ClosePopup(std::string(Names::Form));
}

void ContactUsSuccessButtonListener::OnClickListener() {
    if (userReportingScript) userReportingScript->FinishReportActions();
    if (popupManager) popupManager->ClosePopup(std::string(Names::Success));
}

void ContactUsUnsuccessButtonListener::OnClickListener() {
    if (userReportingScript) userReportingScript->FinishReportActions();
    if (popupManager) popupManager->ClosePopup(std::string(Names::Unsuccess));
}

// popupManager must not be null, as it is used without a test. The handlers capture `this`, so the
// object has to stay at one address while they are connected.
UserReportingAndPopupManagerMiddleMan::UserReportingAndPopupManagerMiddleMan(
    UserReportingScript& userReportingScript, std::shared_ptr<popups::PopupManager> popupManager)
    : popupManager_(std::move(popupManager)) {
    connections_ += userReportingScript.OnCreateUserReport.connect(
        [this](const std::string& name) { popupManager_->OpenPopupAdditively(name, true); });
    const auto closeThenOpen = [this](const std::string& close, const std::string& open) { Step(close, open); };
    connections_ += popupManager_->PopupOpened.connect([this](const popups::PopupManager::PopupPtr& popup) {
        if (!popup) return;
        // Recorded before the waiting step is looked up, since Step() goes ahead only for a popup
        // in shown_.
        shown_.insert(popup->name());
        const auto waiting = pending_.find(popup->name());
        if (waiting == pending_.end()) return;
        const std::string open = waiting->second;
        pending_.erase(waiting);
        Step(popup->name(), open);
    });
    connections_ += popupManager_->PopupClosed.connect([this](const popups::PopupManager::PopupPtr& popup) {
        if (popup) shown_.erase(popup->name());
    });
    connections_ += userReportingScript.OnSubmitUserReport.connect(closeThenOpen);
    connections_ += userReportingScript.OnSubmitUserReportSuccess.connect(closeThenOpen);
    connections_ += userReportingScript.OnSubmitUserReportFail.connect(closeThenOpen);
}

UserReportingAndGameplayLoggerMiddleMan::UserReportingAndGameplayLoggerMiddleMan(
    UserReportingScript& userReportingScript, std::shared_ptr<IGameplayStateLog> gameplayStateLog)
    : gameplayStateLog_(std::move(gameplayStateLog)) {
    connections_ += userReportingScript.OnCreateUserReport.connect([this](const std::string&) {
        if (utility::SceneListener::IsActiveSceneGame()) LogBoardState(gameplayStateLog_.get());
    });
    // Unlike the handler above, this one does not ask for the game scene: a log source is enough.
    connections_ += userReportingScript.OnSubmitUserReport.connect([this](const std::string&, const std::string&) {
        if (gameplayStateLog_) platform::Log::error(gameplayStateLog_->MatchingPoolLog());
    });
}

void UserReportingAndPopupManagerMiddleMan::Step(const std::string& close, const std::string& open) {
    // If popup W is not open yet, Step(W, R) keeps R under W. When W opens, the handler removes
    // the entry and calls Step again, which now closes W and opens R. There is one entry for each
    // popup to close, so a later request replaces an earlier one.
    if (!shown_.count(close)) {
        pending_[close] = open;
        return;
    }
    popupManager_->CloseThenOpenPopup(close, open, true);
}

}  // namespace ombrix::ui::support
