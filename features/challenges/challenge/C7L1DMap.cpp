/*
 * Puts the challenge on the map: builds its button, keeps the look in step with the model, opens
 * the popup that suits the state, and adds a step to the map sequence that can open the start
 * popup by itself. The controller's OnStateChange decides whether the button is visible, and the
 * model's OnChanged decides how it looks. A tap sets the notification flag on that same model, and
 * the change comes back through OnChanged to remove the mark. While building, a component's
 * references are assigned before its Construct, which may refresh from them at once.
 */
#include "features/challenges/challenge/C7L1DMap.h"

#include <algorithm>
#include <utility>

#include "features/challenges/challenge/C7L1DActivation.h"
#include "features/challenges/challenge/C7L1DSystemController.h"
#include "features/challenges/challenge/C7L1DTimers.h"
#include "foundation/audio/AudioController.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/SettingsDataModel.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "map/sequence/PopupOpening.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/content/ContentStore.h"
#include "platform/render/Graphic.h"
#include "ui/layout/FeatureColumns.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popovers/PopoverProvider.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::features::challenges {

namespace {
constexpr platform::Color ChallengeButtonFace{0.12f, 0.35f, 0.6f, 1.0f};
constexpr platform::Color ChallengeFill{1.0f, 0.8f, 0.2f, 1.0f};
constexpr platform::Color ChallengeMark{0.9f, 0.2f, 0.25f, 1.0f};

// Looks the text up at the time of the call, so a label keeps its words until the next Refresh.
std::string MapLoc(const std::string& key) {
    return localization::GetTranslationFromLocalizedTexts::GetLocalizedText(key);
}
}  // namespace

// The event reports only later changes, so the closing Refresh sets the first state. With a null
// controller the button keeps the visibility it had.
void C7L1DMapButtonController::Construct(std::shared_ptr<C7L1DSystemController> systemController) {
    _systemController = std::move(systemController);
    if (_systemController) stateChanged_ = _systemController->OnStateChange.connect([this] { Refresh(); });
    Refresh();
}

// Either condition is enough to show the button. If `mapButtonObject` is not assigned before
// Construct, the first refresh does nothing.
void C7L1DMapButtonController::Refresh() {
    if (!mapButtonObject || !_systemController) return;
    mapButtonObject->setActive(_systemController->CanMapButtonShow() || _systemController->CanMapButtonShowAfterWin());
}

// If the component was enabled before it had a controller, onEnable returned early then and is
// repeated here. An inactive one just stores the pointer and connects when it is activated.
void C7L1DMapButtonUI::Construct(std::shared_ptr<C7L1DSystemController> systemController) {
    _systemController = std::move(systemController);
    if (isActiveAndEnabled()) onEnable();
}

void C7L1DMapButtonUI::onEnable() {
    if (!_systemController) return;
    modelChanged_ =
        _systemController->model()->OnChanged().connect([this](C7L1DDataModel& updated, const C7L1DDataModel& old) {
            // Only these two fields trigger a redraw from here; other model changes pass by.
            if (updated.CurrentState() != old.CurrentState() ||
                updated.HasShownMapButtonNotification() != old.HasShownMapButtonNotification())
                Refresh();
        });
    // Draws the current state, since changes made before this connection were not heard.
    Refresh();
}

void C7L1DMapButtonUI::Refresh() {
    if (!_systemController) return;
    const auto& model = *_systemController->model();
    const auto state = model.CurrentState();
    const auto& keys = _systemController->dataProvider()->GetLocalizationKey();
    if (notificationIcon) {
        // The mark needs an unseen notification and one of three states. Playing and Finish never
        // show it, even while the flag is unset.
        const bool mark = !model.HasShownMapButtonNotification() &&
                          (state == C7L1DState::Start || state == C7L1DState::Waiting || state == C7L1DState::Lose);
        // Comparing first keeps the log to real changes, as Refresh runs on each enable and model
        // change.
        if (notificationIcon->activeSelf() != mark) {
            notificationIcon->setActive(mark);
            platform::Log::info(std::string("Notification icon updated: ") + (mark ? "True" : "False"));
        }
    }
    if (progressFill) {
        const bool playing = state == C7L1DState::Playing;
        progressFill->gameObject().setActive(playing);
        // Both operands are cast to float, because integer division would give 0 until the last
        // stage. With seven stages in total, stage 3 fills about 0.43 of the bar, and the clamp
        // holds a stage outside the range to an empty or full bar.
        if (playing)
            progressFill->setFillAmount(
                std::clamp(static_cast<float>(model.CurrentStage()) / static_cast<float>(TotalStages), 0.0f, 1.0f));
    }
    // Shows one group and hides the other, so the countdown and the text, which occupy the same
    // area, are never drawn together.
    const auto show = [this](bool timer) {
        if (timerGroup) timerGroup->setActive(timer);
        if (finishGroup) finishGroup->setActive(!timer);
    };
    // Finish and Lose share one text and Start has its own, both in place of the countdown.
    switch (state) {
        case C7L1DState::Finish:
        case C7L1DState::Lose:
            show(false);
            if (finishText) finishText->text = MapLoc(keys.Challenge7Level1DFinishText);
            break;
        case C7L1DState::Start:
            show(false);
            if (finishText) finishText->text = MapLoc(keys.Challenge7Level1DStartText);
            break;
        case C7L1DState::Waiting:
            show(true);
            if (finishText) finishText->text = MapLoc(keys.Challenge7Level1DFinishText);
            break;
        // Playing lands here. The text is left alone because its group is hidden.
        default: show(true); break;
    }
}

void C7L1DMapButtonListener::OnClickListener() {
    const auto popups = services_.popups.lock();
    if (!popups || !services_.controller) return;
    // Checked before the notification flag is touched, so a player sent to choose a name keeps the
    // mark and has to tap again to reach the challenge.
    if (!services_.profile || !services_.profile->HasDisplayName()) {
        popups->OpenPopup(ChallengeProfile::SetUsernamePopup, true);
        return;
    }
    auto& model = *services_.controller->model();
    // Written only when unset, which spares the model a needless change. The write reaches
    // C7L1DMapButtonUI through OnChanged and hides the mark.
    if (!model.HasShownMapButtonNotification()) model.SetHasShownMapButtonNotification(true);
    const auto& names = services_.controller->dataProvider()->GetPopupNames();
    // A lost or finished run opens the same main screen as a running one. Start falls to the
    // default and gets the start popup.
    switch (model.CurrentState()) {
        case C7L1DState::Playing:
        case C7L1DState::Lose:
        case C7L1DState::Finish: popups->OpenPopup(names.MainScreeName, true); break;
        case C7L1DState::Waiting: popups->OpenPopup(names.WaitingPopupName, true); break;
        default: popups->OpenPopup(names.StartPopupName, true); break;
    }
}

// The popup manager is held weakly and locked on use, so a bound sequence step does not keep it
// alive.
C7L1DMapSequence::C7L1DMapSequence(std::shared_ptr<C7L1DSystemController> controller,
                                   std::shared_ptr<ui::popups::PopupManager> popupManager)
    : _controller(std::move(controller)), _popupManager(popupManager) {}

bool C7L1DMapSequence::HasAction() {
    return _controller && _controller->CanJoin() && _controller->model()->CanStartPopupOpenAutomatically();
}

// HasAction is asked again because the state may have changed since the sequence first asked. Each
// early exit goes through Complete, so no listener or waiter is left behind.
platform::Task<> C7L1DMapSequence::StartTaskAsync(platform::CancellationToken) {
    const auto popups = _popupManager.lock();
    if (!HasAction() || !popups) {
        Complete();
        co_return;
    }
    // A fresh source for each run: one completed by an earlier run would let the await below
    // return at once.
    CompletionSource = platform::TaskCompletionSource<>();
    const auto& names = _controller->dataProvider()->GetPopupNames();
    const std::string name = names.StartPopupName;
    const std::string main = names.MainScreeName;
    // A join swaps the start popup for the lobby, and the lobby for the main screen: the step holds
    // the map until that last one closes, or the map would take taps under the screens to come.
    closed_ = popups->PopupClosed.connect([this, name, main](const ui::popups::PopupManager::PopupPtr& popup) {
        if (!popup) return;
        // Closing the start popup ends the step only if the player did not join. After a join the
        // playing state makes that close count as the swap, the lobby's close matches neither
        // name, and the main screen's close completes the step. This relies on the state being set
        // before the start popup closes.
        if ((popup->name() == name && !_controller->IsAtPlayingState()) || popup->name() == main) Complete();
    });
    // Opened after connecting, so that even an immediate close is heard. If opening fails, no
    // close will come, and Complete drops the listener.
    if (!map::sequence::PopupOpening::Open(popups.get(), name, true, StepName)) {
        Complete();
        co_return;
    }
    co_await CompletionSource.task();
}

// Disconnects first, so a main screen opened later by a tap no longer reaches this step. It also
// runs from inside the close handler, and trySetResult tolerates a source that is already
// completed.
void C7L1DMapSequence::Complete() {
    closed_.disconnect();
    CompletionSource.trySetResult();
}

std::optional<C7L1DScreenServices> C7L1DServicesOf(platform::DiContainer& project,
                                                   std::weak_ptr<ui::popups::PopupManager> popups,
                                                   platform::DiContainer* sceneContainer) {
    C7L1DScreenServices services;
    services.controller = project.tryResolve<C7L1DSystemController>();
    services.random = project.tryResolve<C7L1DRandom>();
    // The controller and the draw generator are the two required services; without either there is
    // no challenge on the map. The others may be null, and their users have to check.
    if (!services.controller || !services.random) return std::nullopt;
    services.profile = project.tryResolve<ChallengeProfile>();
    services.audio = project.tryResolve<audio::AudioController>();
    services.playerData = project.tryResolve<data::PlayerData>();
    // A second PlayerData, registered under its own id beside the plain one.
    services.uiPlayerData = project.tryResolve<data::PlayerData>(ombrix::data::PlayerData::UIPlayerDataId);
    services.popups = std::move(popups);
    // Popovers belong to the scene, so without a scene container this stays empty.
    if (sceneContainer) services.popovers = sceneContainer->tryResolve<ui::popovers::PopoverProvider>();
    services.settings = project.tryResolve<data::SettingsDataModel>();
    services.haptics = project.tryResolve<platform::Haptics>();
    // This machine has no motor: the recording one notes what would have vibrated.
    if (!services.haptics) services.haptics = std::make_shared<platform::RecordingHaptics>();
    const auto shipped = platform::ContentStore::shipped();
    services.mainScreenPattern = ui::haptics::LoadHapticPattern(*shipped, C7L1DHapticPatterns::MainScreen);
    services.lobbyCounterPattern = ui::haptics::LoadHapticPattern(*shipped, C7L1DHapticPatterns::LobbyCounter);
    return services;
}

void BuildC7L1DMapParts(platform::GameObject& canvas, platform::DiContainer& project,
                        platform::DiContainer& sceneContainer) {
    const auto popups = sceneContainer.tryResolve<ui::popups::PopupManager>();
    const auto services = C7L1DServicesOf(project, popups, &sceneContainer);
    // Leaves before any object is created, so a map without the challenge gets no empty parts.
    if (!services) return;
    const auto& controller = services->controller;
    namespace palette = ui::palette;

    auto& visibility = canvas.createChild(C7L1DMapNames::Visibility);
    auto& object = ui::layout::FeatureColumnPart(canvas, ui::layout::FeatureSide::Right, C7L1DMapNames::Button);
    // Inactive while its components are added, which holds back onEnable until
    // C7L1DMapButtonController decides to show the button.
    object.setActive(false);
    object.addComponent<platform::Image>().setColor(ChallengeButtonFace);
    object.addComponent<platform::Button>();
    ui::ScreenLabel(ui::AnchoredScreenPart(object, "C7L1DTitle", {0.05f, 0.62f}, {0.95f, 0.95f}), "7 Levels", 22.0f,
                    palette::Label);
    auto& fillObject = ui::AnchoredScreenPart(object, C7L1DMapNames::Progress, {0.05f, 0.4f}, {0.95f, 0.58f});
    auto& fill = fillObject.addComponent<platform::Image>();
    fill.setColor(ChallengeFill);
    // The fill amount set in C7L1DMapButtonUI::Refresh only affects an image of the Filled type.
    fill.type = platform::Image::Type::Filled;
    // Anchors above 1 push the mark past the button's top right corner, by 0.02 of its width and
    // 0.04 of its height.
    auto& mark = ui::AnchoredScreenPart(object, C7L1DMapNames::Notification, {0.82f, 0.78f}, {1.02f, 1.04f});
    mark.addComponent<platform::Image>().setColor(ChallengeMark);
    ui::ScreenCaption(mark, "!", 18.0f, palette::Label);
    mark.setActive(false);
    auto& timerGroup = ui::AnchoredScreenPart(object, C7L1DMapNames::TimerGroup, {0.05f, 0.02f}, {0.95f, 0.36f});
    auto& timerText = ui::ScreenLabel(timerGroup, "", 20.0f, palette::Label);
    // Same anchors as the timer group, since only one of the two is visible at a time.
    auto& finishGroup = ui::AnchoredScreenPart(object, C7L1DMapNames::FinishGroup, {0.05f, 0.02f}, {0.95f, 0.36f});
    auto& finishText = ui::ScreenLabel(finishGroup, "", 20.0f, palette::Label);

    auto& timerUI = timerGroup.addComponent<C7L1DTimerUI>();
    timerUI.timerText = &timerText;
    timerUI.Construct(controller);

    auto& look = object.addComponent<C7L1DMapButtonUI>();
    look.progressFill = &fill;
    look.notificationIcon = &mark;
    look.finishText = &finishText;
    look.timerGroup = &timerGroup;
    look.finishGroup = &finishGroup;
    look.Construct(controller);

    auto& listener = object.addComponent<C7L1DMapButtonListener>();
    // The base Construct is named explicitly because the derived one hides it; this call passes
    // the audio, the next the services.
    listener.ui::AbstractButtonListener::Construct(services->audio);
    listener.Construct(*services);

    // The switch beside the button: a hidden button must still hear the challenge.
    auto& shown = visibility.addComponent<C7L1DMapButtonController>();
    shown.mapButtonObject = &object;
    // Comes after the look and the listener are filled in: this call may activate the button,
    // which runs C7L1DMapButtonUI::onEnable and draws from those references.
    shown.Construct(controller);

    // The map's clock of the challenge: its countdowns and time transitions.
    visibility.createChild(C7L1DMapNames::Timer).addComponent<C7L1DWhileActiveDurationTimer>().Construct(controller);

    // Without a catalog the challenge's screens are not registered, but the button and the
    // sequence step are still built.
    if (const auto catalog = sceneContainer.tryResolve<ui::popups::PopupCatalog>())
        AddC7L1DScreens(*catalog, visibility, *services);
    // Bound under StepName, the name the step also passes when it opens its popup, so the two must
    // stay the same.
    sceneContainer.bindInstance<map::sequence::NewSequenceElement>(
        std::make_shared<C7L1DMapSequence>(controller, popups), C7L1DMapSequence::StepName);
}

}  // namespace ombrix::features::challenges
