#pragma once
// The profile's popups and the button that opens the first:
// - ProfilePopupUI ("Popup_Profile_EditProfile"): the name and avatar, an avatar grid whose choice
//   previews at once and is saved by Save (which closes the popup without waiting), and the edit
//   button, which opens the name editor while the free change is unspent;
// - EditUsernamePopupUI ("Popup_Profile_EditUsername"): three presses of continue, one step each
//   (type a valid name, type it again exactly, confirm), the last spending the free change;
// - SetUserNamePopupUI ("Popup_Profile_SetUsername"): the first name, which spends nothing, then
//   the picture popup in its place without a second background;
// - SetProfilePicturePopupUI ("Popup_Profile_SetProfilePicture"): a grid and Save, which closes it
//   after the save whatever its outcome;
// - EditProfileButtonListener: opens the profile popup with the background.
// Messages are localization keys shown as floating texts at the popup's anchor. A popup connects
// its buttons while shown and lets go when hidden; one closed during its update touches nothing
// when the update ends (the update itself still reaches the server and the saved profile).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/task/Task.h"
#include "ui/buttons/AbstractButtonListener.h"

namespace platform {
class Button;
class GameObject;
class Image;
class InputField;
class Transform;
class UIText;
}  // namespace platform

namespace ombrix::ui::popups {
class PopupManager;
}  // namespace ombrix::ui::popups

namespace ombrix::ui::texts {
class FloatingTextProvider;
}  // namespace ombrix::ui::texts

namespace ombrix::nakama {

class AvatarSelectionController;
class NakamaProfileController;

// What every profile popup asks for: its stack (held weakly: the stack's catalogue holds the
// popups), the floating texts, and the profile service once it is bound.
struct ProfilePopupServices {
    std::weak_ptr<ui::popups::PopupManager> popups;
    std::shared_ptr<ui::texts::FloatingTextProvider> texts;
    std::function<std::shared_ptr<NakamaProfileController>()> profile;
};

// The turning wait sign of the name and picture popups: shown half a second after it starts
// (hiding the continue button, when given), then turned 180 degrees a second about the axis facing
// the viewer, until stopped or the popup is hidden.
class ProfileLoading {
public:
    static constexpr float DelaySeconds = 0.5f;
    static constexpr float DegreesPerSecond = 180.0f;

    void Start(platform::GameObject* indicator, platform::GameObject* hiddenButton);
    void Stop();
    void Tick(float deltaTime);
    bool Running() const { return running_; }

private:
    platform::Ref<platform::GameObject> indicator_;
    platform::Ref<platform::GameObject> hiddenButton_;
    bool running_ = false;
    float elapsed_ = 0.0f;
    float angle_ = 0.0f;
};

// The popups' shared wiring; each references its own parts (mapped onto a copy's parts).
class ProfilePopupBase : public platform::Component {
public:
    void Construct(std::shared_ptr<ProfilePopupServices> services) { services_ = std::move(services); }
    platform::Ref<platform::Transform> _flyTextTransform;

protected:
    // The key's text as a floating text at the popup's anchor.
    void ShowFlyText(const std::string& key) const;
    std::shared_ptr<NakamaProfileController> Profile() const;
    std::shared_ptr<ui::popups::PopupManager> Popups() const;
    // Frame time for the wait sign.
    static float FrameDelta();

    std::shared_ptr<ProfilePopupServices> services_;
};

class ProfilePopupUI final : public platform::Cloneable<ProfilePopupUI, ProfilePopupBase> {
public:
    ProfilePopupUI() = default;
    // A copy shares the parts (mapped onto its own) and listens to nothing yet.
    ProfilePopupUI(const ProfilePopupUI& other)
        : platform::Cloneable<ProfilePopupUI, ProfilePopupBase>(other),
          usernameText(other.usernameText),
          userAvatarImage(other.userAvatarImage),
          editProfileButton(other.editProfileButton),
          greyEditButton(other.greyEditButton),
          saveButton(other.saveButton),
          _avatarSelectionController(other._avatarSelectionController) {}
    void onCloned(const platform::CloneMap& map) override;

    platform::Ref<platform::UIText> usernameText;
    platform::Ref<platform::Image> userAvatarImage;
    platform::Ref<platform::Button> editProfileButton;
    platform::Ref<platform::GameObject> greyEditButton;
    platform::Ref<platform::Button> saveButton;
    platform::Ref<AvatarSelectionController> _avatarSelectionController;

    void Refresh();
    void OnEditProfileButton();
    void OnSaveButton();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    platform::ConnectionList listening_;
    std::optional<uint64_t> editListener_;
    std::optional<uint64_t> saveListener_;
};

class EditUsernamePopupUI final : public platform::Cloneable<EditUsernamePopupUI, ProfilePopupBase> {
public:
    // Raised after a successful change with the new name; one for every copy.
    static inline platform::Event<const std::string&> OnUsernameUpdated;

    void onCloned(const platform::CloneMap& map) override;

    platform::Ref<platform::InputField> nameInputField;
    platform::Ref<platform::UIText> infoText;
    platform::Ref<platform::Button> continueButton;
    platform::Ref<platform::GameObject> loadingIndicator;

    void OnContinueButton();
    int CurrentStep() const { return currentStep; }

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override { loading_.Tick(FrameDelta()); }

private:
    platform::Task<> Confirm(std::string name);
    void ResetToFirstStep();
    void ReturnToMainScreen();
    void Placeholder(const std::string& text);

    std::string _temporaryName;
    int currentStep = 1;
    ProfileLoading loading_;
    std::optional<uint64_t> continueListener_;
};

class SetUserNamePopupUI final : public platform::Cloneable<SetUserNamePopupUI, ProfilePopupBase> {
public:
    void onCloned(const platform::CloneMap& map) override;

    platform::Ref<platform::InputField> usernameInputField;
    platform::Ref<platform::Button> continueButton;
    platform::Ref<platform::GameObject> loadingIndicator;

    void OnContinueButton();

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override { loading_.Tick(FrameDelta()); }

private:
    platform::Task<> Send(std::string name);

    ProfileLoading loading_;
    std::optional<uint64_t> continueListener_;
};

class SetProfilePicturePopupUI final : public platform::Cloneable<SetProfilePicturePopupUI, ProfilePopupBase> {
public:
    SetProfilePicturePopupUI() = default;
    SetProfilePicturePopupUI(const SetProfilePicturePopupUI& other)
        : platform::Cloneable<SetProfilePicturePopupUI, ProfilePopupBase>(other),
          saveButton(other.saveButton),
          _avatarSelectionController(other._avatarSelectionController),
          loadingIndicator(other.loadingIndicator) {}
    void onCloned(const platform::CloneMap& map) override;

    platform::Ref<platform::Button> saveButton;
    platform::Ref<AvatarSelectionController> _avatarSelectionController;
    platform::Ref<platform::GameObject> loadingIndicator;

    void OnSaveButton();

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override { loading_.Tick(FrameDelta()); }

private:
    platform::Task<> Save();

    ProfileLoading loading_;
    platform::Connection selected_;
    std::optional<uint64_t> saveListener_;
};

class EditProfileButtonListener final
    : public platform::Cloneable<EditProfileButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(std::weak_ptr<ui::popups::PopupManager> popups) { popups_ = std::move(popups); }
    void OnClickListener() override;

private:
    std::weak_ptr<ui::popups::PopupManager> popups_;
};

}  // namespace ombrix::nakama
