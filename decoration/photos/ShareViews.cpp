/*
 * Fills the share views with a room's title or motto and its picture. ShareImageRule holds the
 * common rule: a photo file of the room comes first, the catalogue's full image second. The
 * current-room views take their room from the concept model, and the back-room ones from a preview
 * controller found in the scene. Room 0 means that no room is known; it has no catalogue entry, so
 * its texts come out empty.
 */
#include "decoration/photos/ShareViews.h"

#include <filesystem>

#include "decoration/catalogue/ConceptAssets.h"
#include "decoration/photos/RoomPhoto.h"
#include "decoration/preview/ConceptPreviewController.h"
#include "decoration/preview/ImageFileToSprite.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "map/ports/IConceptDataModel.h"
#include "map/sequence/ConceptCompleteSteps.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace ombrix::decoration {

namespace {

// Rooms count from 1 and entries from 0: with 10 entries, room 1 gives entry 0, room 10 gives
// entry 9, and 0 or 11 give null. The pointer leads into the holder's own list and must not be
// kept beyond it.
const AddressableConcept* ShareRoomEntry(int room, const ConceptReferenceHolder* holder) {
    if (!holder || room < 1 || static_cast<size_t>(room) > holder->Entries().size()) return nullptr;
    return &holder->Entries()[static_cast<size_t>(room - 1)];
}

}  // namespace

// Chooses the picture and keeps a loaded photo alive through held, which belongs to the caller and
// has to last as long as the image shows it.
void ShareImageRule::Apply(platform::Image* image, int room, const ConceptReferenceHolder* holder,
                           std::shared_ptr<FileSprite>& held) {
    if (!image) return;
    const auto file = RoomPhoto::PhotoPath(map::sequence::ConceptScreenshotController::ScreenshotName(room));
    std::error_code missing;
    // With the error code passed in, a path that cannot be checked counts as absent instead of
    // throwing.
    if (std::filesystem::exists(file, missing)) {
        // A file that exists but cannot be loaded falls through to the catalogue image.
        if (auto photo = ImageFileToSprite::LoadNewSprite(file.string(), 100.0f, SpriteMeshType::Tight)) {
            held = std::move(photo);
            image->sprite = held->sprite;
            return;
        }
    }
    held.reset();
    // Without an entry the image's sprite is not touched.
    if (const auto* entry = ShareRoomEntry(room, holder)) image->sprite = platform::Sprite{entry->FullImage};
}

std::string ShareImageRule::RoomTitle(int room, const ConceptReferenceHolder* holder) {
    const auto* entry = ShareRoomEntry(room, holder);
    return entry ? localization::GetTranslationFromLocalizedTexts::GetLocalizedText(entry->ConceptName) : "";
}

std::string ShareImageRule::RoomMotto(int room, const ConceptReferenceHolder* holder) {
    const auto* entry = ShareRoomEntry(room, holder);
    return entry ? localization::GetTranslationFromLocalizedTexts::GetLocalizedText(entry->ConceptMotto) : "";
}

// Goes through the scene's roots in order and returns the first controller found, so with several
// the earliest root wins. The result is null when the component is in no scene.
ConceptPreviewController* ShareImageRule::FindPreview(const platform::Component& from) {
    const platform::Scene* scene = from.gameObject().scene();
    if (!scene) return nullptr;
    for (size_t i = 0; i < scene->rootCount(); ++i)
        if (auto* preview = scene->root(i).getComponentInChildren<ConceptPreviewController>(true)) return preview;
    return nullptr;
}

// The copied references still name the template's parts; without this mapping a popup's window
// would write its title and picture into the template.
void ShareViewBase::onCloned(const platform::CloneMap& map) {
    _roomTitle = map.map(_roomTitle);
    _image = map.map(_image);
}

void ShareDecorationMotto::onCloned(const platform::CloneMap& map) {
    // The base maps the title and the image, so leaving out this call would lose both.
    ShareViewBase::onCloned(map);
    _descriptionText = map.map(_descriptionText);
}

int ShareViewBase::Room() const { return _conceptDataModel ? _conceptDataModel->CurrentConcept() : 0; }

void ShareViewBase::SetImage() { ShareImageRule::Apply(_image.get(), Room(), _conceptReferenceHolder.get(), _photo); }

void ShareDecorationRoom::start() {
    if (_roomTitle) _roomTitle->text = ShareImageRule::RoomTitle(Room(), _conceptReferenceHolder.get());
    SetImage();
}

void ShareDecorationMotto::SetDecorationMottoText() {
    if (_descriptionText) _descriptionText->text = ShareImageRule::RoomMotto(Room(), _conceptReferenceHolder.get());
}

void ShareDecorationMotto::start() {
    SetDecorationMottoText();
    SetImage();
}

// The preview is looked up in awake because start already needs it, through Room, for the title.
void ShareDecorationBackRoom::awake() { _preview = ShareImageRule::FindPreview(*this); }

void ShareDecorationBackRoom::start() {
    if (_roomTitle) _roomTitle->text = ShareImageRule::RoomTitle(Room(), _conceptReferenceHolder.get());
    SetImage();
}

int ShareDecorationBackRoom::Room() const { return _preview ? _preview->GetCurrentConceptIndex() : 0; }

void ShareDecorationBackRoomPopup::onEnable() {
    // The search is repeated on enabling only while no preview is held. The picture is applied at
    // every enabling, so a photo written since the last showing is picked up.
    if (!_preview) _preview = ShareImageRule::FindPreview(*this);
    SetImage();
}

}  // namespace ombrix::decoration
