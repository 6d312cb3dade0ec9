/*
 * Builds five popups in code, adds them to a catalog as templates, and later gives the opened
 * windows their services. Each builder assembles a detached object tree, links its components by
 * reference and hands the tree to a popup. WinScreenWiring then listens for opened popups,
 * recognises a window by the screen component inside it and calls Construct once for that window.
 * The small classes in between are simple implementations of the offer, the loading curtain and
 * the sounds.
 */
#include "app/screens/WinScreens.h"

#include <algorithm>
#include <utility>

#include "app/screens/ScreenParts.h"
#include "gameplay/integration/screens/InLevelScreens.h"
#include "gameplay/integration/screens/WinScreenSteps.h"
#include "platform/anim/Animator.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "ui/screens/TutorialScreenUI.h"

namespace velmora::app {

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
using Names = WinScreenNames;
namespace integration = ombrix::gameplay::integration;
namespace screens = ombrix::ui::screens;

// A warm gold panel with a dark title and a green Continue; canvas units, centred on the screen.
constexpr Color winPanelColour{0.98f, 0.85f, 0.45f, 1.0f};
constexpr Color winTitleColour{0.25f, 0.12f, 0.02f, 1.0f};
constexpr Color winCoinColour{0.55f, 0.3f, 0.0f, 1.0f};
// The tap-to-skip screen catches taps over the whole board and lets it show through.
constexpr Color tapCatcherColour{0.0f, 0.0f, 0.0f, 0.01f};
// The panel reaches 190 units to each side of its centre and 150 up and down. Rows placed at 95
// and 25 with a height of 50 cover 70 to 120 and 0 to 50, and a button at -90 with a height of 60
// covers -120 to -60, so nothing overlaps. Check these sums when a size or a position changes.
constexpr Vector2 winPanelSize{380, 300};
constexpr Vector2 bannerSize{380, 120};
constexpr Vector2 winLineSize{340, 50};
constexpr Vector2 winButtonSize{180, 60};
// How far past the panel's edges the tap to continue reaches: beyond any screen.
constexpr float tapToContinueReach = 4000.0f;

// The object is detached, so the returned pointer is what holds it until AsPopup passes it on to
// the popup.
std::shared_ptr<GameObject> WinPanel(const std::string& name, Vector2 size, Color colour) {
    std::shared_ptr<GameObject> panel = GameObject::createDetached("Content_" + name);
    PlaceScreenPart(*panel, {0, 0}, size);
    panel->addComponent<platform::Image>().setColor(colour);
    return panel;
}

// The label returned belongs to the new child of the panel, so the reference is good only while
// the panel lives. Callers keep it to hide the line or to link it to a screen component.
platform::UIText& WinLine(GameObject& panel, const char* name, const std::string& text, Vector2 at, float font,
                          Color colour) {
    GameObject& line = panel.createChild(name);
    PlaceScreenPart(line, at, winLineSize);
    return ScreenLabel(line, text, font, colour);
}

// Takes the content over, so a builder finishes its links first and does not touch its own pointer
// afterwards.
std::shared_ptr<ombrix::ui::popups::Popup> AsPopup(const std::string& name, std::shared_ptr<GameObject> content) {
    auto popup = std::make_shared<ombrix::ui::popups::Popup>(name);
    popup->SetContentTemplate(std::move(content));
    return popup;
}

std::shared_ptr<ombrix::ui::popups::Popup> PreWinScreen() {
    auto panel = WinPanel(Names::PreGameWin, bannerSize, winPanelColour);
    WinLine(*panel, Names::Title, "Well done!", {0, 0}, 40.0f, winTitleColour);
    auto& animator = panel->addComponent<platform::Animator>();
    // The state is given only a name and a length here. The screen component is linked to this
    // animator, so the constant sets how long the state lasts.
    animator.addState(Names::PreWinState, Names::PreWinSeconds);
    panel->addComponent<screens::PreWinScreenUI>().animator = platform::Ref<platform::Animator>(&animator);
    return AsPopup(Names::PreGameWin, std::move(panel));
}

std::shared_ptr<ombrix::ui::popups::Popup> TapToSkipScreen() {
    std::shared_ptr<GameObject> catcher = GameObject::createDetached(std::string("Content_") + Names::TapToSkip);
    auto& rect = catcher->addComponent<platform::RectTransform>();
    // Anchors at opposite corners stretch the catcher over its whole parent, whatever the size of
    // the screen. The caption below has both anchors at the bottom middle instead, so it keeps its
    // own size and sits 80 units up.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    catcher->addComponent<platform::Image>().setColor(tapCatcherColour);
    auto& button = catcher->addComponent<platform::Button>();
    GameObject& caption = catcher->createChild(Names::TapCaption);
    auto& at = caption.addComponent<platform::RectTransform>();
    at.anchorMin = {0.5f, 0.0f};
    at.anchorMax = {0.5f, 0.0f};
    at.anchoredPosition = {0, 80};
    at.sizeDelta = winLineSize;
    ScreenLabel(caption, "Tap to skip", 28.0f, palette::Label);
    auto& screen = catcher->addComponent<integration::TapToSkipScreenUI>();
    screen.tapToSkipButton = platform::Ref<platform::Button>(&button);
    screen.tapToSkipTextGO = platform::Ref<GameObject>(&caption);
    return AsPopup(Names::TapToSkip, std::move(catcher));
}

std::shared_ptr<ombrix::ui::popups::Popup> GameWinScreen() {
    auto panel = WinPanel(Names::GameWin, winPanelSize, winPanelColour);
    // The level-reach claim content is not built: with a reward due the tap leaves the screen
    // as it is (Continue still leaves), instead of hiding it for nothing.
    GameObject& catcher = panel->createChild(Names::TapToContinue);
    // The anchors follow the panel and the offsets push each edge out by 4000, so a panel of 380
    // by 300 gives a tap area of 8380 by 8300.
    auto& everywhere = catcher.addComponent<platform::RectTransform>();
    everywhere.anchorMin = {0, 0};
    everywhere.anchorMax = {1, 1};
    everywhere.setOffsetMin({-tapToContinueReach, -tapToContinueReach});
    everywhere.setOffsetMax({tapToContinueReach, tapToContinueReach});
    catcher.addComponent<platform::Image>().setColor(platform::Color(0.0f, 0.0f, 0.0f, 0.0f));
    catcher.addComponent<platform::Button>();
    catcher.addComponent<integration::GameWinTapToContinueButtonListener>();
    WinLine(*panel, Names::Title, "Level complete!", {0, 95}, 34.0f, winTitleColour);
    // The "0" is a placeholder: the label is linked below as the screen's coin count text.
    auto& coins = WinLine(*panel, Names::Coins, "0", {0, 25}, 40.0f, winCoinColour);
    GameObject& button = panel->createChild(Names::Continue);
    PlaceScreenPart(button, {0, -90}, winButtonSize);
    button.addComponent<platform::Image>().setColor(palette::Go);
    auto& click = button.addComponent<platform::Button>();
    GameObject& label = button.createChild("Label");
    auto& labelRect = label.addComponent<platform::RectTransform>();
    labelRect.anchorMin = {0, 0};
    labelRect.anchorMax = {1, 1};
    ScreenLabel(label, Names::Continue, 26.0f, palette::Label);
    // Title first, then the coins (no rewarded offer in this build), the level-reach step and
    // Continue.
    coins.gameObject().setActive(false);
    // The coins and Continue start hidden, and each is handed to a step below that opens it.
    // Without its step in the list, Continue would stay hidden and the player could not press it.
    button.setActive(false);
    GameObject& steps = panel->createChild("Steps");
    steps.addComponent<platform::RectTransform>();
    auto& list = steps.addComponent<integration::BasicTickControllerGameWin>();
    auto& title = steps.addComponent<integration::BasicTickOpenTitleAndPlayAnimation>();
    title.delay = 0.5f;
    auto& offer = steps.addComponent<integration::BasicTickOpenCoinAndRewarded>();
    offer.delay = 0.3f;
    offer.coinParent = platform::Ref<GameObject>(&coins.gameObject());
    auto& reach = steps.addComponent<integration::BasicTickCheckAndOpenLevelReach>();
    reach.delay = 0.4f;
    auto& buttons = steps.addComponent<integration::BasicTickOpenObjectWithScale>();
    buttons.delay = 0.2f;
    buttons.object = platform::Ref<GameObject>(&button);
    // The list sets the order of the steps, so it has to agree with the order described above. The
    // delays of 0.5, 0.3, 0.4 and 0.2 add up to 1.4 seconds, before any time the steps take
    // themselves.
    list.tickList = {
        platform::Ref<integration::BasicTickBase>(&title), platform::Ref<integration::BasicTickBase>(&offer),
        platform::Ref<integration::BasicTickBase>(&reach), platform::Ref<integration::BasicTickBase>(&buttons)};
    auto& screen = panel->addComponent<screens::GameWinScreenUI>();
    // No "LevelCommon" scene yet: Continue goes back to the map.
    screen.shouldLoadNextLevel = false;
    // Despite the field's name this is the Continue button, not the wide tap area, which has a
    // button and a listener of its own.
    screen.tapToSkipButton = platform::Ref<platform::Button>(&click);
    screen.gameWinCoinCountText = platform::Ref<platform::UIText>(&coins);
    return AsPopup(Names::GameWin, std::move(panel));
}

std::shared_ptr<ombrix::ui::popups::Popup> OutOfMovesScreen() {
    auto panel = WinPanel(Names::OutOfMoves, bannerSize, winPanelColour);
    WinLine(*panel, Names::Title, "Out of moves", {0, 0}, 36.0f, winTitleColour);
    // This panel has no button. Its component gets the popup manager when the window is wired.
    panel->addComponent<integration::OutOfMovesScreenUI>();
    return AsPopup(Names::OutOfMoves, std::move(panel));
}

// Closes itself after four seconds; its text shows after one, its close button works after 2.5.
std::shared_ptr<ombrix::ui::popups::Popup> TutorialScreen() {
    auto panel = WinPanel(Names::Tutorial, winPanelSize, winPanelColour);
    WinLine(*panel, Names::Title, "Tip", {0, 95}, 34.0f, winTitleColour);
    auto& text = WinLine(*panel, Names::TapCaption, "Tap to continue", {0, 25}, 26.0f, winTitleColour);
    text.gameObject().setActive(false);
    GameObject& close = panel->createChild("Close");
    PlaceScreenPart(close, {0, -90}, winButtonSize);
    close.addComponent<platform::Image>().setColor(palette::Go);
    auto& button = close.addComponent<platform::Button>();
    auto& screen = panel->addComponent<screens::TutorialScreenUI>();
    // Only these two times are set here; the 2.5 seconds of the close button come from the
    // component itself.
    screen.waitDuration = 4.0f;
    screen.textDelayDuration = 1.0f;
    screen.tapToContinueText = platform::Ref<platform::UIText>(&text);
    screen.closeButton = platform::Ref<platform::Button>(&button);
    return AsPopup(Names::Tutorial, std::move(panel));
}

}  // namespace

// Each call builds new content for all five popups. A screen added here that needs services also
// needs a branch in WinScreenWiring::Wire.
void AddWinScreens(ombrix::ui::popups::PopupCatalog& catalog) {
    catalog.Add(PreWinScreen());
    catalog.Add(TapToSkipScreen());
    catalog.Add(GameWinScreen());
    catalog.Add(OutOfMovesScreen());
    catalog.Add(TutorialScreen());
}

// Type 0 goes together with the empty list of multipliers below: there is no offer, so there is
// nothing to multiply by.
int32_t NoRewardedOffer::GameWinRewardedType() const { return 0; }
std::vector<float> NoRewardedOffer::RewardedMultiplies() const { return {}; }

// Both tasks are already finished when they are returned, so a caller that awaits the curtain goes
// on without a wait.
platform::Task<> InstantLoadingCurtain::CloseAnimationAsync() { return platform::completedTask(); }
platform::Task<> InstantLoadingCurtain::OpenAnimationAsync() { return platform::completedTask(); }

// Nothing is played: each call adds a line to a list. PlayOneShot with bank "ui" and sound "tap"
// adds "play ui/tap". Loops use "loop" and "stop" in the same form, and a stop is written down
// even when no such loop was started.
void SceneSounds::PlayOneShot(const std::string& bank, const std::string& sound) {
    heard_.push_back("play " + bank + "/" + sound);
}
void SceneSounds::PlayLoopedSound(const std::string& bank, const std::string& sound) {
    heard_.push_back("loop " + bank + "/" + sound);
}
void SceneSounds::StopLoopedSound(const std::string& bank, const std::string& sound) {
    heard_.push_back("stop " + bank + "/" + sound);
}

// The popup manager is used at once and must not be null. Popups opened before this object exists
// are not wired, so it has to be made before the first win screen opens.
WinScreenWiring::WinScreenWiring(Services services) : services_(std::move(services)) {
    opened_ = services_.popups->PopupOpened.connect([this](const ombrix::ui::popups::PopupManager::PopupPtr& popup) {
        if (popup) Wire(popup);
    });
}

// The handler holds a plain this, so it has to be disconnected before the members it uses are
// gone.
WinScreenWiring::~WinScreenWiring() { opened_.disconnect(); }

void WinScreenWiring::Wire(const ombrix::ui::popups::PopupManager::PopupPtr& popup) {
    // A popup without a window in the scene is left unrecorded, so it can still be wired when it
    // opens again with one.
    GameObject* window = popup->ObjectInScene.get();
    if (!window) return;
    // The stack shows a popup again when one above it closes; a window is wired once.
    for (const auto& done : wired_)
        if (done.get() == window) return;
    // The first kind found decides, and a window is recorded before Construct is called, so a
    // repeated opening during Construct would not wire it twice. A window of none of these kinds,
    // such as the "Well done!" banner, gets nothing and is looked at again at each opening.
    if (auto* screen = window->getComponentInChildren<screens::GameWinScreenUI>()) {
        wired_.emplace_back(*window);
        // The rewards come from a function called at this moment, so they are the ones current
        // when the window is first wired. If no function was given, the screen gets null.
        screen->Construct(services_.gameWinRewards ? services_.gameWinRewards() : nullptr, services_.leave);
        if (auto* offer = window->getComponentInChildren<integration::BasicTickOpenCoinAndRewarded>())
            offer->Construct(services_.rewardedAds);
        // The level-reach step and the tap listener get the same service, so both judge a due
        // reward from one source.
        if (auto* reach = window->getComponentInChildren<integration::BasicTickCheckAndOpenLevelReach>())
            reach->Construct(services_.levelReach);
        if (auto* tap = window->getComponentInChildren<integration::GameWinTapToContinueButtonListener>())
            tap->Construct(services_.levelReach, services_.bus, services_.audio);
    } else if (auto* skip = window->getComponentInChildren<integration::TapToSkipScreenUI>()) {
        wired_.emplace_back(*window);
        skip->Construct(services_.bus);
    } else if (auto* notice = window->getComponentInChildren<integration::OutOfMovesScreenUI>()) {
        wired_.emplace_back(*window);
        notice->Construct(services_.popups);
    } else if (auto* tutorial = window->getComponentInChildren<screens::TutorialScreenUI>()) {
        wired_.emplace_back(*window);
        tutorial->Construct(services_.popups);
    }
}

}  // namespace velmora::app
