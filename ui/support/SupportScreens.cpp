/*
 * Builds the popups of the support flow and connects them to a report composer placed in the
 * scene. AddSupportScreens puts the form, the sending screen and the two result popups in the
 * catalog as detached panels. The SupportScreens constructor then makes the HTTP client, the
 * composer and the bridges that listen to its events. Buttons and form get their services when
 * their popup opens: Wire then hands them the composer and, where they take them, the popup
 * manager and the board log.
 */
#include "ui/support/SupportScreens.h"

#include <string>
#include <utility>

#include "foundation/composition/ProjectInstallers.h"
#include "foundation/qa/CorvaneLogger.h"
#include "foundation/utility/AppStateListeners.h"
#include "foundation/utility/StaticServices.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/UIText.h"
#include "platform/loop/FrameLoop.h"
#include "platform/net/HttpUserReportClient.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"

namespace ombrix::ui::support {

namespace {

using ombrix::ui::PlaceScreenPart;
using ombrix::ui::ScreenPart;
namespace palette = ombrix::ui::palette;

using platform::Color;
using platform::GameObject;
using platform::Vector2;
using SupportParts = SupportScreenParts;
using SupportNames = ombrix::ui::support::ContactUsNames;
namespace support = ombrix::ui::support;

constexpr Color supportPanelColour{0.92f, 0.92f, 0.95f, 1.0f};
constexpr Color supportTextColour{0.1f, 0.1f, 0.15f, 1.0f};
constexpr Color supportHintColour{0.8f, 0.15f, 0.1f, 1.0f};

platform::UIText& SupportText(GameObject& parent, const char* name, const std::string& text, Vector2 at, Vector2 size,
                              Color colour) {
    // Wrapped, and shrunk when even the wrapped lines run out of the box.
    return ScreenLabel(ScreenPart(parent, name, at, size), text, 22.0f, colour);
}

template <class Handler>
Handler& SupportButton(GameObject& parent, const char* name, Vector2 at) {
    // `name` serves twice, as the object's name and as the text on the button, so renaming the
    // part changes what the player reads.
    GameObject& button = ScreenPart(parent, name, at, {140, 52});
    button.addComponent<platform::Image>().setColor(palette::Go);
    button.addComponent<platform::Button>();
    SupportText(button, "Label", name, {0, 0}, {140, 52}, palette::Label);
    // The handler sits on the same object as the Button, which lets ContactUsForm reach the Button
    // through the handler returned here.
    return button.addComponent<Handler>();
}

platform::InputField& SupportField(GameObject& parent, const char* name, const std::string& caption, Vector2 at,
                                   Vector2 size, size_t limit) {
    GameObject& field = ScreenPart(parent, name, at, size);
    field.addComponent<platform::Image>().setColor(palette::Label);
    // The caption shows while the field is empty; the typed text takes its place.
    auto& hint = SupportText(field, "Caption", caption, {0, 0}, size, supportTextColour);
    // The two texts fill the same box; the input field is told below which one takes the typing
    // and which one is the placeholder.
    auto& typed = SupportText(field, SupportParts::Typed, "", {0, 0}, size, supportTextColour);
    auto& input = field.addComponent<platform::InputField>();
    input.characterLimit = limit;
    input.textComponent = platform::Ref<platform::UIText>(&typed);
    input.placeholder = platform::Ref<GameObject>(&hint.gameObject());
    return input;
}

std::shared_ptr<GameObject> SupportPanel(const std::string& name, Vector2 size) {
    std::shared_ptr<GameObject> panel = GameObject::createDetached("Content_" + name);
    PlaceScreenPart(*panel, {0, 0}, size);
    panel->addComponent<platform::Image>().setColor(supportPanelColour);
    return panel;
}

std::shared_ptr<ombrix::ui::popups::Popup> ContactUsForm() {
    auto panel = SupportPanel(SupportNames::Form, {380, 420});
    SupportText(*panel, "Title", "Contact us", {0, 170}, {340, 40}, supportTextColour);
    // 254 matches the length limit in IsBareMailAddress. The two are separate constants, so a
    // change to one needs the same change in the other.
    auto& email = SupportField(*panel, SupportParts::Email, "Your e-mail", {0, 100}, {340, 48}, 254);
    auto& hint =
        SupportText(*panel, SupportParts::Hint, "Please enter a valid e-mail", {0, 60}, {340, 28}, supportHintColour);
    auto& message = SupportField(*panel, SupportParts::Message, "Your message", {0, -30}, {340, 130}, 4000);
    message.multiLine = true;
    auto& submit = SupportButton<support::ContactUsSubmitButtonListener>(*panel, SupportParts::Submit, {80, -160});
    SupportButton<support::ContactUsCancelButtonListener>(*panel, SupportParts::Cancel, {-80, -160});
    auto& form = panel->addComponent<support::ContactUsPopupUI>();
    // These references name this panel's own parts. A further one added here also needs a line in
    // the copy constructor and in onCloned of ContactUsPopupUI, or a clone would lack it or keep
    // pointing at this panel.
    form.emailText = platform::Ref<platform::InputField>(&email);
    form.descriptionText = platform::Ref<platform::InputField>(&message);
    form.emailNullObject = platform::Ref<GameObject>(&hint.gameObject());
    form.submitButton = platform::Ref<platform::Button>(submit.gameObject().getComponent<platform::Button>());
    return ombrix::ui::popups::PopupFrom(SupportNames::Form, std::move(panel));
}

std::shared_ptr<ombrix::ui::popups::Popup> SubmittingScreen() {
    auto panel = SupportPanel(SupportNames::Submitting, {380, 140});
    SupportText(*panel, "Title", "Sending...", {0, 0}, {340, 40}, supportTextColour);
    return ombrix::ui::popups::PopupFrom(SupportNames::Submitting, std::move(panel));
}

// Success and failure share this layout and differ in the text and in Handler. Each handler closes
// one fixed popup name on a click, so `name` has to be the one that Handler closes.
template <class Handler>
std::shared_ptr<ombrix::ui::popups::Popup> ResultPopup(const char* name, const std::string& text) {
    auto panel = SupportPanel(name, {380, 220});
    SupportText(*panel, "Title", text, {0, 50}, {340, 40}, supportTextColour);
    SupportButton<Handler>(*panel, SupportParts::Ok, {0, -60});
    return ombrix::ui::popups::PopupFrom(name, std::move(panel));
}

}  // namespace

void AddSupportScreens(ombrix::ui::popups::PopupCatalog& catalog) {
    catalog.Add(ContactUsForm());
    catalog.Add(SubmittingScreen());
    catalog.Add(
        ResultPopup<support::ContactUsSuccessButtonListener>(SupportNames::Success, "Thank you! We got your message."));
    catalog.Add(ResultPopup<support::ContactUsUnsuccessButtonListener>(SupportNames::Unsuccess,
                                                                       "Your message could not be sent."));
}

SupportScreens::SupportScreens(platform::Scene& scene, platform::FrameLoop& loop, Sources sources,
                               std::shared_ptr<ombrix::ui::popups::PopupManager> popups,
                               std::shared_ptr<ombrix::ui::popups::PopupCatalog> catalog)
    : popups_(std::move(popups)) {
    if (catalog) AddSupportScreens(*catalog);
    // The report client is built on *http_, so the HttpClient has to exist first.
    http_ = std::make_unique<platform::net::HttpClient>(loop.queue());
    client_ = std::make_shared<platform::net::HttpUserReportClient>(
        *http_, loop.queue(),
        platform::net::UserReportEndpoints::FromSettings(
            {{"Platform", ombrix::utility::AppVariables::PlatformName()},
             {"Version", ombrix::utility::VersionHelper::CurrentVersion()}}));
    auto& composer = scene.createGameObject("UserReporting").addComponent<support::UserReportingScript>();
    composer.Construct(std::move(sources.qaLogger), nullptr, std::move(sources.account),
                       ombrix::installers::QALoggerInstaller::Logger(), client_);
    composer_ = &composer;
    // Taken before the logger is built, which gets a copy; Wire later gives the same log to the
    // settings screen's button.
    boardLog_ = std::move(sources.boardLog);
    logger_ = std::make_unique<support::UserReportingAndGameplayLoggerMiddleMan>(composer, boardLog_);
    // Without a popup manager the composer and its logger still exist, but neither the popup
    // bridge nor Wire is connected.
    if (popups_) {
        bridge_ = std::make_unique<support::UserReportingAndPopupManagerMiddleMan>(composer, popups_);
        opened_ = popups_->PopupOpened.connect([this](const ombrix::ui::popups::PopupManager::PopupPtr& popup) {
            if (popup) Wire(popup);
        });
    }
}

// Listening stops first, so that no opening popup calls Wire while the members go. The bridge and
// the logger are reset by hand, so they are gone before the other members, whatever order the
// class declares them in.
SupportScreens::~SupportScreens() {
    opened_.disconnect();
    bridge_.reset();
    logger_.reset();
}

void SupportScreens::Wire(const ombrix::ui::popups::PopupManager::PopupPtr& popup) {
    GameObject* window = popup->ObjectInScene.get();
    if (!window || !composer_) return;
    // Compared by object, not by name: a window already wired is skipped, while a new window for
    // the same popup is wired afresh.
    for (const auto& done : wired_)
        if (done.get() == window) return;
    // The owner passed here is empty, so the pointer works as usual but its count is 0 and it
    // keeps nothing alive. The composer lives on a scene object, and buttons and form may use it
    // only while that object exists.
    const std::shared_ptr<support::UserReportingScript> composer(std::shared_ptr<void>{}, composer_.get());
    bool wired = false;
    for (auto* button : window->getComponentsInChildren<support::UserReportButtonListener>(true)) {
        button->Construct(popups_, composer);
        wired = true;
    }
    // A second pass, because only this kind of button carries a board log. It is a
    // UserReportButtonListener too, so the loop above has already given it the other services and
    // set `wired`.
    for (auto* button : window->getComponentsInChildren<support::GameSettingsScreenOpenContactUsButtonListener>(true))
        button->gameplayStateLog = boardLog_;
    if (auto* form = window->getComponentInChildren<support::ContactUsPopupUI>()) {
        form->Construct(composer);
        // SetEmailString returns early without a composer, so the check has to come after
        // Construct for the address to reach it.
        form->CheckMailAndSetSubmitButton();
        wired = true;
    }
    // A window with nothing to wire is not remembered and is searched again the next time it
    // opens.
    if (wired) wired_.emplace_back(*window);
}

}  // namespace ombrix::ui::support
