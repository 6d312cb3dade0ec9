/*
 * Fills the room screens with the current room's name, motto or picture, and drives two of them
 * further: one closes itself after a delay, another opens an item of the loaded room. The display
 * screens ask CurrentRoomEntry for their data; it turns the one-based room number into a catalogue
 * entry, or into null, which leaves the built texts and pictures alone. Services arrive through
 * Construct, while onCloned points the widget references at the copy's own children, so it has to
 * run before start or onEnable writes to them.
 */
#include "decoration/screens/DecorationScreens.h"

#include <filesystem>

#include "decoration/loader/ConceptLoader.h"
#include "decoration/metaui/ConceptMetaUI.h"
#include "decoration/object/ConceptController.h"
#include "decoration/object/QuestVariationsController.h"
#include "foundation/common/WaitFor.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/files/DataFolder.h"
#include "platform/render/Graphic.h"
#include "platform/scene/CloneMap.h"

namespace ombrix::decoration {

namespace {

std::string LocalizedRoomText(const std::string& key) {
    return localization::GetTranslationFromLocalizedTexts::GetLocalizedText(key);
}

// The sprite is replaced whole before it is named, so nothing else of the previous sprite stays
// behind. A null image is skipped, which lets callers pass an unset reference.
void ShowRoomPicture(const platform::Ref<platform::Image>& image, const std::string& spriteName) {
    if (!image) return;
    image->sprite = platform::Sprite{};
    image->sprite.name = spriteName;
}

}  // namespace

// The result points into the holder's own list, so callers read it at once and do not store it.
const AddressableConcept* CurrentRoomEntry(const std::shared_ptr<const ConceptDataModel>& conceptDataModel,
                                           const std::shared_ptr<const ConceptReferenceHolder>& conceptReferenceHolder,
                                           const char* screenName) {
    if (!conceptDataModel || !conceptReferenceHolder) {
        platform::Log::warning(std::string(screenName) + " | no room progress or catalogue to show");
        return nullptr;
    }
    const int room = conceptDataModel->CurrentConcept();
    const auto& entries = conceptReferenceHolder->Entries();
    // Room numbers start at 1: with five entries, rooms 1 to 5 pass, while 0 and 6 are logged and
    // give null. The size is cast to int so that a negative room is compared as a negative number.
    if (room < 1 || room > static_cast<int>(entries.size())) {
        platform::Log::warning(std::string(screenName) + " | room " + std::to_string(room) +
                               " is not in the catalogue");
        return nullptr;
    }
    // Room 3 is the entry at index 2.
    return &entries[static_cast<size_t>(room - 1)];
}

// Room 3 gives "Decoration_3_ScreenShot.jpg" in the persistent data folder. Code that saves the
// photo has to use the same name, or the screen falls back to the finished picture.
std::string RoomPhotoPath(int room) {
    return (platform::files::persistentDataPath() / ("Decoration_" + std::to_string(room) + "_ScreenShot.jpg"))
        .string();
}

// --- AreaCompletedScreenPhotoUI ---

void AreaCompletedScreenPhotoUI::onCloned(const platform::CloneMap& map) {
    _conceptSprite = map.map(_conceptSprite);
    _roomTitle = map.map(_roomTitle);
}

void AreaCompletedScreenPhotoUI::start() {
    const AddressableConcept* entry =
        CurrentRoomEntry(_conceptDataModel, _conceptReferenceHolder, "AreaCompletedScreenPhotoUI");
    // Past this point the data model is known to be set, because CurrentRoomEntry gives no entry
    // without one; the photo path below relies on that.
    if (!entry) return;
    // A missing or unreadable photo is no error: the finished picture stands in.
    photo_ = ImageFileToSprite::LoadNewSprite(RoomPhotoPath(_conceptDataModel->CurrentConcept()), 100.0f,
                                              SpriteMeshType::Tight);
    if (_conceptSprite) {
        if (photo_)
            _conceptSprite->sprite = photo_->sprite;
        else
            ShowRoomPicture(_conceptSprite, entry->FullImage);
    }
    if (_roomTitle) _roomTitle->text = LocalizedRoomText(entry->ConceptName);
}

// --- DecorationMottoScreenUI ---

void DecorationMottoScreenUI::onCloned(const platform::CloneMap& map) { _descriptionText = map.map(_descriptionText); }

// Reading at enable instead of once at start lets a window that is shown again pick up the motto
// of a newer room.
void DecorationMottoScreenUI::onEnable() {
    const AddressableConcept* entry =
        CurrentRoomEntry(_conceptDataModel, _conceptReferenceHolder, "DecorationMottoScreenUI");
    if (entry && _descriptionText) _descriptionText->text = LocalizedRoomText(entry->ConceptMotto);
}

// --- DecorationNewRoomUnlockedScreenUI ---

void DecorationNewRoomUnlockedScreenUI::Construct(
    std::shared_ptr<ui::popups::PopupManager> popupManager, ConceptSlideListedItems* slideListedItems,
    std::shared_ptr<const ConceptDataModel> conceptDataModel,
    std::shared_ptr<const ConceptReferenceHolder> conceptReferenceHolder) {
    _popupManager = std::move(popupManager);
    // Held as a reference that does not own the object, so WaitAndClose can test after its wait
    // whether it is still there.
    _conceptSlideListedItems = slideListedItems;
    _conceptDataModel = std::move(conceptDataModel);
    _conceptReferenceHolder = std::move(conceptReferenceHolder);
}

void DecorationNewRoomUnlockedScreenUI::onCloned(const platform::CloneMap& map) { _roomTitle = map.map(_roomTitle); }

void DecorationNewRoomUnlockedScreenUI::onEnable() {
    platform::RoutineBehaviour::onEnable();
    const AddressableConcept* entry =
        CurrentRoomEntry(_conceptDataModel, _conceptReferenceHolder, "DecorationNewRoomUnlockedScreenUI");
    if (entry && _roomTitle) _roomTitle->text = LocalizedRoomText(entry->ConceptName);
    // Started even when no entry was found, so a screen without a room name still closes by
    // itself.
    StartCoroutine(WaitAndClose(this, waitAndCloseDuration));
}

// A static coroutine that takes a Ref instead of using this: the window can be destroyed during
// the wait, and the Ref is tested before anything of it is touched.
platform::Routine DecorationNewRoomUnlockedScreenUI::WaitAndClose(platform::Ref<DecorationNewRoomUnlockedScreenUI> self,
                                                                  float seconds) {
    const auto wait = utilities::common::WaitFor::Seconds(seconds);
    co_yield wait;
    if (!self) co_return;
    // The list slides back first and the close comes last, because closing can take this window
    // down; nothing of self is read after it.
    if (self->_conceptSlideListedItems) self->_conceptSlideListedItems->ToDefaultPosition(false);
    if (self->_popupManager) self->_popupManager->ClosePopup(PopupName);
}

// --- NewStoriesComingSoonPopupUI ---

void NewStoriesComingSoonPopupUI::onCloned(const platform::CloneMap& map) { _conceptImage = map.map(_conceptImage); }

void NewStoriesComingSoonPopupUI::start() {
    const AddressableConcept* entry =
        CurrentRoomEntry(_conceptDataModel, _conceptReferenceHolder, "NewStoriesComingSoonPopupUI");
    if (entry) ShowRoomPicture(_conceptImage, entry->FullImage);
}

// --- DecorationTutorialScreenUI ---

void DecorationTutorialScreenUI::Construct(ConceptLoader* conceptLoader,
                                           std::shared_ptr<ui::popups::PopupManager> popupManager) {
    _conceptLoader = conceptLoader;
    _popupManager = std::move(popupManager);
}

// Only the button reference needs mapping; the item name and the popup name are plain strings that
// mean the same in each copy.
void DecorationTutorialScreenUI::onCloned(const platform::CloneMap& map) {
    questSelectButton = map.map(questSelectButton);
}

void DecorationTutorialScreenUI::start() {
    if (!questSelectButton) return;
    // The listener captures a Ref, so a click that arrives after the screen is gone does nothing.
    platform::Ref<DecorationTutorialScreenUI> self = this;
    questSelectButton->onClick.AddListener([self] {
        if (self) self->OpenSelectVariation();
    });
}

// Without a loader or a loaded room the search is skipped and ends in the same warning as an
// unknown name; the popup is closed in either case.
void DecorationTutorialScreenUI::OpenSelectVariation() {
    ConceptController* room = _conceptLoader ? _conceptLoader->GetConceptController() : nullptr;
    QuestVariationsController* named = nullptr;
    if (room)
        for (const auto& [index, item] : room->QuestObjects())
            if (item && item->GetQuest().Description == questName) {
                // If several items share the description, the first one in the room's own order
                // wins.
                named = item.get();
                break;
            }
    if (named)
        named->InspectQuest(1);
    else
        platform::Log::warning("DecorationTutorialScreenUI | no item named " + questName + " in the loaded room");
    // An empty name means there is nothing to close. This stays the last step, since the popup
    // closed is usually the one holding this component.
    if (_popupManager && !willCloseScreen.empty()) _popupManager->ClosePopup(willCloseScreen);
}

}  // namespace ombrix::decoration
