/*
 * Plays the map scene without a screen, frame by frame, until the game scene is active. PassMap
 * loops over the same steps: follow the current popup manager, test whether the map's run has
 * ended, answer what is showing, step a frame. Signals from the manager and the sequence
 * controller only record what happened, and the loop reads it on a later turn. EnterLevel runs
 * PassMap first, then presses the button that opens the level popup and the play button after it.
 * From the first of those presses entering_ is set, which keeps the popup from being recorded or
 * answered.
 */
#include "app/headless/MapPlayer.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/composition/GameRoot.h"
#include "app/map/MapScene.h"
#include "economy/flights/InOutController.h"
#include "level_entry/opener/OpenLevelPlayPopupButtonListener.h"
#include "level_entry/play/LevelPlayButtonListener.h"
#include "map/sequence/MapSequenceController.h"
#include "map/sequence/SequenceManager.h"
#include "map/tutorials/steps/TapToContinueTutorialStepPopupUI.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "ui/popups/PopupManager.h"

namespace velmora::app {

namespace {

namespace levels = ombrix::systems::levels;
using ombrix::ui::popups::PopupManager;

// The buttons the rule presses, after a tutorial's tap-to-continue, in this order.
constexpr std::array<std::string_view, 5> AnswerButtonNames = {"TapToContinue", "Continue", "Skip", "Close", "OK"};

// A button with no click listener counts as not pressable: pressing it would do nothing, yet the
// caller would take it as done.
bool Pressable(const platform::Button* button) {
    return button && button->interactable && button->isActiveAndEnabled() && button->onClick.ListenerCount() > 0;
}

// The buttons the rule may press in the window, in the rule's order.
std::vector<platform::Button*> AnswerButtons(platform::GameObject& window) {
    // Nothing is tested for being pressable here, because Answer tells two cases apart: an empty
    // list makes it close the window, a list with no pressable button makes it wait.
    std::vector<platform::Button*> buttons;
    for (auto* tutorial :
         window.getComponentsInChildren<ombrix::map::tutorials::TapToContinueTutorialStepPopupUI>(true))
        for (platform::Button* button : tutorial->tapToContinueButtons)
            if (button) buttons.push_back(button);
    const auto all = window.getComponentsInChildren<platform::Button>(true);
    // Names form the outer loop, so their order beats the window's: with "Close" placed before
    // "Continue" in the window, "Continue" is still listed first.
    for (const std::string_view name : AnswerButtonNames)
        for (auto* button : all)
            if (button->gameObject().name() == name) buttons.push_back(button);
    return buttons;
}

// The button of an active listener of that kind, once the listener has wired its click.
template <class T>
platform::Button* WiredButtonInScene(platform::Scene& scene) {
    for (size_t i = 0; i < scene.rootCount(); ++i)
        for (auto* found : scene.root(i).getComponentsInChildren<T>()) {
            auto* button = found->gameObject().template getComponent<platform::Button>();
            if (found->gameObject().activeInHierarchy() && button && button->onClick.ListenerCount() > 0) return button;
        }
    return nullptr;
}

}  // namespace

std::string MapPopup::Line() const { return "map popup: " + name + " (" + source + ")"; }

void MapPlayer::Follow() {
    auto* container = root_.InMapScene() ? root_.SceneContainer() : nullptr;
    const auto popups = container ? container->tryResolve<PopupManager>() : nullptr;
    if (!popups) return;
    // The manager is held weakly, so one that is gone locks to null and never matches the manager
    // just resolved.
    if (popups == followed_.lock()) return;
    // A new visit of the map: its own stack and run.
    followed_ = popups;
    // Everything learned on the previous visit is dropped, including entering_, which otherwise
    // stays set once EnterLevel has pressed the level button.
    announced_.clear();
    entering_ = false;
    runHeardComplete_ = false;
    const auto controller = container->tryResolve<ombrix::map::sequence::MapSequenceController>();
    controller_ = controller;
    runner_ = container->tryResolve<ombrix::map::sequence::SequenceManager>();
    runComplete_.disconnect();
    if (controller) runComplete_ = controller->OnMapSequenceComplete.connect([this] { runHeardComplete_ = true; });
    popupOpened_.disconnect();
    // The handler locks followed_ at the time of the event; capturing popups instead would let the
    // manager's own signal keep it alive.
    popupOpened_ = popups->PopupOpened.connect([this](const PopupManager::PopupPtr& popup) {
        if (popup && popup->ObjectInScene) Heard(followed_.lock(), popup->ObjectInScene.get(), popup->name());
    });
}

void MapPlayer::Heard(const std::shared_ptr<PopupManager>& popups, platform::GameObject* window,
                      const std::string& name) {
    if (entering_ || !popups) return;
    // A popup shown again once the one above it closed was named when it first opened.
    for (const auto& seen : announced_)
        if (seen.window.get() == window) return;
    // The -1 marks a window not answered yet, so its first answer needs no wait.
    announced_.push_back({platform::Ref<platform::GameObject>(window), -1});
    const auto runner = runner_.lock();
    const auto& step = runner && runner->IsSequencePlaying() ? runner->currentSequenceElement() : nullptr;
    MapPopup heard{name, step ? step->Name() : MapSource};
    popups_.push_back(heard);
    if (heard_) heard_(heard);
}

bool MapPlayer::RunEnded() const {
    if (!root_.InMapScene() || !root_.Scenes().activeScene()) return false;
    // The flag only catches a completion signalled after Follow connected; the poll below also
    // covers a run that finished earlier.
    if (runHeardComplete_) return true;
    // The run lifts the loading screen with its first step: once it has, a run that plays no
    // more has ended.
    const auto controller = controller_.lock();
    return controller && !controller->IsRunning() && !MapLoadingScreen::IsUp(*root_.Scenes().activeScene());
}

// A chest flight waits for a tap on its screen's background once its invitation shows.
void MapPlayer::TapShownChest(platform::Scene& scene) {
    for (size_t i = 0; i < scene.rootCount(); ++i)
        for (auto* screen :
             scene.root(i).getComponentsInChildren<ombrix::economy::flights::InOutBackgroundController>()) {
            const auto* invitation = screen->actionText.get();
            auto* button = screen->backgroundButton.get();
            const auto tapped = [screen](const auto& earlier) { return earlier.get() == screen; };
            if (!invitation || !invitation->gameObject().activeInHierarchy() || invitation->text.empty() || !button ||
                std::any_of(tappedChests_.begin(), tappedChests_.end(), tapped))
                continue;
            // Recorded by screen, so a later frame does not tap it again while its invitation is
            // still showing.
            tappedChests_.emplace_back(screen);
            button->onClick.Invoke();
        }
}

void MapPlayer::Answer() {
    if (auto* scene = root_.Scenes().activeScene(); scene && root_.InMapScene()) TapShownChest(*scene);
    const auto popups = followed_.lock();
    const auto active = popups ? popups->ActivePopup() : nullptr;
    platform::GameObject* window = active && active->ObjectInScene ? active->ObjectInScene.get() : nullptr;
    if (!window || entering_) return;
    const auto seen = std::find_if(announced_.begin(), announced_.end(),
                                   [&](const Announced& announced) { return announced.window.get() == window; });
    if (seen == announced_.end()) return;
    // A window that stays open is answered again after a pause: one answered at frame 40 is left
    // alone until frame 40 + AnswerAgainFrames.
    if (seen->answeredAt >= 0 && frame_ - seen->answeredAt < AnswerAgainFrames) return;
    const auto buttons = AnswerButtons(*window);
    if (buttons.empty()) {
        // Stamped before the close, as is done before the click below: either may open another
        // popup, and the entry Heard then adds can invalidate seen.
        seen->answeredAt = frame_;
        popups->ClosePopup(active);
        return;
    }
    const auto press = std::find_if(buttons.begin(), buttons.end(), Pressable);
    // No stamp is made here, so the window is tried again on the next frame, for instance once its
    // button becomes interactable.
    if (press == buttons.end()) return;
    seen->answeredAt = frame_;
    (*press)->OnPointerClick({});
}

bool MapPlayer::PassMap(const std::function<void()>& frame, int64_t maxFrames) {
    for (int64_t i = 0; i < maxFrames; ++i) {
        // Follow has to come before RunEnded, or a new visit could be judged by the completion
        // flag of the last one.
        Follow();
        if (RunEnded()) return true;
        Answer();
        frame();
        ++frame_;
    }
    // Looks once more after the last frame: with maxFrames 3 the run is tested before each of
    // three frames and again after the third.
    Follow();
    return RunEnded();
}

// The bound applies to each of the two phases, so maxFrames 600 allows up to 1200 frames in all.
bool MapPlayer::EnterLevel(const std::function<void()>& frame, int64_t maxFrames) {
    if (!PassMap(frame, maxFrames)) return false;
    if (pauseOnMap_) {
        root_.ApplicationPause(true);
        root_.ApplicationPause(false);
    }
    bool tappedPlay = false;
    for (int64_t i = 0; i < maxFrames && !root_.InGameScene(); ++i) {
        auto* scene = root_.InMapScene() ? root_.Scenes().activeScene() : nullptr;
        if (scene && !entering_) {
            // A popup the map opened after its run (none does yet) is answered before the tap.
            Answer();
            const auto popups = followed_.lock();
            if (auto* button = WiredButtonInScene<levels::OpenLevelPlayPopupButtonListener>(*scene);
                Pressable(button) && !(popups && popups->ActivePopup())) {
                // Set before the click, since the click may open the level popup at once and Heard
                // must already ignore it.
                entering_ = true;
                button->OnPointerClick({});
            }
        } else if (scene && !tappedPlay) {
            if (auto* button = WiredButtonInScene<levels::LevelPlayButtonListener>(*scene); Pressable(button)) {
                button->OnPointerClick({});
                tappedPlay = true;
            }
        }
        frame();
        ++frame_;
    }
    return root_.InGameScene();
}

}  // namespace velmora::app
