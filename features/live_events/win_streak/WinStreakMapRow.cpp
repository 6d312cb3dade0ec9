#include "features/live_events/win_streak/WinStreakMapRow.h"

#include <array>
#include <string>

#include "features/live_events/win_streak/WinStreakSequenceControllers.h"
#include "features/live_events/win_streak/WinStreakSystemController.h"
#include "level_entry/popups/LevelPopupButtons.h"
#include "platform/render/Graphic.h"
#include "platform/scene/RectTransform.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/popups/TitledPopup.h"

namespace ombrix::features::liveevents {

namespace {

namespace palette = ui::palette;

// The streak's own colour: a warm orange panel, unlike the other features' frames.
constexpr platform::Color WinStreakPanel{0.96f, 0.62f, 0.28f, 1.0f};

struct WinStreakFrame {
    const char* name;
    const char* title;
};

constexpr std::array<WinStreakFrame, 3> WinStreakFrames{{
    {WinStreakPopupNames::WinStreakPopup, "Win Streak"},
    {WinStreakPopupNames::WinStreakInfoPopup, "How the Win Streak Works"},
    {WinStreakPopupNames::WinStreakClaimPopup, "Win Streak Rewards"},
}};

bool IsWinStreakFrame(const std::string& name) {
    for (const auto& frame : WinStreakFrames)
        if (name == frame.name) return true;
    return false;
}

platform::GameObject* WinStreakChildNamed(platform::GameObject& window, const std::string& name) {
    for (auto* rect : window.getComponentsInChildren<platform::RectTransform>(true))
        if (rect->gameObject().name() == name) return &rect->gameObject();
    return nullptr;
}

// Gives each opened frame's Close button the stack: a template holding the stack would keep the
// stack, and with it the catalog that holds the template, alive for good.
class WinStreakFrameWiring final : public platform::Cloneable<WinStreakFrameWiring> {
public:
    WinStreakFrameWiring() = default;
    WinStreakFrameWiring(const WinStreakFrameWiring& other) : Cloneable(other) {}

    void Construct(const std::shared_ptr<ui::popups::PopupManager>& popups) {
        opened_ = popups->PopupOpened.connect(
            [weak = std::weak_ptr<ui::popups::PopupManager>(popups)](const ui::popups::PopupManager::PopupPtr& popup) {
                const auto held = weak.lock();
                auto* window = popup ? popup->ObjectInScene.get() : nullptr;
                if (!held || !window || !IsWinStreakFrame(popup->name())) return;
                auto* close = WinStreakChildNamed(*window, WinStreakMapNames::CloseButton);
                if (!close || close->getComponent<systems::levels::CloseButtonListener>()) return;
                auto& listener = close->addComponent<systems::levels::CloseButtonListener>();
                listener.Construct(held);
                listener.popup = popup;
            });
    }

private:
    platform::Connection opened_;
};

}  // namespace

void AddWinStreakPopupFrames(ui::popups::PopupCatalog& catalog, platform::GameObject& host,
                             const std::shared_ptr<ui::popups::PopupManager>& popupManager) {
    for (const auto& frame : WinStreakFrames) {
        ui::popups::TitledPopupSpec spec;
        spec.name = frame.name;
        spec.contentName = std::string("Content_") + frame.name;
        spec.title = frame.title;
        spec.panelSize = {400.0f, 240.0f};
        spec.titleAt = {0.0f, 70.0f};
        spec.titleSize = {360.0f, 50.0f};
        spec.titleFont = 30.0f;
        spec.titleColour = palette::TitleInk;
        spec.panelColour = WinStreakPanel;
        spec.buttonName = WinStreakMapNames::CloseButton;
        spec.buttonLabel = "Close";
        spec.buttonAt = {0.0f, -60.0f};
        spec.buttonSize = {140.0f, 56.0f};
        spec.buttonColour = palette::Muted;
        spec.labelColour = platform::Color::white();
        catalog.Add(ui::popups::MakeTitledPopup(spec));
    }
    if (popupManager) host.addComponent<WinStreakFrameWiring>().Construct(popupManager);
}

WinStreakMapSteps MakeWinStreakMapSteps(const std::shared_ptr<WinStreakSystemController>& controller,
                                        const std::shared_ptr<ui::popups::PopupManager>& popupManager) {
    return {std::make_shared<WinStreakMapSequenceControllerNew>(popupManager, controller, nullptr),
            std::make_shared<WinStreakSessionSequenceControllerNew>(popupManager, controller, nullptr)};
}

}  // namespace ombrix::features::liveevents
