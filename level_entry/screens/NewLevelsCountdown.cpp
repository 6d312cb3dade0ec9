/*
 * Adds a countdown label to the template of the coming-soon popup, then leaves a component in the
 * map scene that serves the windows opened from it. The template carries the timer but none of its
 * services, because they belong to the running scene. When the stack reports an opened popup of
 * that name, the component constructs each timer in its window and refreshes it. The label
 * therefore has to be in the template before the popup opens.
 */
#include "level_entry/screens/NewLevelsCountdown.h"

#include <memory>
#include <vector>

#include "gameplay/integration/unlock/LevelUnlockConfig.h"
#include "gameplay/integration/unlock/LevelUnlockManager.h"
#include "gameplay/integration/unlock/NewLevelsTimer.h"
#include "level_entry/opener/LevelPlayOpener.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::systems::levels {

namespace {

using ombrix::ui::AnchorScreenPart;
using ombrix::ui::ScreenLabel;
namespace palette = ombrix::ui::palette;

using ombrix::gameplay::integration::NewLevelsTimer;
using ombrix::ui::popups::PopupManager;

// Gives each coming-soon window its services as it opens; ends with the map scene.
class NewLevelsCountdownWiring final : public platform::Cloneable<NewLevelsCountdownWiring> {
public:
    // Declared because the copy constructor below suppresses the implicit default one.
    NewLevelsCountdownWiring() = default;
    // A copy wires no stack of its own.
    NewLevelsCountdownWiring(const NewLevelsCountdownWiring& other)
        : platform::Cloneable<NewLevelsCountdownWiring>(other) {}

    void Start(const std::shared_ptr<PopupManager>& popups,
               std::shared_ptr<ombrix::gameplay::integration::LevelUnlockManager> unlock,
               std::shared_ptr<ombrix::gameplay::integration::LevelUnlockConfigInitializer> initializer) {
        popups_ = popups;
        unlock_ = std::move(unlock);
        initializer_ = std::move(initializer);
        opened_ = popups->PopupOpened.connect([this](const PopupManager::PopupPtr& popup) {
            if (popup && popup->name() == ombrix::systems::levels::LevelPlayOpener::ComingSoonPopup) Wire(*popup);
        });
    }

protected:
    // The callback holds a bare this, so the connection has to end with the component.
    void onDestroy() override { opened_.disconnect(); }

private:
    void Wire(const ombrix::ui::popups::Popup& popup) {
        platform::GameObject* window = popup.ObjectInScene.get();
        const auto popups = popups_.lock();
        if (!window || !popups) return;
        for (auto* timer : window->getComponentsInChildren<NewLevelsTimer>(true)) {
            // Refresh comes second because the timer has no services until Construct. No window is
            // remembered, so one that is opened again gets both calls again.
            timer->Construct(unlock_, popups, initializer_);
            timer->Refresh();
        }
    }

    // Weak, so this component does not keep the stack alive; once the stack is gone, Wire does
    // nothing.
    std::weak_ptr<PopupManager> popups_;
    std::shared_ptr<ombrix::gameplay::integration::LevelUnlockManager> unlock_;
    std::shared_ptr<ombrix::gameplay::integration::LevelUnlockConfigInitializer> initializer_;
    platform::Connection opened_;
};

}  // namespace

void AddNewLevelsCountdown(platform::Scene& scene, platform::DiContainer& project,
                           platform::DiContainer& sceneContainer) {
    const auto popups = sceneContainer.tryResolve<PopupManager>();
    const auto catalog = sceneContainer.tryResolve<ombrix::ui::popups::PopupCatalog>();
    const auto soon = catalog ? catalog->LoadPopup(ombrix::systems::levels::LevelPlayOpener::ComingSoonPopup) : nullptr;
    if (!popups || !soon || !soon->ContentTemplate()) {
        platform::Log::error("NewLevelsCountdown | the map has no coming-soon popup: its countdown is left out");
        return;
    }
    const auto unlock = project.tryResolve<ombrix::gameplay::integration::LevelUnlockManager>();
    // Leaves before the template is touched, so without a schedule the popup gets no empty label.
    // A missing initializer does not stop the setup and is passed on as null.
    if (!unlock) return;
    // The catalogue hands its template out as const, and the cast lets the label be added to it.
    // Calling this twice on one catalogue would add a second label.
    auto& panel = const_cast<platform::GameObject&>(*soon->ContentTemplate());
    platform::GameObject& countdown = panel.createChild(NewLevelsCountdownParts::Countdown);
    // Fractions of the panel: on one 400 wide and 300 high, the label spans 20 to 380 across and
    // 45 to 135 up from the bottom.
    AnchorScreenPart(countdown, {0.05f, 0.15f}, {0.95f, 0.45f});
    ScreenLabel(countdown, "", 30.0f, palette::Ink);
    countdown.addComponent<NewLevelsTimer>();
    scene.createGameObject("NewLevelsCountdown")
        .addComponent<NewLevelsCountdownWiring>()
        .Start(popups, unlock, project.tryResolve<ombrix::gameplay::integration::LevelUnlockConfigInitializer>());
}

}  // namespace ombrix::systems::levels
