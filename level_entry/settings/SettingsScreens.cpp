/*
 * Builds the in-level settings screen and its quit confirmation as popup panels, and places the
 * button that opens the settings. Construction puts both panels into the catalogue, gives the
 * button a canvas of its own and starts listening to the popup stack and the signal bus. The
 * panels hold no services: when the stack opens a window, Wire finds its parts by type and hands
 * them what InstallSettingsScreens gathered. Each opening or closing also re-sorts the button's
 * canvas, while the pause and continue signals go through the field carrier to the current board.
 */
#include "level_entry/settings/SettingsScreens.h"

#include <string>
#include <utility>

#include "foundation/common/CoroutineRunner.h"
#include "foundation/signals/GameSignals.h"
#include "gameplay/integration/GameStateManager.h"
#include "gameplay/integration/screens/InLevelScreens.h"
#include "level_entry/popups/LevelPopupButtons.h"
#include "level_entry/popups/LevelPopups.h"
#include "match3/model/field/Field.h"
#include "match3/rules/gameplay/MatchThreeGameplay.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UICanvas.h"
#include "platform/canvas/UIText.h"
#include "platform/content/ContentStore.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Instantiator.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "ui/haptics/UIHaptics.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/settings/SettingsButtons.h"
#include "ui/support/ContactUs.h"

namespace ombrix::systems::levels {

namespace {

using ombrix::ui::PlaceScreenPart;
using ombrix::ui::ScreenLabel;
using ombrix::ui::ScreenPart;
namespace palette = ombrix::ui::palette;

using platform::Color;
using platform::GameObject;
using platform::Vector2;
using SettingsParts = SettingsScreenParts;
namespace settings = ombrix::ui::settings;

constexpr Color settingsPanelColour{0.22f, 0.35f, 0.62f, 1.0f};
constexpr Color settingsQuitColour{0.85f, 0.3f, 0.25f, 1.0f};
constexpr Color settingsLineColour{0.9f, 0.1f, 0.1f, 1.0f};
constexpr Vector2 settingsPanelSize{360, 420};
// The size of everything SettingsButton makes, Quit, Contact and Close included. The crossing line
// is derived from it and the button positions below are spaced for it, so a change here moves all
// of them.
constexpr Vector2 settingsSwitchSize{140, 56};

// Stretches the label over its whole parent. It adds the RectTransform itself, so it is given a
// fresh child, not an object from ScreenPart that has already been placed.
platform::UIText& SettingsLabel(GameObject& object, const std::string& text, float size) {
    auto& rect = object.addComponent<platform::RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    return ScreenLabel(object, text, size, palette::Label);
}

// Makes a button with its caption, click haptic and handler, and returns the handler so that the
// caller can fill in its fields. The handler type is all that decides what a click does; its
// services arrive later, in Wire.
template <class Handler>
Handler& SettingsButton(GameObject& parent, const char* name, Vector2 at, Color colour, const std::string& text) {
    GameObject& button = ScreenPart(parent, name, at, settingsSwitchSize);
    button.addComponent<platform::Image>().setColor(colour);
    auto& click = button.addComponent<platform::Button>();
    SettingsLabel(button.createChild("Label"), text, 22.0f);
    // The haptic is told its button here, while the pattern, the motor and the runner follow in
    // Wire.
    button.addComponent<ombrix::ui::haptics::ButtonClickUIHaptic>()._button = platform::Ref<platform::Button>(&click);
    return button.addComponent<Handler>();
}

// A switch with the crossing line drawn over it while its setting is off.
template <class Handler>
void SettingsSwitch(GameObject& parent, const char* name, Vector2 at) {
    // The name serves as both object name and caption, so renaming the part also changes the text
    // on screen.
    auto& handler = SettingsButton<Handler>(parent, name, at, palette::Action, name);
    // The line is 140 - 16 = 124 long and 6 thick. Turned by 20 degrees it covers about 119 by 48,
    // which stays inside the 140 by 56 button.
    GameObject& line = ScreenPart(handler.gameObject(), SettingsParts::Line, {0, 0}, {settingsSwitchSize.x - 16, 6});
    line.addComponent<platform::Image>().setColor(settingsLineColour);
    line.transform().setLocalEulerAngles({0, 0, 20});
    // The handler gets the line itself, since the line has to follow the setting.
    handler.lineObject = platform::Ref<GameObject>(&line);
}

// The panel is built outside any scene. The references set on the screen component point at
// children of this same panel, so they have to be made before the panel is handed to the popup.
std::shared_ptr<ombrix::ui::popups::Popup> SettingsGameScreen() {
    std::shared_ptr<GameObject> panel =
        GameObject::createDetached(std::string("Content_") + settings::SettingsScreenNames::SettingsGame);
    PlaceScreenPart(*panel, {0, 0}, settingsPanelSize);
    panel->addComponent<platform::Image>().setColor(settingsPanelColour);
    auto& screen = panel->addComponent<ombrix::gameplay::integration::SettingsGameScreenUI>();
    GameObject& level = ScreenPart(*panel, SettingsParts::Level, {0, 170}, {320, 50});
    screen.levelText = platform::Ref<platform::UIText>(&SettingsLabel(level.createChild("Text"), "Level", 34.0f));
    GameObject& version = ScreenPart(*panel, SettingsParts::Version, {0, -180}, {320, 30});
    screen.versionText = platform::Ref<platform::UIText>(&SettingsLabel(version.createChild("Text"), "Version", 18.0f));

    // The buttons slide in from below the panel as the screen shows.
    GameObject& buttons = ScreenPart(*panel, "Buttons", {0, 0}, {320, 300});
    GameObject& inMark = ScreenPart(*panel, "ButtonsIn", {0, 0}, {1, 1});
    // The panel reaches 210 below its centre. With the group at -400, its top row, centred at 90
    // and 56 high, ends at -400 + 90 + 28 = -282, so every button starts below the panel's edge.
    GameObject& outMark = ScreenPart(*panel, "ButtonsOut", {0, -400}, {1, 1});
    screen.movingButtons = platform::Ref<platform::Transform>(&buttons.transform());
    screen.movingButtonsInTarget = platform::Ref<platform::Transform>(&inMark.transform());
    screen.movingButtonsOutTarget = platform::Ref<platform::Transform>(&outMark.transform());
    // Positions are relative to the moving group, not the panel. Centres 160 apart leave 20
    // between the columns, and rows 70 apart leave 14 between the switches. Contact, 65 below
    // Quit, leaves 9, so there is little room for taller buttons.
    SettingsSwitch<settings::GameSettingsMusicButtonListener>(buttons, SettingsParts::Music, {-80, 90});
    SettingsSwitch<settings::GameSettingsSoundButtonListener>(buttons, SettingsParts::Sound, {80, 90});
    SettingsSwitch<settings::GameSettingsVibrationButtonListener>(buttons, SettingsParts::Vibration, {-80, 20});
    SettingsSwitch<settings::GameSettingsNotificationButtonListener>(buttons, SettingsParts::Notification, {80, 20});
    SettingsButton<settings::SettingsGameScreenQuitButtonListener>(buttons, SettingsParts::Quit, {0, -70},
                                                                   settingsQuitColour, SettingsParts::Quit);
    SettingsButton<ombrix::ui::support::GameSettingsScreenOpenContactUsButtonListener>(
        buttons, SettingsParts::Contact, {0, -135}, palette::Action, SettingsParts::Contact);

    // The popup takes over the panel here, and the local pointer is empty afterwards.
    return ombrix::ui::popups::PopupFrom(settings::SettingsScreenNames::SettingsGame, std::move(panel));
}

// The confirmation that gives the level up, opened over the settings screen.
std::shared_ptr<ombrix::ui::popups::Popup> LevelQuitScreen() {
    namespace levels = ombrix::systems::levels;
    std::shared_ptr<GameObject> panel =
        GameObject::createDetached(std::string("Content_") + settings::SettingsScreenNames::LevelQuit);
    PlaceScreenPart(*panel, {0, 0}, {360, 300});
    panel->addComponent<platform::Image>().setColor(settingsPanelColour);
    auto& quitUi = panel->addComponent<levels::LevelQuitPopupUI>();
    // Only names are set on the two icons; no picture is loaded for them here.
    quitUi.normalLifeIcon.name = "Life";
    quitUi.unlimitedLifeIcon.name = "UnlimitedLife";
    GameObject& title = ScreenPart(*panel, "Title", {0, 115}, {320, 50});
    SettingsLabel(title.createChild("Text"), "Quit level?", 32.0f);
    GameObject& life = ScreenPart(*panel, SettingsParts::Life, {0, 50}, {64, 64});
    quitUi.lifeImage = platform::Ref<platform::Image>(&life.addComponent<platform::Image>());
    quitUi.lifeImage->setColor(settingsQuitColour);
    GameObject& description = ScreenPart(*panel, SettingsParts::Description, {0, -15}, {320, 40});
    // Starts empty, because the text depends on the player's lives, which are not known until Wire
    // passes the player data.
    quitUi.descriptionText =
        platform::Ref<platform::UIText>(&SettingsLabel(description.createChild("Text"), "", 18.0f));
    // The object is called QuitLevel although its caption reads Quit, which keeps it distinct by
    // name from the Quit button of the settings screen.
    SettingsButton<levels::LevelQuitPopupQuitButtonListener>(*panel, SettingsParts::QuitLevel, {-80, -95},
                                                             settingsQuitColour, SettingsParts::Quit);
    SettingsButton<levels::CloseButtonListener>(*panel, SettingsParts::Close, {80, -95}, palette::Action,
                                                SettingsParts::Close);
    return ombrix::ui::popups::PopupFrom(settings::SettingsScreenNames::LevelQuit, std::move(panel));
}

}  // namespace

// Both are added together because Quit on the first screen asks for the second by name.
void AddSettingsScreens(ombrix::ui::popups::PopupCatalog& catalog) {
    catalog.Add(SettingsGameScreen());
    catalog.Add(LevelQuitScreen());
}

// Gathers services from two places: models that outlast the level from the project container, and
// those of the running level from the scene. Most lookups may come back null and are passed on
// that way; only the settings and the haptics get a substitute.
std::unique_ptr<SettingsScreens> InstallSettingsScreens(platform::Scene& scene, platform::DiContainer& project,
                                                        platform::Instantiator& sceneServices,
                                                        std::shared_ptr<platform::SignalBus> bus,
                                                        std::shared_ptr<ombrix::ui::popups::PopupManager> popups,
                                                        std::shared_ptr<ombrix::ui::popups::PopupCatalog> catalog) {
    SettingsScreens::Services services;
    services.scene = &scene;
    services.bus = std::move(bus);
    services.popups = std::move(popups);
    services.catalog = std::move(catalog);
    services.settings = project.tryResolve<ombrix::data::SettingsDataModel>();
    // The substitute is not registered in the container, so switches changed on it are seen only
    // by the parts wired from here.
    if (!services.settings) services.settings = std::make_shared<ombrix::data::SettingsDataModel>();
    services.core = project.tryResolve<ombrix::data::CoreDataModel>();
    // The carrier is kept rather than the field inside it, so a later pause reaches whichever
    // field is current at that moment.
    services.fields =
        sceneServices.tryResolve<ombrix::gameplay::match3::DataCarrier<ombrix::gameplay::loop::GameLoopFieldData>>();
    services.urlOpener = std::make_shared<platform::XdgUrlOpener>();
    services.haptics = project.tryResolve<platform::Haptics>();
    // This machine has no motor: the recording one notes what would have vibrated.
    if (!services.haptics) services.haptics = std::make_shared<platform::RecordingHaptics>();
    // The run's one click pattern, which the testers' vibration cheat tunes.
    services.clickPattern = ombrix::ui::haptics::SharedHapticPattern(project, SettingsParts::ClickPattern);
    services.playerData = project.tryResolve<ombrix::data::PlayerData>();
    services.gameState = sceneServices.tryResolve<ombrix::gameplay::integration::GameStateManager>();
    services.firstInput = sceneServices.tryResolve<ombrix::gameplay::integration::IFirstInputReceivedGetter>();
    services.preLevel = sceneServices.tryResolve<ombrix::gameplay::match3::MPPowerUpsToSpawnProviderBase>();
    return std::make_unique<SettingsScreens>(std::move(services));
}

// Each block depends on one service and is skipped without it, so the object can also be built
// with only part of them. The catalogue is filled first, before the button that asks for its
// screens exists.
SettingsScreens::SettingsScreens(Services services) : services_(std::move(services)) {
    if (services_.catalog) AddSettingsScreens(*services_.catalog);
    // The button sits at the top bar's right end, on a canvas of its own over the bar and the popups.
    if (services_.scene) {
        // The sorting order belongs to a canvas, so the button needs one of its own for Raise to
        // move it without moving the rest of the top bar.
        GameObject& canvas = services_.scene->createGameObject("SettingsButtonCanvas");
        canvas.addComponent<platform::RectTransform>();
        canvas.addComponent<platform::UICanvas>().sortingOrder = SettingsParts::ButtonSortingOrder;
        auto& runner = canvas.addComponent<ombrix::utilities::common::CoroutineRunner>();
        runner_ = &runner;
        GameObject& object = canvas.createChild(SettingsParts::Button);
        auto& rect = object.addComponent<platform::RectTransform>();
        // Both anchors sit in the top right corner. With a centred pivot, a 64 square at (-40,
        // -40) covers 8 to 72 units in from the top and right edges.
        rect.anchorMin = {1, 1};
        rect.anchorMax = {1, 1};
        // In the bar's top right corner, clear of the moves to its left.
        rect.sizeDelta = {64, 64};
        rect.anchoredPosition = {-40, -40};
        object.addComponent<platform::Image>().setColor(palette::Action);
        button_ = &object.addComponent<platform::Button>();
        SettingsLabel(object.createChild("Label"), "||", 30.0f);
        auto& handler = object.addComponent<settings::SettingsGameButtonListener>();
        // The runner is passed as a shared pointer with no owner: it never deletes the runner,
        // which the canvas holds, and does not keep it alive. Its use count is zero, so a weak
        // pointer made from it would already be expired.
        handler.Construct(
            services_.popups, services_.bus,
            std::shared_ptr<ombrix::utilities::common::CoroutineRunner>(std::shared_ptr<void>{}, &runner));
        canvas_ = &canvas;
    }
    if (services_.popups) {
        // Runs for every popup on the stack, not just the two built here, since any of them can
        // change which one is on top.
        opened_ =
            services_.popups->PopupOpened.connect([this](const ombrix::ui::popups::PopupManager::PopupPtr& popup) {
                if (popup) Wire(popup);
                Raise();
            });
        // Closing a popup can bring the settings screen back to the top, so the order is worked
        // out again here too.
        closed_ = services_.popups->PopupClosed.connect(
            [this](const ombrix::ui::popups::PopupManager::PopupPtr&) { Raise(); });
    }
    if (services_.bus) {
        // The subscriptions are stored in board_, which keeps them until the destructor clears it.
        board_.push_back(services_.bus->Subscribe<ombrix::signals::SignalPauseGameplay>([this] { PauseBoard(true); }));
        board_.push_back(
            services_.bus->Subscribe<ombrix::signals::SignalContinueGameplay>([this] { PauseBoard(false); }));
    }
}

// The callbacks capture this, so they are cut before the members they use go away. The canvas is
// left to the scene that created it.
SettingsScreens::~SettingsScreens() {
    opened_.disconnect();
    closed_.disconnect();
    board_.clear();
}

// Null when no scene was given, as the button is then never made.
platform::Button* SettingsScreens::button() const { return button_.get(); }

// Asks the stack for its top popup instead of using the one in the event, which on closing is the
// one that leaves. With the settings on top the order is 1001; when the quit confirmation opens
// over them it drops to 999, and it returns to 1001 when that closes.
void SettingsScreens::Raise() const {
    auto* canvas = canvas_.get();
    auto* layer = canvas ? canvas->getComponent<platform::UICanvas>() : nullptr;
    if (!layer || !services_.popups) return;
    const auto top = services_.popups->ActivePopup();
    const bool own = top && top->name() == settings::SettingsScreenNames::SettingsGame;
    layer->sortingOrder = own ? SettingsParts::ButtonOverItsScreenSortingOrder : SettingsParts::ButtonSortingOrder;
}

void SettingsScreens::PauseBoard(bool paused) const {
    // The signals may arrive while no field is loaded, and then there is nothing to pause.
    if (!services_.fields || !services_.fields->Data || !services_.fields->Data->CurrentField) return;
    // The field holds its gameplay under a more general type, so any other kind of gameplay is
    // left alone.
    const auto board = std::dynamic_pointer_cast<ombrix::gameplay::match3::MatchThreeGameplay>(
        services_.fields->Data->CurrentField->gameplay);
    if (!board) return;
    if (paused) {
        board->PauseGameplay();
    } else {
        board->ContinueGameplay();
    }
}

// Gives a newly opened window its services. Windows of other popups are passed over, as their
// parts are served elsewhere.
void SettingsScreens::Wire(const ombrix::ui::popups::PopupManager::PopupPtr& popup) {
    GameObject* window = popup->ObjectInScene.get();
    if (!window || (popup->name() != settings::SettingsScreenNames::SettingsGame &&
                    popup->name() != settings::SettingsScreenNames::LevelQuit))
        return;
    // The stack shows a popup again when one above it closes; a window is wired once.
    for (const auto& done : wired_)
        if (done.get() == window) return;
    // Recorded by window rather than by popup name, so a second window built for the same popup is
    // still wired.
    wired_.emplace_back(*window);
    if (auto* screen = window->getComponentInChildren<ombrix::gameplay::integration::SettingsGameScreenUI>())
        screen->Construct(services_.core);
    // These loops look for general listener types, not the concrete ones the builders add. A new
    // button is served if its handler derives from one of them; otherwise it needs a loop of its
    // own.
    for (auto* item : window->getComponentsInChildren<settings::GameSettingsSwitchButtonListener>(true))
        item->Construct(services_.settings);
    for (auto* item : window->getComponentsInChildren<settings::OpenPopupButtonListener>(true))
        item->Construct(services_.popups);
    for (auto* item : window->getComponentsInChildren<settings::OpenPageButtonListener>(true))
        item->Construct(services_.urlOpener);
    namespace levels = ombrix::systems::levels;
    if (auto* quit = window->getComponentInChildren<levels::LevelQuitPopupUI>()) {
        // The player data has to be there before the check, which picks the life icon and text
        // from it. This runs once for each window.
        quit->Construct(services_.playerData);
        quit->CheckLifeTypeAndChangeUI();
    }
    for (auto* item : window->getComponentsInChildren<levels::LevelQuitPopupQuitButtonListener>(true))
        item->Construct(services_.bus, services_.gameState, services_.firstInput, services_.preLevel);
    for (auto* item : window->getComponentsInChildren<levels::CloseButtonListener>(true)) {
        // The handler must know which popup to close, and that is known only now that the window
        // has been opened.
        item->popup = popup;
        item->Construct(services_.popups);
    }
    // Covers every button of both screens, as SettingsButton gives each one this component. The
    // runner is null when there was no scene to put it in.
    for (auto* item : window->getComponentsInChildren<ombrix::ui::haptics::ButtonClickUIHaptic>(true)) {
        item->hapticConstantScriptableObject = services_.clickPattern;
        item->Construct(services_.settings, runner_.get(), services_.haptics);
    }
}

}  // namespace ombrix::systems::levels
