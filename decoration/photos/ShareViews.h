#pragma once
// The share views: a room's title or motto beside its picture. The picture is the room's photo
// "Decoration_<n>_ScreenShot.jpg" of the persistent data folder when it exists (a sprite at 100
// pixels per unit, tight mesh), else the room's shipped FullImage.
//   ShareDecorationRoom           the current room's localized name
//   ShareDecorationMotto          the current room's localized motto
//   ShareDecorationBackRoom       the previewed room's localized name
//   ShareDecorationBackRoomPopup  the same, its picture set again each time it is enabled
// Each sets its texts when it starts.
#include <memory>
#include <string>

#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Image;
class UIText;
}  // namespace platform
namespace ombrix::map {
class IConceptDataModel;
}

namespace ombrix::decoration {

class ConceptPreviewController;
class ConceptReferenceHolder;
struct FileSprite;

// The room's picture on the image; the loaded photo stays with `held`.
class ShareImageRule {
public:
    static void Apply(platform::Image* image, int room, const ConceptReferenceHolder* holder,
                      std::shared_ptr<FileSprite>& held);
    static std::string RoomTitle(int room, const ConceptReferenceHolder* holder);
    static std::string RoomMotto(int room, const ConceptReferenceHolder* holder);
    // The scene's preview controller, or none.
    static ConceptPreviewController* FindPreview(const platform::Component& from);
};

class ShareViewBase : public platform::Component {
public:
    ShareViewBase() = default;
    // A copy (a popup's window made from its template) keeps the services and its own parts.
    ShareViewBase(const ShareViewBase& other)
        : platform::Component(other),
          _roomTitle(other._roomTitle),
          _image(other._image),
          _conceptDataModel(other._conceptDataModel),
          _conceptReferenceHolder(other._conceptReferenceHolder) {}

    void Construct(std::shared_ptr<map::IConceptDataModel> conceptDataModel,
                   std::shared_ptr<const ConceptReferenceHolder> conceptReferenceHolder) {
        _conceptDataModel = std::move(conceptDataModel);
        _conceptReferenceHolder = std::move(conceptReferenceHolder);
    }
    void SetImage();

    // Scene references.
    platform::Ref<platform::UIText> _roomTitle;
    platform::Ref<platform::Image> _image;

protected:
    void onCloned(const platform::CloneMap& map) override;
    virtual int Room() const;
    std::shared_ptr<map::IConceptDataModel> _conceptDataModel;
    std::shared_ptr<const ConceptReferenceHolder> _conceptReferenceHolder;
    std::shared_ptr<FileSprite> _photo;
};

class ShareDecorationRoom final : public platform::Cloneable<ShareDecorationRoom, ShareViewBase> {
protected:
    void start() override;
};

class ShareDecorationMotto final : public platform::Cloneable<ShareDecorationMotto, ShareViewBase> {
public:
    void SetDecorationMottoText();

    // Scene reference.
    platform::Ref<platform::UIText> _descriptionText;

protected:
    void onCloned(const platform::CloneMap& map) override;
    void start() override;
};

class ShareDecorationBackRoom : public platform::Cloneable<ShareDecorationBackRoom, ShareViewBase> {
protected:
    void awake() override;
    void start() override;
    int Room() const override;
    platform::Ref<ConceptPreviewController> _preview;
};

class ShareDecorationBackRoomPopup final
    : public platform::Cloneable<ShareDecorationBackRoomPopup, ShareDecorationBackRoom> {
protected:
    void onEnable() override;
};

}  // namespace ombrix::decoration
