#pragma once
// The screens a finished room shows, each reading the current room's catalogue entry when it
// starts or is enabled (and not following later changes):
//   AreaCompletedScreenPhotoUI        the room's photo file when it is on the device, else the
//                                     room's finished picture, under the room's localized name;
//   DecorationMottoScreenUI           the room's localized motto, at every enable;
//   DecorationNewRoomUnlockedScreenUI the room's localized name at every enable, then after
//                                     `waitAndCloseDuration` the meta UI slides back and
//                                     "Screen_DecorationNewRoomUnlocked" closes;
//   NewStoriesComingSoonPopupUI       the current room's finished picture;
//   DecorationTutorialScreenUI        its button opens the first item named `questName` on
//                                     variation 1, then closes `willCloseScreen` (also when no
//                                     item has that name).
// A room number outside the catalogue leaves the screen as built, with one log line.
#include <memory>
#include <string>

#include "decoration/catalogue/ConceptAssets.h"
#include "decoration/preview/ImageFileToSprite.h"
#include "decoration/progress/ConceptDataModel.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"
#include "platform/scene/RoutineBehaviour.h"
#include "ui/popups/PopupManager.h"

namespace platform {
class Button;
class Image;
class UIText;
}  // namespace platform

namespace ombrix::decoration {

class ConceptLoader;
class ConceptSlideListedItems;

// The catalogue entry of the current room, or none (logged with the asking screen's name).
const AddressableConcept* CurrentRoomEntry(const std::shared_ptr<const ConceptDataModel>& conceptDataModel,
                                           const std::shared_ptr<const ConceptReferenceHolder>& conceptReferenceHolder,
                                           const char* screenName);

// The room photo file of room n in the persistent data folder.
std::string RoomPhotoPath(int room);

class AreaCompletedScreenPhotoUI final : public platform::Cloneable<AreaCompletedScreenPhotoUI> {
public:
    void Construct(std::shared_ptr<const ConceptDataModel> conceptDataModel,
                   std::shared_ptr<const ConceptReferenceHolder> conceptReferenceHolder) {
        _conceptDataModel = std::move(conceptDataModel);
        _conceptReferenceHolder = std::move(conceptReferenceHolder);
    }
    void onCloned(const platform::CloneMap& map) override;

    platform::Ref<platform::Image> _conceptSprite;
    platform::Ref<platform::UIText> _roomTitle;

    // The photo shown, while it is shown; none when the finished picture stands in.
    const std::shared_ptr<FileSprite>& photo() const { return photo_; }

protected:
    void start() override;

private:
    std::shared_ptr<const ConceptDataModel> _conceptDataModel;
    std::shared_ptr<const ConceptReferenceHolder> _conceptReferenceHolder;
    std::shared_ptr<FileSprite> photo_;
};

class DecorationMottoScreenUI final : public platform::Cloneable<DecorationMottoScreenUI> {
public:
    void Construct(std::shared_ptr<const ConceptDataModel> conceptDataModel,
                   std::shared_ptr<const ConceptReferenceHolder> decorationReferenceHolder) {
        _conceptDataModel = std::move(conceptDataModel);
        _conceptReferenceHolder = std::move(decorationReferenceHolder);
    }
    void onCloned(const platform::CloneMap& map) override;

    platform::Ref<platform::UIText> _descriptionText;

protected:
    void onEnable() override;

private:
    std::shared_ptr<const ConceptDataModel> _conceptDataModel;
    std::shared_ptr<const ConceptReferenceHolder> _conceptReferenceHolder;
};

class DecorationNewRoomUnlockedScreenUI final
    : public platform::Cloneable<DecorationNewRoomUnlockedScreenUI, platform::RoutineBehaviour> {
public:
    static constexpr const char* PopupName = "Screen_DecorationNewRoomUnlocked";

    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager, ConceptSlideListedItems* slideListedItems,
                   std::shared_ptr<const ConceptDataModel> conceptDataModel,
                   std::shared_ptr<const ConceptReferenceHolder> conceptReferenceHolder);
    void onCloned(const platform::CloneMap& map) override;

    platform::Ref<platform::UIText> _roomTitle;
    float waitAndCloseDuration = 2.0f;

protected:
    void onEnable() override;

private:
    static platform::Routine WaitAndClose(platform::Ref<DecorationNewRoomUnlockedScreenUI> self, float seconds);

    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    platform::Ref<ConceptSlideListedItems> _conceptSlideListedItems;
    std::shared_ptr<const ConceptDataModel> _conceptDataModel;
    std::shared_ptr<const ConceptReferenceHolder> _conceptReferenceHolder;
};

class NewStoriesComingSoonPopupUI final : public platform::Cloneable<NewStoriesComingSoonPopupUI> {
public:
    static constexpr const char* PopupName = "Popup_NewStoriesComingSoon";

    void Construct(std::shared_ptr<const ConceptDataModel> conceptDataModel,
                   std::shared_ptr<const ConceptReferenceHolder> conceptReferenceHolder) {
        _conceptDataModel = std::move(conceptDataModel);
        _conceptReferenceHolder = std::move(conceptReferenceHolder);
    }
    void onCloned(const platform::CloneMap& map) override;

    platform::Ref<platform::Image> _conceptImage;

protected:
    void start() override;

private:
    std::shared_ptr<const ConceptDataModel> _conceptDataModel;
    std::shared_ptr<const ConceptReferenceHolder> _conceptReferenceHolder;
};

class DecorationTutorialScreenUI final : public platform::Cloneable<DecorationTutorialScreenUI> {
public:
    void Construct(ConceptLoader* conceptLoader, std::shared_ptr<ui::popups::PopupManager> popupManager);
    void onCloned(const platform::CloneMap& map) override;

    void OpenSelectVariation();

    std::string questName;
    platform::Ref<platform::Button> questSelectButton;
    // The popup closed after the click. By name: the screen is usually that popup itself, whose
    // template would otherwise hold its own asset.
    std::string willCloseScreen;

protected:
    void start() override;

private:
    platform::Ref<ConceptLoader> _conceptLoader;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
};

}  // namespace ombrix::decoration
