#pragma once
// The challenge on the map scene:
// - the map button, shown while the player may open the challenge (a run to join, play, wait
//   for, or a loss to see) and once more after a finish until the next level starts. It shows the
//   stage as a fill and the countdown to the deadline while playing, the countdown to the wait's
//   end while waiting, the finish text after a loss or a finish and the start text before a join;
//   its attention mark stays until the player first opens the challenge in a run. Its click asks
//   for a name first, like the start button, then opens the state's popup.
// - the map's while-active timer, without which the map's countdowns and time transitions stand
//   still;
// - the step of the post-level list "Map" that offers the challenge: while the player may join
//   and the automatic opening is armed (once per day window), it opens the start popup and ends
//   when that closes, or after a join when the main screen the lobby leads to closes; otherwise
//   it ends at once.
#include <memory>
#include <string>

#include "features/challenges/challenge/C7L1DScreens.h"
#include "map/sequence/NewSequenceElement.h"
#include "platform/base/Event.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "ui/buttons/AbstractButtonListener.h"

namespace platform {
class Image;
class UIText;
}  // namespace platform

namespace ombrix::features::challenges {

class C7L1DMapButtonController final : public platform::Cloneable<C7L1DMapButtonController, platform::Component> {
public:
    C7L1DMapButtonController() = default;
    C7L1DMapButtonController(const C7L1DMapButtonController& other) : Cloneable(other) {}
    void Construct(std::shared_ptr<C7L1DSystemController> systemController);
    void Refresh();

    platform::Ref<platform::GameObject> mapButtonObject;

protected:
    void onEnable() override { Refresh(); }
    void onDestroy() override { stateChanged_.disconnect(); }

private:
    std::shared_ptr<C7L1DSystemController> _systemController;
    platform::Connection stateChanged_;
};

class C7L1DMapButtonUI final : public platform::Cloneable<C7L1DMapButtonUI, platform::Component> {
public:
    static constexpr int TotalStages = 7;

    C7L1DMapButtonUI() = default;
    C7L1DMapButtonUI(const C7L1DMapButtonUI& other) : Cloneable(other) {}
    void Construct(std::shared_ptr<C7L1DSystemController> systemController);
    void Refresh();

    platform::Ref<platform::Image> progressFill;
    platform::Ref<platform::GameObject> notificationIcon;
    platform::Ref<platform::UIText> finishText;
    platform::Ref<platform::GameObject> timerGroup;
    platform::Ref<platform::GameObject> finishGroup;

protected:
    void onEnable() override;
    void onDisable() override { modelChanged_.disconnect(); }

private:
    std::shared_ptr<C7L1DSystemController> _systemController;
    platform::Connection modelChanged_;
};

class C7L1DMapButtonListener final : public platform::Cloneable<C7L1DMapButtonListener, ui::AbstractButtonListener> {
public:
    C7L1DMapButtonListener() = default;
    C7L1DMapButtonListener(const C7L1DMapButtonListener& other) : Cloneable(other) {}
    void Construct(C7L1DScreenServices services) { services_ = std::move(services); }
    void OnClickListener() override;

private:
    C7L1DScreenServices services_;
};

class C7L1DMapSequence final : public map::sequence::NewSequenceElement {
public:
    static constexpr const char* StepName = "C7L1DMapSequence";

    C7L1DMapSequence(std::shared_ptr<C7L1DSystemController> controller,
                     std::shared_ptr<ui::popups::PopupManager> popupManager);
    std::string Name() const override { return StepName; }
    bool HasAction() override;
    platform::Task<> StartTaskAsync(platform::CancellationToken cToken) override;
    void KillElement() override { Complete(); }

private:
    void Complete();

    std::shared_ptr<C7L1DSystemController> _controller;
    std::weak_ptr<ui::popups::PopupManager> _popupManager;
    platform::Connection closed_;
};

struct C7L1DMapNames {
    static constexpr const char* Button = "C7L1DMapButton";
    static constexpr const char* Visibility = "C7L1DMapButtonVisibility";
    static constexpr const char* Notification = "C7L1DNotification";
    static constexpr const char* Progress = "C7L1DProgress";
    static constexpr const char* TimerGroup = "C7L1DTimerGroup";
    static constexpr const char* FinishGroup = "C7L1DFinishGroup";
    static constexpr const char* Timer = "C7L1DWhileActiveDurationTimer";
};

// The screens' services as the project binds them, the scene's popovers from `sceneContainer`
// when one is given; none when the challenge is not bound.
std::optional<C7L1DScreenServices> C7L1DServicesOf(platform::DiContainer& project,
                                                   std::weak_ptr<ui::popups::PopupManager> popups,
                                                   platform::DiContainer* sceneContainer = nullptr);

// Builds the button under `canvas`, the six popups in the scene's catalog, the map's timer and
// the map step (bound in the scene's container under its name); nothing without the challenge.
void BuildC7L1DMapParts(platform::GameObject& canvas, platform::DiContainer& project,
                        platform::DiContainer& sceneContainer);

}  // namespace ombrix::features::challenges
