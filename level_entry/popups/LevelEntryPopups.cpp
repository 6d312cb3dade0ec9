/*
 * Handles the buttons and texts inside the level-entry popups. The new-levels button unlocks first
 * and then leaves closing and reopening to a routine on a runner outside its popup, so that the
 * sequence outlives the button. The update view reads its configuration once at start and derives
 * the close button and both texts from it.
 */
#include "level_entry/popups/LevelEntryPopups.h"

#include "foundation/common/CoroutineRunner.h"
#include "foundation/config/IRemoteConfig.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "gameplay/integration/ports/ILevelUnlockManager.h"
#include "level_entry/ports/ILevelPlayOpener.h"
#include "platform/base/Log.h"
#include "platform/canvas/UIText.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::systems::levels {

// The runner arrives as a raw pointer and is kept as a Ref, which is asked again on each click.
void NewLevelsReadyButton::Construct(std::shared_ptr<gameplay::integration::ILevelUnlockManager> levelUnlockManager,
                                     std::shared_ptr<ui::popups::PopupManager> popupManager,
                                     std::shared_ptr<ILevelPlayOpener> levelPlayOpener,
                                     utilities::common::CoroutineRunner* coroutineRunner) {
    _levelUnlockManager = std::move(levelUnlockManager);
    _popupManager = std::move(popupManager);
    _levelPlayOpener = std::move(levelPlayOpener);
    _coroutineRunner = platform::Ref<utilities::common::CoroutineRunner>(coroutineRunner);
}

// The unlock is called before the task starts, so the opener is asked only after it. Without a
// runner the levels are still unlocked, but the popup is neither closed nor followed by the
// opener.
void NewLevelsReadyButton::OnClickListener() {
    if (_levelUnlockManager) _levelUnlockManager->UnlockLevels();
    // The popup that holds this button closes: the open task runs on the shared runner.
    if (auto* runner = _coroutineRunner.get()) runner->TryStartCoroutine(OpenLevelPlayTask());
}

platform::Routine NewLevelsReadyButton::OpenLevelPlayTask() {
    // The button's popup may be gone when the close ends: what the task needs is held here.
    const auto popups = _popupManager;
    const auto opener = _levelPlayOpener;
    if (popups) {
        auto closing = popups->ClosePopup(NewLevelsPopup);
        // A null result leaves nothing to wait for, and the opener is asked straight away.
        if (closing) co_yield closing;
    }
    // Past the yield only the locals may be used; reading a member here could touch a destroyed
    // button.
    if (opener) opener->TryOpenLevelPlay();
}

void NoConnectionPopupButtonListener::OnClickListener() {
    if (_popupManager) _popupManager->ClosePopup(NoConnectionPopup);
}

void UpdatePopupUI::start() { SetUpUI(); }

// Points the three references at the clone's own objects. Without this a window opened from the
// template would write its texts and close-button state into the template.
void UpdatePopupUI::onCloned(const platform::CloneMap& map) {
    updateContentText = map.map(updateContentText);
    headerText = map.map(headerText);
    closeButton = map.map(closeButton);
}

void UpdatePopupUI::SetUpUI() {
    // A missing configuration or key leaves the defaults of 0 and false, which give the new-levels
    // texts and a visible close button.
    if (_remoteConfig) {
        if (_remoteConfig->HasKey("IsUpdateAvailable")) _remoteConfig->TryGetInt("IsUpdateAvailable", _updateType);
        if (_remoteConfig->HasKey("ForceUpdate")) _remoteConfig->TryGetBool("ForceUpdate", _forceUpdate);
    }
    if (auto* close = closeButton.get()) close->setActive(!_forceUpdate);
    // Type 2 picks the version header and description together; 0, 1 or 3 all pick the new-levels
    // pair.
    const bool newVersion = _updateType == NewVersionUpdate;
    using Texts = localization::GetTranslationFromLocalizedTexts;
    if (auto* description = updateContentText.get())
        description->text =
            Texts::GetLocalizedText(newVersion ? UPDATE_VERSION_LOCALIZATION_KEY : UPDATE_LEVELS_LOCALIZATION_KEY);
    if (auto* header = headerText.get())
        header->text = Texts::GetLocalizedText(newVersion ? UPDATE_VERSION_HEADER_LOCALIZATION_KEY
                                                          : UPDATE_LEVELS_HEADER_LOCALIZATION_KEY);
    platform::Log::info("Update Popup Created");
}

}  // namespace ombrix::systems::levels
