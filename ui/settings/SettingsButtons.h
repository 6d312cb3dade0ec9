#pragma once
// The buttons of the settings screens. The settings button of the map and of the level asks for
// the settings; the level's own button pauses the level while "Screen_SettingsGame" is open and
// lets it go on once a second click closed it. The in-level switches write the player's settings
// and draw a crossing line over their icon while their setting is off (music and sound count as
// on only at exactly 100). The link buttons ask for the quit and save-progress popups or open the
// privacy policy, the terms of service and the store page in the browser.
//
// Both settings buttons close the screen only while it is the top of the stack; with another
// popup over it the click asks to open it again, which the stack refuses and logs.
#include <memory>
#include <string>

#include "foundation/common/CoroutineRunner.h"
#include "foundation/data/SettingsDataModel.h"
#include "platform/di/SignalBus.h"
#include "platform/routine/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/services/UrlOpener.h"
#include "ui/buttons/AbstractButtonListener.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::ui::settings {

struct SettingsScreenNames {
    static constexpr const char* SettingsGame = "Screen_SettingsGame";
    static constexpr const char* SettingsMap = "Popup_SettingsMap";
    static constexpr const char* LevelQuit = "Popup_LevelQuit";
    static constexpr const char* SaveProgress = "Popup_SaveProgress";
};

class SettingsButtonListener final : public platform::Cloneable<SettingsButtonListener, AbstractButtonListener> {
public:
    void Construct(std::shared_ptr<popups::PopupManager> popupManager) { _popupManager = std::move(popupManager); }
    void OnClickListener() override;

private:
    std::shared_ptr<popups::PopupManager> _popupManager;
};

class SettingsGameButtonListener final
    : public platform::Cloneable<SettingsGameButtonListener, AbstractButtonListener> {
public:
    SettingsGameButtonListener() = default;
    SettingsGameButtonListener(const SettingsGameButtonListener& other);

    // Listens to SignalEnableSettingsButton from here until the object is destroyed.
    void Construct(std::shared_ptr<popups::PopupManager> popupManager, std::shared_ptr<platform::SignalBus> signalBus,
                   std::shared_ptr<utilities::common::CoroutineRunner> coroutineRunner);
    void OnClickListener() override;
    void OnEnableSettingsButton(bool enable);

protected:
    void onDestroy() override { enableSubscription_.unsubscribe(); }

private:
    static platform::Routine CloseSettings(std::shared_ptr<popups::PopupManager> popups,
                                           popups::PopupManager::PopupPtr screen,
                                           std::shared_ptr<platform::SignalBus> bus);

    std::shared_ptr<popups::PopupManager> _popupManager;
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<utilities::common::CoroutineRunner> _coroutineRunner;
    platform::SignalSubscription enableSubscription_;
};

// An in-level switch: a click writes its setting, and each enable and click redraws the line.
class GameSettingsSwitchButtonListener : public AbstractButtonListener {
public:
    GameSettingsSwitchButtonListener() = default;
    GameSettingsSwitchButtonListener(const GameSettingsSwitchButtonListener& other);
    void onCloned(const platform::CloneMap& map) override;

    void Construct(std::shared_ptr<data::SettingsDataModel> settingsDataModel);
    void OnClickListener() override;
    void CheckDataAndPrepareLineObject();

    platform::Ref<platform::GameObject> lineObject;

protected:
    void onEnable() override { CheckDataAndPrepareLineObject(); }
    virtual bool IsOff(const data::SettingsDataModel& settings) const = 0;
    virtual void SetSettingsData(data::SettingsDataModel& settings) const = 0;

    std::shared_ptr<data::SettingsDataModel> _settingsDataModel;
};

class GameSettingsMusicButtonListener final
    : public platform::Cloneable<GameSettingsMusicButtonListener, GameSettingsSwitchButtonListener> {
protected:
    bool IsOff(const data::SettingsDataModel& settings) const override;
    void SetSettingsData(data::SettingsDataModel& settings) const override;
};

class GameSettingsSoundButtonListener final
    : public platform::Cloneable<GameSettingsSoundButtonListener, GameSettingsSwitchButtonListener> {
protected:
    bool IsOff(const data::SettingsDataModel& settings) const override;
    void SetSettingsData(data::SettingsDataModel& settings) const override;
};

class GameSettingsVibrationButtonListener final
    : public platform::Cloneable<GameSettingsVibrationButtonListener, GameSettingsSwitchButtonListener> {
protected:
    bool IsOff(const data::SettingsDataModel& settings) const override { return !settings.vibration(); }
    void SetSettingsData(data::SettingsDataModel& settings) const override {
        settings.SetVibration(!settings.vibration());
    }
};

class GameSettingsNotificationButtonListener final
    : public platform::Cloneable<GameSettingsNotificationButtonListener, GameSettingsSwitchButtonListener> {
protected:
    bool IsOff(const data::SettingsDataModel& settings) const override { return !settings.notification(); }
    void SetSettingsData(data::SettingsDataModel& settings) const override {
        settings.SetNotification(!settings.notification());
    }
};

// A button that asks the stack for one popup with the shared background.
class OpenPopupButtonListener : public AbstractButtonListener {
public:
    void Construct(std::shared_ptr<popups::PopupManager> popupManager) { _popupManager = std::move(popupManager); }
    void OnClickListener() override;

protected:
    virtual const char* PopupName() const = 0;

private:
    std::shared_ptr<popups::PopupManager> _popupManager;
};

class SettingsGameScreenQuitButtonListener final
    : public platform::Cloneable<SettingsGameScreenQuitButtonListener, OpenPopupButtonListener> {
protected:
    const char* PopupName() const override { return SettingsScreenNames::LevelQuit; }
};

class SaveProgressButtonListener final
    : public platform::Cloneable<SaveProgressButtonListener, OpenPopupButtonListener> {
protected:
    const char* PopupName() const override { return SettingsScreenNames::SaveProgress; }
};

// A button that opens one web page in the browser.
class OpenPageButtonListener : public AbstractButtonListener {
public:
    void Construct(std::shared_ptr<platform::UrlOpener> urlOpener) { _urlOpener = std::move(urlOpener); }
    void OnClickListener() override;

protected:
    virtual std::string Page() const = 0;

private:
    std::shared_ptr<platform::UrlOpener> _urlOpener;
};

class PravicyPolicyButtonListener final
    : public platform::Cloneable<PravicyPolicyButtonListener, OpenPageButtonListener> {
protected:
    std::string Page() const override;
};

class TermsOfSeviesButtonListener final
    : public platform::Cloneable<TermsOfSeviesButtonListener, OpenPageButtonListener> {
protected:
    std::string Page() const override;
};

// Logs "Update Button presssed" before it opens the store page.
class UpdateButtonListener final : public platform::Cloneable<UpdateButtonListener, OpenPageButtonListener> {
protected:
    std::string Page() const override;
};

}  // namespace ombrix::ui::settings
