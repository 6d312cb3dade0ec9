/*
 * Drives the popups where the player sees the profile, picks a first name and picture, or edits
 * the name later. Buttons are listened to from onEnable until onDisable. Where a popup waits for
 * an update, the press disables its button, starts the delayed loading indicator and launches a
 * coroutine, which checks after the wait that the popup still exists before touching it. An edited
 * name travels back to the profile popup through the static OnUsernameUpdated event.
 */
#include "online/profile/ProfilePopups.h"

#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "foundation/async/TaskExtensions.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "online/profile/AvatarSelectionController.h"
#include "online/profile/NakamaProfileController.h"
#include "online/profile/UsernameValidator.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/UIText.h"
#include "platform/loop/FrameLoop.h"
#include "platform/render/Graphic.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "ui/popups/PopupManager.h"
#include "ui/texts/FloatingText.h"

namespace ombrix::nakama {

namespace {

using utilities::common::extensions::async::TaskExtensions;
using Names = NakamaProfilePopupNames;

std::string ProfileText(const std::string& key) {
    return localization::GetTranslationFromLocalizedTexts::GetLocalizedText(key);
}

// Undoes both things that can happen to a button during a wait: the press makes it
// non-interactable, and ProfileLoading may deactivate its object. That is why the object is
// activated whatever the value of usable.
void ProfileButtonUsable(platform::Button* button, bool usable) {
    if (!button) return;
    button->interactable = usable;
    button->gameObject().setActive(true);
}

// The stored id is cleared even when the button is already gone, so a second call, or a call with
// no listener added, does nothing.
void ProfileRemoveListener(platform::Button* button, std::optional<uint64_t>& listener) {
    if (button && listener) button->onClick.RemoveListener(*listener);
    listener.reset();
}

// Which message a failed name update shows.
const char* NameUpdateFailureKey(const std::exception_ptr& failure) {
    // Rethrowing is how the stored exception gets sorted by type, so failure must not be null. A
    // refused name has its own message; everything else, including an unbound profile service,
    // shows the connection message.
    try {
        std::rethrow_exception(failure);
    } catch (const NakamaProfileController::ForbiddenNameException&) {
        return "Profile_Username_ErrorMessage3";
    } catch (...) {
        return "Description_Popup_NoConnect";
    }
}

const char* const MissingSpriteLine = "Selected sprite is null. Ensure avatars are correctly initialized.";

}  // namespace

// Shows nothing yet, only restarts the delay; Tick does the showing, so an answer that arrives
// within DelaySeconds never brings up an inactive indicator. A null hiddenButton means no button
// gets hidden.
void ProfileLoading::Start(platform::GameObject* indicator, platform::GameObject* hiddenButton) {
    indicator_ = indicator;
    hiddenButton_ = hiddenButton;
    running_ = true;
    elapsed_ = 0.0f;
}

// Hides the indicator but does not bring the hidden button back; a caller that stays open has to
// do that itself, as the name popups do with ProfileButtonUsable.
void ProfileLoading::Stop() {
    running_ = false;
    if (auto* indicator = indicator_.get()) indicator->setActive(false);
}

void ProfileLoading::Tick(float deltaTime) {
    if (!running_) return;
    auto* indicator = indicator_.get();
    if (!indicator) return;
    // The indicator's own active state tells the two phases apart: while inactive, time is added
    // up until the delay is reached; once active, each tick turns it. The tick that shows it does
    // not turn it yet.
    if (!indicator->activeSelf()) {
        elapsed_ += deltaTime;
        if (elapsed_ < DelaySeconds) return;
        indicator->setActive(true);
        if (auto* button = hiddenButton_.get()) button->setActive(false);
        return;
    }
    // The remainder keeps the angle within one turn: from 350, a step of 20 gives 370, which
    // becomes 10.
    angle_ = std::fmod(angle_ + DegreesPerSecond * deltaTime, 360.0f);
    indicator->transform().setLocalEulerAngles({0.0f, 0.0f, angle_});
}

void ProfilePopupBase::ShowFlyText(const std::string& key) const {
    if (!services_ || !services_->texts) return;
    services_->texts->GenerateText(ProfileText(key), nullptr, _flyTextTransform.get());
}

// Asks the services for the profile on each call instead of keeping it, so callers have to handle
// null each time.
std::shared_ptr<NakamaProfileController> ProfilePopupBase::Profile() const {
    return services_ && services_->profile ? services_->profile() : nullptr;
}

std::shared_ptr<ui::popups::PopupManager> ProfilePopupBase::Popups() const {
    return services_ ? services_->popups.lock() : nullptr;
}

float ProfilePopupBase::FrameDelta() {
    // Without a main loop the delta is zero, so time driven by it stands still.
    const auto* loop = platform::FrameLoop::main();
    return loop ? loop->time().deltaTime() : 0.0f;
}

// --- the profile popup

void ProfilePopupUI::onCloned(const platform::CloneMap& map) {
    // The copied fields are passed through the clone map so that this copy works with its own
    // cloned objects rather than those of the object it was cloned from.
    usernameText = map.map(usernameText);
    userAvatarImage = map.map(userAvatarImage);
    editProfileButton = map.map(editProfileButton);
    greyEditButton = map.map(greyEditButton);
    saveButton = map.map(saveButton);
    _avatarSelectionController = map.map(_avatarSelectionController);
    _flyTextTransform = map.map(_flyTextTransform);
}

// The saved values are read first, then the events keep the display current while the popup is
// enabled; a name changed while it was disabled is picked up by the Refresh of the next enable.
void ProfilePopupUI::onEnable() {
    Refresh();
    listening_ += EditUsernamePopupUI::OnUsernameUpdated.connect([this](const std::string& name) {
        if (auto* text = usernameText.get()) text->text = name;
        platform::Log::info("ProfilePopupUI updated with new username: " + name);
    });
    if (auto* button = editProfileButton.get())
        editListener_ = button->onClick.AddListener([this] { OnEditProfileButton(); });
    if (auto* button = saveButton.get()) saveListener_ = button->onClick.AddListener([this] { OnSaveButton(); });
    // This is a preview only: picking a picture changes the image shown here, and saving waits for
    // the Save button.
    if (auto* grid = _avatarSelectionController.get())
        listening_ += grid->_onAvatarSelected.connect([this](const platform::Sprite* picture, int index) {
            if (!picture) {
                platform::Log::error(MissingSpriteLine);
                return;
            }
            if (auto* image = userAvatarImage.get()) image->sprite = *picture;
            platform::Log::info(fmt::format("Avatar Preview Updated: Index {0}", index));
        });
}

// The handlers capture this, so they must be disconnected before the popup goes away.
void ProfilePopupUI::onDisable() {
    listening_.clear();
    ProfileRemoveListener(editProfileButton.get(), editListener_);
    ProfileRemoveListener(saveButton.get(), saveListener_);
}

void ProfilePopupUI::Refresh() {
    const auto profile = Profile();
    if (!profile) return;
    // A profile with no display name yet shows as an empty label.
    if (auto* text = usernameText.get()) text->text = profile->Model()->DisplayName().value_or(std::string());
    if (auto* image = userAvatarImage.get()) image->sprite = profile->GetUserSprite();
    if (auto* grey = greyEditButton.get(); grey && profile->Model()->NameChangedFree()) grey->setActive(true);
}

void ProfilePopupUI::OnEditProfileButton() {
    const auto profile = Profile();
    if (!profile) return;
    // NameChangedFree set means the free change is already spent, so the editor does not open and
    // the player gets a message instead.
    if (profile->Model()->NameChangedFree()) {
        ShowFlyText("Popup_Profile_EditUsername_Error");
        return;
    }
    if (const auto popups = Popups()) popups->OpenPopup(Names::EditUsernamePopup, true);
}

void ProfilePopupUI::OnSaveButton() {
    // The save is not awaited: the popup closes at once, unlike SetProfilePicturePopupUI, which
    // stays open until its save has ended.
    if (auto* grid = _avatarSelectionController.get()) TaskExtensions::FireAndForget(grid->SaveAvatarSelection());
    platform::Log::info("Avatar selection saved to system.");
    if (const auto popups = Popups()) popups->ClosePopup(Names::ProfilePopup);
}

// --- the name editor

void EditUsernamePopupUI::onCloned(const platform::CloneMap& map) {
    nameInputField = map.map(nameInputField);
    infoText = map.map(infoText);
    continueButton = map.map(continueButton);
    loadingIndicator = map.map(loadingIndicator);
    _flyTextTransform = map.map(_flyTextTransform);
}

void EditUsernamePopupUI::onEnable() {
    if (auto* button = continueButton.get())
        continueListener_ = button->onClick.AddListener([this] { OnContinueButton(); });
}

void EditUsernamePopupUI::onDisable() {
    ProfileRemoveListener(continueButton.get(), continueListener_);
    // Confirm does not stop the indicator after a success; it is stopped here when closing
    // disables the popup.
    loading_.Stop();
}

void EditUsernamePopupUI::Placeholder(const std::string& text) {
    auto* field = nameInputField.get();
    auto* placeholder = field ? field->placeholder.get() : nullptr;
    if (auto* label = placeholder ? placeholder->getComponent<platform::UIText>() : nullptr) label->text = text;
}

// One button serves three steps: take and validate a name, have it typed again, then send it. A
// refused entry leaves the step unchanged. If "Marble" passes step 1, typing "marble" in step 2
// shows the mismatch message and stays at 2; typing "Marble" locks the field and moves to 3, where
// the next press sends it.
void EditUsernamePopupUI::OnContinueButton() {
    auto* field = nameInputField.get();
    if (!field) return;
    if (currentStep == 1) {
        _temporaryName = field->text();
        std::string key;
        // On a refusal the validator's key names the text to show, so it goes straight to
        // ShowFlyText.
        if (!UsernameValidator::IsValid(_temporaryName, key)) {
            ShowFlyText(key);
            platform::Log::error(key);
            return;
        }
        if (auto* info = infoText.get()) info->text = ProfileText("Description_Popup_NewName_3");
        // Emptying the field makes the player really type the name a second time instead of
        // confirming the text left there.
        field->setText({});
        currentStep = 2;
        return;
    }
    if (currentStep == 2) {
        if (field->text() != _temporaryName) {
            ShowFlyText("Profile_Username_ErrorMessage5");
            platform::Log::info("Names do not match.");
            return;
        }
        if (auto* info = infoText.get()) info->text = ProfileText("Description_Popup_NewName_4");
        Placeholder(_temporaryName);
        field->interactable = false;
        currentStep = 3;
        return;
    }
    // Running stays true from Start to Stop, so another press cannot launch a second update while
    // one is under way.
    if (loading_.Running()) return;
    if (auto* button = continueButton.get()) button->interactable = false;
    loading_.Start(loadingIndicator.get(), continueButton ? &continueButton->gameObject() : nullptr);
    TaskExtensions::FireAndForget(Confirm(_temporaryName));
}

// The name is taken by value because the coroutine outlives the call that started it, and the
// popup's own _temporaryName may be gone by the time it resumes.
platform::Task<> EditUsernamePopupUI::Confirm(std::string name) {
    const platform::Ref<EditUsernamePopupUI> self(this);
    const auto profile = Profile();
    std::exception_ptr failure;
    try {
        if (!profile) throw std::runtime_error("the profile service is not bound");
        // The true is nameChangedFree, marking this update as the free change that
        // OnEditProfileButton checks for; the first-name popup passes false.
        auto update = profile->UpdateAccountRequestAsync(name, true);
        co_await update;
    } catch (...) {
        failure = std::current_exception();
    }
    // Raised before the check on self, and using only the local name and a static event, so the
    // profile popup hears of the change even if this editor was destroyed during the wait.
    if (!failure) {
        platform::Log::info("Username updated to: " + name);
        OnUsernameUpdated.raise(name);
    }
    // Past this point the code uses members, so it must not run once the popup is gone.
    if (!self) co_return;
    if (!failure) {
        ShowFlyText("Successful");
        ReturnToMainScreen();
        co_return;
    }
    ShowFlyText(NameUpdateFailureKey(failure));
    // After a failure the player starts over with a new name. The button needs its own call
    // because Stop hides only the indicator.
    ResetToFirstStep();
    loading_.Stop();
    ProfileButtonUsable(continueButton.get(), true);
}

// Also unlocks the field, which step 2 made non-interactable, and clears the placeholder that
// showed the confirmed name.
void EditUsernamePopupUI::ResetToFirstStep() {
    currentStep = 1;
    if (auto* field = nameInputField.get()) {
        field->interactable = true;
        field->setText({});
    }
    Placeholder({});
    if (auto* info = infoText.get()) info->text = ProfileText("Description_Popup_NewName_2");
}

void EditUsernamePopupUI::ReturnToMainScreen() {
    currentStep = 1;
    if (auto* field = nameInputField.get()) {
        field->setText(_temporaryName);
        field->gameObject().setActive(true);
    }
    if (auto* info = infoText.get()) info->text = ProfileText("Description_Popup_NewName_2");
    // Closing comes last, once the step and texts are back at their starting state.
    if (const auto popups = Popups()) popups->ClosePopup(Names::EditUsernamePopup);
}

// --- the first name

void SetUserNamePopupUI::onCloned(const platform::CloneMap& map) {
    usernameInputField = map.map(usernameInputField);
    continueButton = map.map(continueButton);
    loadingIndicator = map.map(loadingIndicator);
    _flyTextTransform = map.map(_flyTextTransform);
}

void SetUserNamePopupUI::onEnable() {
    if (auto* button = continueButton.get())
        continueListener_ = button->onClick.AddListener([this] { OnContinueButton(); });
}

void SetUserNamePopupUI::onDisable() {
    ProfileRemoveListener(continueButton.get(), continueListener_);
    loading_.Stop();
}

void SetUserNamePopupUI::OnContinueButton() {
    auto* field = usernameInputField.get();
    // There is no retyping step here: a valid name is sent on the first press, and presses during
    // the send are ignored.
    if (!field || loading_.Running()) return;
    const std::string name = field->text();
    std::string key;
    if (!UsernameValidator::IsValid(name, key)) {
        ShowFlyText(key);
        platform::Log::info("Choosed username: " + name + " ErrorMessage :" + key);
        return;
    }
    if (auto* button = continueButton.get()) button->interactable = false;
    loading_.Start(loadingIndicator.get(), continueButton ? &continueButton->gameObject() : nullptr);
    TaskExtensions::FireAndForget(Send(name));
}

platform::Task<> SetUserNamePopupUI::Send(std::string name) {
    const platform::Ref<SetUserNamePopupUI> self(this);
    const auto profile = Profile();
    std::exception_ptr failure;
    try {
        if (!profile) throw std::runtime_error("the profile service is not bound");
        auto update = profile->UpdateAccountRequestAsync(name, false);
        co_await update;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) platform::Log::info("Username updated to: " + name);
    if (!self) co_return;
    if (!failure) {
        // The first-time flow continues with the picture popup; this one is closed first, and its
        // onDisable stops the indicator.
        if (const auto popups = Popups())
            popups->CloseThenOpenPopup(Names::SetUsernamePopup, Names::SetProfilePicturePopup, false);
        co_return;
    }
    ShowFlyText(NameUpdateFailureKey(failure));
    loading_.Stop();
    ProfileButtonUsable(continueButton.get(), true);
}

// --- the first picture

void SetProfilePicturePopupUI::onCloned(const platform::CloneMap& map) {
    saveButton = map.map(saveButton);
    _avatarSelectionController = map.map(_avatarSelectionController);
    loadingIndicator = map.map(loadingIndicator);
    _flyTextTransform = map.map(_flyTextTransform);
}

void SetProfilePicturePopupUI::onEnable() {
    // All three references are required: if one is missing, no listener is added and Save does
    // nothing. onDisable still runs correctly then, as there is no listener id to remove.
    if (!saveButton || !_avatarSelectionController || !loadingIndicator) {
        platform::Log::error(
            "SetProfilePicturePopupUI is missing references. Check SaveButton, AvatarSelectionController, or "
            "LoadingIndicator.");
        return;
    }
    saveListener_ = saveButton->onClick.AddListener([this] { OnSaveButton(); });
    // Only logs the pick; the choice itself stays with the selection controller, which Save later
    // asks to store it.
    selected_ = _avatarSelectionController->_onAvatarSelected.connect([](const platform::Sprite* picture, int index) {
        if (!picture) {
            platform::Log::error(MissingSpriteLine);
            return;
        }
        platform::Log::info(fmt::format("Avatar Selected: Index {0}", index));
    });
    platform::Log::info("SetProfilePicturePopupUI enabled and listeners set.");
}

void SetProfilePicturePopupUI::onDisable() {
    ProfileRemoveListener(saveButton.get(), saveListener_);
    selected_.disconnect();
    loading_.Stop();
    platform::Log::info("SetProfilePicturePopupUI disabled and listeners removed.");
}

void SetProfilePicturePopupUI::OnSaveButton() {
    if (!_avatarSelectionController) {
        platform::Log::error("AvatarSelectionController is not assigned. Cannot save avatar selection.");
        return;
    }
    if (loading_.Running()) return;
    if (auto* button = saveButton.get()) button->interactable = false;
    // No button is handed over, so Save stays visible, though disabled, during the wait, and
    // making it interactable again is enough afterwards.
    loading_.Start(loadingIndicator.get(), nullptr);
    TaskExtensions::FireAndForget(Save());
}

platform::Task<> SetProfilePicturePopupUI::Save() {
    const platform::Ref<SetProfilePicturePopupUI> self(this);
    std::exception_ptr failure;
    try {
        auto saving = _avatarSelectionController->SaveAvatarSelection();
        co_await saving;
    } catch (...) {
        failure = std::current_exception();
    }
    // A failed save is only logged; from here on the flow is the same as after a success, so the
    // popup closes in both cases.
    if (failure) platform::Log::error("Error saving avatar selection: " + platform::describeError(failure));
    if (!self) co_return;
    const auto popups = Popups();
    if (!popups) co_return;
    const auto top = popups->ActivePopup();
    // The name is compared because the active popup may have changed during the wait. No active
    // popup at all is handled like a different one on top: nothing is closed and Save is enabled
    // again.
    if (top && top->name() == Names::SetProfilePicturePopup) {
        popups->ClosePopup(Names::SetProfilePicturePopup);
        co_return;
    }
    // Another popup opened over this one while the choice was being saved, and only the top one
    // closes: the popup stays, with its Save given back, for the player to press once it is on top
    // again (a Save left disabled would hold the player on it for good).
    loading_.Stop();
    if (auto* button = saveButton.get()) button->interactable = true;
}

void EditProfileButtonListener::OnClickListener() {
    // The manager is held weakly, so a click after it has gone does nothing.
    if (const auto popups = popups_.lock()) popups->OpenPopup(Names::ProfilePopup, true);
}

}  // namespace ombrix::nakama
