#pragma once
// The templates of the room-completion screens, built in code the same headless, in tests and in
// the window. Their texts are localization keys (the rooms' own keys come from the catalogue):
//   "Screen_AreaCompleted"            the room-finished banner; a tap anywhere closes it;
//   "Screen_DecorationMotto"          the room's motto; its entry clip shows the take-photo
//                                     button at its end, whose click plays "TakePhoto", at whose
//                                     end the motto closes;
//   "Screen_AreaCompletedPhoto"       the room's photo (or finished picture) with its name; the
//                                     entry clip plays the camera and the tape sounds, then shows
//                                     the tap-to-continue button that closes the screen;
//   "Screen_DecorationNewRoomUnlocked" the opened room's name; it closes itself;
//   "Popup_NewStoriesComingSoon"      the last room's finished picture and a close button;
//   "Screen_DecorationTutorial"       the decoration tutorial's prompt over the room; its button
//                                     opens the named item and closes the screen.
// The map's stack builds its windows through a container that does not reach the map's services,
// so each template carries them and every window cloned from it has them.
#include <memory>
#include <string>

#include "decoration/catalogue/ConceptAssets.h"
#include "decoration/photos/ShareButtons.h"
#include "decoration/progress/ConceptDataModel.h"
#include "foundation/audio/AudioController.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::decoration {

class ConceptLoader;
class ConceptSlideListedItems;

struct DecorationScreenNames {
    static constexpr const char* AreaCompleted = "Screen_AreaCompleted";
    static constexpr const char* Motto = "Screen_DecorationMotto";
    static constexpr const char* AreaCompletedPhoto = "Screen_AreaCompletedPhoto";
    static constexpr const char* NewRoomUnlocked = "Screen_DecorationNewRoomUnlocked";
    static constexpr const char* NewStoriesComingSoon = "Popup_NewStoriesComingSoon";
    static constexpr const char* DecorationTutorial = "Screen_DecorationTutorial";
};

// Names of the parts tests and the window's checks look for.
struct DecorationScreenParts {
    // The full-screen dimming; on "Screen_AreaCompleted" it is the tap that closes the screen, with
    // "Tap to continue" on it for its caption.
    static constexpr const char* Shade = "Shade";
    static constexpr const char* Title = "Title";
    static constexpr const char* RoomTitle = "RoomTitle";
    static constexpr const char* Motto = "MottoText";
    static constexpr const char* Picture = "RoomPicture";
    static constexpr const char* TakePhoto = "TakePhotoButton";
    static constexpr const char* Share = "ShareButton";
    static constexpr const char* TapToContinue = "TapToContinueButton";
    static constexpr const char* TapToContinueText = "TapToContinueText";
    static constexpr const char* PhotoBackground = "PhotoBackground";
    static constexpr const char* Close = "CloseButton";
    static constexpr const char* SelectQuest = "SelectQuestButton";
    // The clips and their key frames, in seconds.
    static constexpr const char* MottoInClip = "MottoIn";
    static constexpr const char* TakePhotoClip = "TakePhoto";
    static constexpr const char* PhotoInClip = "PhotoIn";
    static constexpr float MottoInSeconds = 1.0f;
    static constexpr float TakePhotoSeconds = 0.5f;
    static constexpr float CameraSoundAt = 0.1f;
    static constexpr float TapeStickSoundAt = 0.6f;
    static constexpr float PhotoInSeconds = 1.2f;
    static constexpr float NewRoomUnlockedSeconds = 2.0f;
};

// The localization keys of the screens' own texts.
struct DecorationScreenTexts {
    static constexpr const char* AreaCompletedTitle = "Title_AreaCompleted";
    static constexpr const char* TapToContinue = "Description_TapToContinue";
    static constexpr const char* TakePhoto = "Button_TakePhoto";
    static constexpr const char* NewRoomUnlockedTitle = "Title_NewRoomUnlocked";
    static constexpr const char* NewStoriesComingSoon = "Description_NewStoriesComingSoon";
    static constexpr const char* Close = "Button_Close";
    static constexpr const char* DecorationTutorial = "Description_Tutorial_Decoration";
    static constexpr const char* DecorationTutorialButton = "Button_Decorate";
};

struct DecorationScreenServices {
    std::shared_ptr<const ConceptDataModel> conceptDataModel;
    std::shared_ptr<const ConceptReferenceHolder> conceptReferenceHolder;
    std::shared_ptr<ui::popups::PopupManager> popupManager;
    std::shared_ptr<audio::AudioController> audioController;
    ConceptLoader* conceptLoader = nullptr;
    ConceptSlideListedItems* slideListedItems = nullptr;
    // The share buttons of the motto and of the room photo.
    ShareButtonServices share;
};

std::shared_ptr<ui::popups::Popup> MakeAreaCompletedScreen(const DecorationScreenServices& services);
std::shared_ptr<ui::popups::Popup> MakeDecorationMottoScreen(const DecorationScreenServices& services);
std::shared_ptr<ui::popups::Popup> MakeAreaCompletedPhotoScreen(const DecorationScreenServices& services);
std::shared_ptr<ui::popups::Popup> MakeNewRoomUnlockedScreen(const DecorationScreenServices& services);
std::shared_ptr<ui::popups::Popup> MakeNewStoriesComingSoonPopup(const DecorationScreenServices& services);
// `questName` is the item the tutorial points at.
std::shared_ptr<ui::popups::Popup> MakeDecorationTutorialScreen(const DecorationScreenServices& services,
                                                                std::string questName);

}  // namespace ombrix::decoration
