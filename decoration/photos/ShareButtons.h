#pragma once
// The share buttons. Positions sent are catalogue positions (room number - 1); the back-room
// buttons send an empty kind.
//   ShareRoomButtonListener              animator off, "Screen_Share_DecorationRoom" with the shared
//                                        background, OnShareButtonOpen (current room, "Room")
//   ShareMottoButtonListener             "Screen_Share_DecorationMotto" likewise, (current, "Quote")
//   ShareActionButtonListener            OnShareButton, then OnShareButtonClick (current, its kind);
//                                        its photo preview is made once when it wakes, at (0, 200, 0),
//                                        and destroyed when it is disabled
//   ShareBackRoomOpenButtonListener      the previewed room's photo first, then its panel shown and
//                                        OnShareButtonOpen (previewed room)
//   ShareBackRoomActionButtonListener    OnShareButton, then OnShareButtonClick (previewed room);
//                                        no click sound
//   ShareBackRoomCloseButtonListener     hides the panel
//   AreaCompletedPhotoShareButtonListener OnShareButton only: no event; no click sound
#include <memory>
#include <string>

#include "platform/di/SignalBus.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "ui/buttons/AbstractButtonListener.h"

namespace platform {
class Animator;
class Button;
}  // namespace platform
namespace ombrix::ui::popups {
class PopupManager;
}
namespace ombrix::map {
class IConceptDataModel;
}

namespace ombrix::decoration {

class CameraToTexture;
class ConceptPreviewController;

struct ShareButtonServices {
    std::shared_ptr<ui::popups::PopupManager> popupManager;
    platform::SignalBus* signalBus = nullptr;
    std::shared_ptr<map::IConceptDataModel> conceptDataModel;
};

class ShareButtonBase : public ui::AbstractButtonListener {
public:
    void Construct(ShareButtonServices services) { _services = std::move(services); }

protected:
    int CurrentIndex() const;
    void FireOpen(int currentIndex, const std::string& type) const;
    void FireShare(int currentIndex, const std::string& type) const;
    ShareButtonServices _services;
};

class ShareRoomButtonListener final : public platform::Cloneable<ShareRoomButtonListener, ShareButtonBase> {
public:
    static constexpr const char* PopupName = "Screen_Share_DecorationRoom";
    void OnClickListener() override;
    // Scene reference.
    platform::Ref<platform::Animator> _animator;

protected:
    // A popup's window made from its template switches off its own animator.
    void onCloned(const platform::CloneMap& map) override;
};

class ShareMottoButtonListener final : public platform::Cloneable<ShareMottoButtonListener, ShareButtonBase> {
public:
    static constexpr const char* PopupName = "Screen_Share_DecorationMotto";
    void OnClickListener() override;
};

class ShareActionButtonListener final : public platform::Cloneable<ShareActionButtonListener, ShareButtonBase> {
public:
    ShareActionButtonListener() = default;
    ShareActionButtonListener(const ShareActionButtonListener& other)
        : platform::Cloneable<ShareActionButtonListener, ShareButtonBase>(other),
          instantiate(other.instantiate),
          eventType(other.eventType) {}

    void OnClickListener() override;
    platform::GameObject* photoPreview() const { return _photoPreview.get(); }

    // Scene data: the preview's template and the view's kind.
    const platform::GameObject* instantiate = nullptr;
    std::string eventType;

protected:
    void awake() override;
    void onDisable() override;

private:
    platform::Ref<platform::GameObject> _photoPreview;
};

class ShareBackRoomOpenButtonListener final
    : public platform::Cloneable<ShareBackRoomOpenButtonListener, ShareButtonBase> {
public:
    void OnClickListener() override;
    void SetImage();

    // Scene reference: the back-room share panel.
    platform::Ref<platform::GameObject> _gameObject;

protected:
    void awake() override;

private:
    platform::Ref<ConceptPreviewController> _preview;
};

class ShareBackRoomCloseButtonListener final
    : public platform::Cloneable<ShareBackRoomCloseButtonListener, ui::AbstractButtonListener> {
public:
    void OnClickListener() override;
    platform::Ref<platform::GameObject> _gameObject;
};

// The two share buttons that wire their own button and play no click sound.
class ShareBackRoomActionButtonListener final : public platform::Cloneable<ShareBackRoomActionButtonListener> {
public:
    ShareBackRoomActionButtonListener() = default;
    ShareBackRoomActionButtonListener(const ShareBackRoomActionButtonListener& other)
        : platform::Cloneable<ShareBackRoomActionButtonListener>(), instantiate(other.instantiate) {}

    void Construct(platform::SignalBus* signalBus) { _signalBus = signalBus; }
    void OnClickListener();

    const platform::GameObject* instantiate = nullptr;
    platform::Ref<platform::Button> _button;

protected:
    void awake() override;

private:
    platform::SignalBus* _signalBus = nullptr;
    platform::Ref<ConceptPreviewController> _preview;
};

class AreaCompletedPhotoShareButtonListener final : public platform::Cloneable<AreaCompletedPhotoShareButtonListener> {
public:
    AreaCompletedPhotoShareButtonListener() = default;
    AreaCompletedPhotoShareButtonListener(const AreaCompletedPhotoShareButtonListener& other)
        : platform::Cloneable<AreaCompletedPhotoShareButtonListener>(), instantiate(other.instantiate) {}

    void Construct(platform::SignalBus* signalBus) { _signalBus = signalBus; }
    void OnClickListener();

    const platform::GameObject* instantiate = nullptr;
    platform::Ref<platform::Button> _button;

protected:
    void awake() override;

private:
    platform::SignalBus* _signalBus = nullptr;
};

}  // namespace ombrix::decoration
