/*
 * Builds the account area of the map scene: a column of sign-in, sign-out, deletion and profile
 * buttons, with a popup stack of its own on a canvas above it. Build makes the popups and their
 * manager first, then the Google and Apple connections that use them, and last the buttons that
 * use both. A component on the popup canvas keeps these services alive and drives the Apple
 * connection from its update. The buttons inside the confirmation popups are wired only when such
 * a popup opens, and the profile popups go to the map's stack instead.
 */
#include "online/accounts/AccountArea.h"

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "online/accounts/AccountButtons.h"
#include "online/accounts/Connections.h"
#include "online/accounts/NakamaAuthenticator.h"
#include "online/composition/OnlineInstallers.h"
#include "online/profile/NakamaProfileController.h"
#include "online/profile/ProfilePopups.h"
#include "online/profile/ProfileScreens.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UICanvas.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/services/SignInProviders.h"
#include "ui/buttons/AbstractButtonListener.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupLayer.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/TitledPopup.h"

namespace ombrix::nakama {

namespace {

namespace nk = ombrix::nakama;
using ombrix::ui::AnchorScreenPart;
using ombrix::ui::popups::PopupManager;

constexpr int AccountSortingOrder = 900;
// Must stay above AccountSortingOrder, or the area's buttons would be drawn over its own popups.
constexpr int AccountPopupSortingOrder = 1100;
constexpr platform::Color AccountButtonColor{0.2f, 0.35f, 0.62f, 1.0f};
constexpr platform::Color AccountPanelColor{0.9f, 0.91f, 0.95f, 1.0f};
constexpr platform::Color AccountDimming{0.0f, 0.0f, 0.0f, 0.5f};
constexpr platform::Color AccountDarkText{0.1f, 0.1f, 0.16f, 1.0f};

// A confirmation or notice: a panel with its message and, for a confirmation, one button.
std::shared_ptr<ombrix::ui::popups::Popup> AccountPopup(const std::string& name, const std::string& message,
                                                        const std::string& confirm) {
    ombrix::ui::popups::TitledPopupSpec spec;
    spec.name = name;
    spec.contentName = "Content_" + name;
    spec.title = message;
    spec.titleName = "Message";
    spec.panelSpan = {{0.2f, 0.35f}, {0.8f, 0.65f}};
    spec.panelColour = AccountPanelColor;
    // The message begins at 0.55 of the height and the button below ends at 0.4, so the two do not
    // overlap.
    spec.titleSpan = {{0.05f, 0.55f}, {0.95f, 0.9f}};
    spec.titleFont = 28.0f;
    spec.titleColour = AccountDarkText;
    // An empty caption leaves the button's name empty too, which makes the popup a plain notice.
    // The name matters: the handler in Build finds the confirmation's button by it.
    spec.buttonName = confirm.empty() ? std::string() : std::string(AccountArea::ConfirmButtonName);
    spec.buttonLabel = confirm;
    spec.buttonSpan = {{0.3f, 0.1f}, {0.7f, 0.4f}};
    spec.buttonColour = AccountButtonColor;
    spec.labelName = "Caption";
    spec.labelFont = 26.0f;
    spec.labelColour = platform::Color::white();
    return ombrix::ui::popups::MakeTitledPopup(spec);
}

// What the account area keeps for the map scene's life: its popup stack, the two connections,
// and the wiring of the confirmation popups' buttons. The Apple callbacks come from its update.
class AccountAreaServices final : public platform::Cloneable<AccountAreaServices> {
public:
    // Declaring the copy constructor below removes the implicit default one, which addComponent
    // needs.
    AccountAreaServices() = default;
    // A copy serves no area of its own.
    AccountAreaServices(const AccountAreaServices& other) : platform::Cloneable<AccountAreaServices>(other) {}

    // The copy constructor passes on none of these members, so a clone starts with null pointers
    // and empty connections, and its update does nothing.
    std::shared_ptr<ombrix::ui::popups::PopupCatalog> catalog;
    std::shared_ptr<PopupManager> popups;
    std::shared_ptr<nk::GoogleConnection> google;
    std::shared_ptr<nk::AppleConnection> apple;
    platform::Connection popupOpened;
    platform::Connection synchronizationFailed;

protected:
    void update() override {
        if (apple) apple->Tick();
    }
};

// The profile's four popups in the map's catalogue, for its stack: the stack, held weakly, or none
// where the scene has no popup stack.
std::weak_ptr<PopupManager> AddProfileScreens(platform::DiContainer& project, platform::DiContainer* sceneContainer) {
    const auto popups = sceneContainer ? sceneContainer->tryResolve<PopupManager>() : nullptr;
    const auto catalog = sceneContainer ? sceneContainer->tryResolve<ombrix::ui::popups::PopupCatalog>() : nullptr;
    // A null scene container makes both pointers null, so the dereference further down is reached
    // only with a real container.
    if (!popups || !catalog || !popups->PopupParent()) return {};
    // The profile controller is looked up each time the function is called and not here. The
    // lambda holds the project container by reference, so the container must outlive these
    // services.
    const auto services = MakeProfilePopupServices(
        popups, *sceneContainer, [&project] { return project.tryResolve<nk::NakamaProfileController>(); });
    AddProfilePopups(*catalog, services);
    return popups;
}

}  // namespace

// Kept whole: the account area's parts in the order they are made and bound, each reading the
// ones before it.
void AccountArea::Build(platform::Scene& scene, platform::DiContainer& project, platform::DiContainer* sceneContainer) {
    const auto authenticator = project.tryResolve<nk::Authenticator>();
    // Without an authenticator no part of the area is built, not even its canvas.
    if (!authenticator) return;
    const auto connection = project.tryResolve<ombrix::utilities::connectivity::INetworkConnectionChecker>(
        nk::NakamaInstaller::SessionCheckerId);

    auto& canvas = scene.createGameObject("AccountCanvas");
    canvas.addComponent<platform::RectTransform>();
    canvas.addComponent<platform::UICanvas>().sortingOrder = AccountSortingOrder;
    auto& area = scene.createGameObject(AreaName, &canvas);
    AnchorScreenPart(area, {0.7f, 0.6f}, {0.98f, 0.98f});
    // Kept inactive until the last line, so that the buttons and their controller are fully wired
    // before the area comes alive.
    area.setActive(false);

    // The area's popups, on their own canvas above it.
    const auto popupLayer =
        ombrix::ui::popups::MakePopupLayer(scene, "AccountPopups", AccountPopupSortingOrder, AccountDimming);
    auto& runner = popupLayer.runner;
    // Placed on the popup canvas and not on the area, which is inactive while it is being built.
    auto& services = popupLayer.canvas.addComponent<AccountAreaServices>();
    services.catalog = std::make_shared<ombrix::ui::popups::PopupCatalog>();
    // The three notices have no button, so code has to close them; the two confirmations after
    // them carry a button caption.
    services.catalog->Add(AccountPopup(nk::AccountPopups::NoConnection, "No connection", ""));
    services.catalog->Add(AccountPopup(nk::AccountPopups::Processing, "Please wait...", ""));
    services.catalog->Add(AccountPopup(nk::AccountPopups::SignInFail, "Sign-in failed", ""));
    services.catalog->Add(AccountPopup(nk::AccountPopups::SignInAreYouSure, "Sign out?", "Sign out"));
    services.catalog->Add(AccountPopup(nk::AccountPopups::DeleteAccountAreYouSure, "Delete the account?", "Delete"));
    services.popups =
        std::make_shared<PopupManager>(popupLayer.layer, &popupLayer.background, runner, project, services.catalog);

    // The connections live in a container of the area's own, with its popup stack.
    platform::DiContainer connections(sceneContainer ? sceneContainer : &project);
    // Bound before the installer and the resolves below, so that a popup manager asked for here is
    // the area's own and not the one from the map's container.
    connections.bindInstance<PopupManager>(services.popups);
    const auto google = project.resolve<platform::services::ScriptedGoogleSignIn>();
    const auto apple = project.resolve<platform::services::ScriptedAppleSignIn>();
    nk::AuthenticationInstaller(google, [apple] { return apple; }).InstallBindings(connections);
    // The container ends with this method; holding the connections on the component is what keeps
    // them for later.
    services.google = connections.resolve<nk::GoogleConnection>();
    services.apple = connections.resolve<nk::AppleConnection>();

    // A sign-in the cloud save could not follow gets no reload: the waiting popup gives way.
    if (const auto nakama = std::dynamic_pointer_cast<nk::NakamaAuthenticator>(authenticator)) {
        const std::weak_ptr<PopupManager> stack = services.popups;
        // The authenticator comes from the project and can outlive the scene, so its event holds
        // the popup stack weakly; once the stack is gone the handler does nothing.
        services.synchronizationFailed = nakama->OnLoginSynchronizationFailed().connect([stack] {
            if (const auto popups = stack.lock())
                popups->CloseThenOpenPopup(nk::AccountPopups::Processing, nk::AccountPopups::NoConnection, true);
        });
    }

    // The confirmations' buttons get their services when their window opens.
    const std::weak_ptr<PopupManager> weakPopups = services.popups;
    const std::weak_ptr<nk::Authenticator> weakAuthenticator = authenticator;
    services.popupOpened =
        services.popups->PopupOpened.connect([weakPopups, weakAuthenticator](const PopupManager::PopupPtr& popup) {
            const auto popups = weakPopups.lock();
            const auto service = weakAuthenticator.lock();
            // The buttons exist only in the popup's scene object, so the wiring has to wait for
            // the opening.
            auto* window = popup ? popup->ObjectInScene.get() : nullptr;
            if (!popups || !service || !window) return;
            // The true argument takes in inactive buttons as well.
            for (auto* button : window->getComponentsInChildren<platform::Button>(true)) {
                auto& object = button->gameObject();
                // A button that already has a listener is skipped, so opening the same window
                // again does not make one click act twice.
                if (object.name() != ConfirmButtonName || object.getComponent<ombrix::ui::AbstractButtonListener>())
                    continue;
                // Other popups fall through both branches and get no listener.
                if (popup->name() == nk::AccountPopups::SignInAreYouSure)
                    object.addComponent<nk::LogoutButton>().Construct(service, popups);
                else if (popup->name() == nk::AccountPopups::DeleteAccountAreYouSure)
                    object.addComponent<nk::DeleteAccount>().Construct(service, popups);
            }
        });

    struct Row {
        const char* name;
        const char* caption;
    };
    // The order counts twice: it places the rows from top to bottom, and the made[0] to made[5]
    // lines below pick the buttons by it. A row inserted or moved here needs those indices changed
    // too.
    const Row rows[] = {{GoogleLoginName, "Sign in with Google"}, {GoogleLogoutName, "Sign out of Google"},
                        {AppleLoginName, "Sign in with Apple"},   {AppleLogoutName, "Sign out of Apple"},
                        {DeleteAccountName, "Delete account"},    {ProfileButtonName, "Profile"}};
    std::vector<platform::GameObject*> made;
    // Six rows give a step of about 0.167. The first button spans 1.0 down to 0.85 and the second
    // starts at about 0.833; the unused tenth of each step is the gap between them.
    const float rowStep = 1.0f / static_cast<float>(std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        auto& object = area.createChild(rows[i].name);
        const float top = 1.0f - static_cast<float>(i) * rowStep;
        AnchorScreenPart(object, {0.0f, top - rowStep * 0.9f}, {1.0f, top});
        object.addComponent<platform::Image>().setColor(AccountButtonColor);
        object.addComponent<platform::Button>();
        // Wrapped and shrunk to the button: "Sign in with Google" is wider than a narrow window's.
        ombrix::ui::ScreenCaption(object, rows[i].caption, 22.0f, platform::Color::white());
        made.push_back(&object);
    }
    // Both login buttons also get the connection checker, which is null when the project has none
    // bound under that id; the logout buttons get the authenticator instead.
    made[0]->addComponent<nk::GoogleLoginButton>().Construct(services.google, services.popups, connection);
    made[1]->addComponent<nk::GoogleLogoutButton>().Construct(services.google, authenticator, services.popups);
    made[2]->addComponent<nk::AppleLoginButton>().Construct(services.popups, services.apple, connection);
    made[3]->addComponent<nk::AppleLogoutButton>().Construct(services.apple, authenticator, services.popups);
    made[4]->addComponent<nk::OpenDeleteAccountPopupButton>().Construct(services.popups);
    // The profile's popups open on the map's own stack, above this area.
    made[5]->addComponent<nk::EditProfileButtonListener>().Construct(AddProfileScreens(project, sceneContainer));
    auto& controller = area.addComponent<nk::AuthenticateButtonController>();
    controller.Construct(services.apple, services.google);
    // The controller takes five of the six buttons; the profile button is not among them.
    controller.googleLoginButton = made[0];
    controller.googleLogoutButton = made[1];
    controller.appleLoginButton = made[2];
    controller.appleLogoutButton = made[3];
    controller.deleteAccountButton = made[4];
    // Comes last on purpose: activated any earlier, the controller could run before its buttons
    // are assigned.
    area.setActive(true);
}

}  // namespace ombrix::nakama
