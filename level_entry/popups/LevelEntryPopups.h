#pragma once
// The handlers inside the popups that level entry opens for a level beyond the unlocked one:
// - NewLevelsReadyButton ("Popup_NewLevels"): unlocks what the schedule allows now (nothing when
//   the unlock record switches it off), closes its popup, waits for the close, and asks the
//   level-play opener again, with all its checks;
// - NoConnectionPopupButtonListener ("Popup_NoConnection"): only closes its popup;
// - UpdatePopupUI ("Popup_Update"): reads "IsUpdateAvailable" (2 is a new app version, anything
//   else new levels) and "ForceUpdate" once when it starts, shows the close button only when the
//   update may be declined, and shows the localized header and description of its kind.
#include <cstdint>
#include <memory>

#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"
#include "ui/buttons/AbstractButtonListener.h"

namespace platform {
class GameObject;
class UIText;
}  // namespace platform

namespace ombrix::config {
class IRemoteConfig;
}  // namespace ombrix::config

namespace ombrix::gameplay::integration {
class ILevelUnlockManager;
}  // namespace ombrix::gameplay::integration

namespace ombrix::ui::popups {
class PopupManager;
}  // namespace ombrix::ui::popups

namespace ombrix::utilities::common {
class CoroutineRunner;
}  // namespace ombrix::utilities::common

namespace ombrix::systems::levels {

class ILevelPlayOpener;

class NewLevelsReadyButton final : public platform::Cloneable<NewLevelsReadyButton, ui::AbstractButtonListener> {
public:
    static constexpr const char* NewLevelsPopup = "Popup_NewLevels";

    void Construct(std::shared_ptr<gameplay::integration::ILevelUnlockManager> levelUnlockManager,
                   std::shared_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<ILevelPlayOpener> levelPlayOpener,
                   utilities::common::CoroutineRunner* coroutineRunner);

    void OnClickListener() override;
    platform::Routine OpenLevelPlayTask();

private:
    std::shared_ptr<gameplay::integration::ILevelUnlockManager> _levelUnlockManager;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<ILevelPlayOpener> _levelPlayOpener;
    platform::Ref<utilities::common::CoroutineRunner> _coroutineRunner;
};

class NoConnectionPopupButtonListener final
    : public platform::Cloneable<NoConnectionPopupButtonListener, ui::AbstractButtonListener> {
public:
    static constexpr const char* NoConnectionPopup = "Popup_NoConnection";

    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager) { _popupManager = std::move(popupManager); }
    void OnClickListener() override;

private:
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
};

class UpdatePopupUI final : public platform::Cloneable<UpdatePopupUI> {
public:
    static constexpr const char* UPDATE_VERSION_HEADER_LOCALIZATION_KEY = "Title_Popup_Update";
    static constexpr const char* UPDATE_LEVELS_HEADER_LOCALIZATION_KEY = "Title_Popup_Update_NewLevels";
    static constexpr const char* UPDATE_VERSION_LOCALIZATION_KEY = "Description_Popup_Update";
    static constexpr const char* UPDATE_LEVELS_LOCALIZATION_KEY = "Description_Popup_Update_NewLevels";
    static constexpr int32_t NewVersionUpdate = 2;

    void Construct(std::shared_ptr<const config::IRemoteConfig> remoteConfig) {
        _remoteConfig = std::move(remoteConfig);
    }
    void SetUpUI();

    platform::Ref<platform::UIText> updateContentText;
    platform::Ref<platform::UIText> headerText;
    platform::Ref<platform::GameObject> closeButton;

protected:
    void start() override;
    void onCloned(const platform::CloneMap& map) override;

private:
    std::shared_ptr<const config::IRemoteConfig> _remoteConfig;
    int32_t _updateType = 0;
    bool _forceUpdate = false;
};

}  // namespace ombrix::systems::levels
