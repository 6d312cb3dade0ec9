/*
 * Keeps the coming-soon popup in step with the unlock schedule. Enabling the component and each
 * slow update both run Refresh, which asks the level manager for its state afresh. Construct must
 * supply both managers first; until then Refresh does nothing.
 */
#include "gameplay/integration/unlock/NewLevelsTimer.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "foundation/localization/LocalizationEditorClasses.h"
#include "foundation/time/INetworkTimeManager.h"
#include "gameplay/integration/unlock/LevelUnlockManager.h"
#include "platform/base/Log.h"
#include "platform/canvas/UIText.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::gameplay::integration {

void NewLevelsTimer::Construct(std::shared_ptr<LevelUnlockManager> levelUnlockManager,
                               std::shared_ptr<ui::popups::PopupManager> popupManager,
                               std::shared_ptr<LevelUnlockConfigInitializer> initializer) {
    _levelUnlockManager = std::move(levelUnlockManager);
    _popupManager = std::move(popupManager);
    _initializer = std::move(initializer);
}

void NewLevelsTimer::onEnable() {
    SlowBehaviour::onEnable();
    _countdownText = gameObject().getComponent<platform::UIText>();
    Refresh();
}

std::string NewLevelsTimer::CountdownText(platform::TimeSpan remaining, const std::string& localizedDay) {
    // Thirty hours are 1.25 days, which round up to 2 and show as days; 5 h 7 min 9 s round up to
    // 1 and show as 05:07:09.
    const float days = std::ceil(static_cast<float>(remaining.totalDays()));
    if (days > 1.0f) return fmt::format("{0} {1}", static_cast<int64_t>(days), localizedDay);
    return fmt::format("{:02}:{:02}:{:02}", std::abs(remaining.hours()), std::abs(remaining.minutes()),
                       std::abs(remaining.seconds()));
}

void NewLevelsTimer::Refresh() {
    if (!_levelUnlockManager || !_popupManager) return;
    // Tested before the clock, so a player with every level open is never asked for a connection.
    if (_levelUnlockManager->AreAllLevelsUnlocked()) {
        _popupManager->ClosePopup("Popup_NewLevelsComingSoon");
        return;
    }
    if (_levelUnlockManager->NowProvider->isUsingNetworkTime()) {
        if (_levelUnlockManager->CanUnlockNewLevels())
            _popupManager->CloseThenOpenPopup("Popup_NewLevelsComingSoon", "Popup_NewLevels", true);
        // The text is written even after the popups were told to swap, and skipped when no text
        // component was found.
        if (platform::UIText* text = _countdownText.get())
            text->text = CountdownText(_levelUnlockManager->NextUnlockRemainingTime(),
                                       localization::GetTranslationFromLocalizedTexts::GetLocalizedText("Day"));
        return;
    }
    // A failure to open the popup is logged here, so it does not escape into the slow update.
    try {
        _popupManager->OpenPopup("Popup_NoConnection", true);
    } catch (const std::exception& e) {
        platform::Log::error(e.what());
    }
}

}  // namespace ombrix::gameplay::integration
