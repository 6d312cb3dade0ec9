#pragma once
// The item bar of the decoration view and of the room preview, and their variation strips.
//
// The bar opens when an item is opened for its choice, in this order:
//   1. the tutorial arrow shows in room 1 while fewer than two items are placed; the abort
//      button and the close group show once the "Decoration" tutorial has been shown;
//   2. the bar shows;
//   3. the star cost shows with the item's price, unless the item is placed or costs nothing;
//   4. stars covering the price (or a placed item) show the blue confirm button; otherwise the
//      red play-a-level button stands in its place.
// The strip, each time it is enabled, gives its images the inspected item's variation pictures
// and puts the highlight on the shown variation (hidden while none is shown). An image past the
// item's own pictures is hidden, so that no button offers a variation the item lacks. The
// preview's strip only moves its highlight, never shows or hides it.
#include <memory>
#include <vector>

#include "decoration/placement/ComponentSubscriptions.h"
#include "platform/render/Graphic.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
class UIText;
}  // namespace platform

namespace ombrix::data {
class PlayerData;
}  // namespace ombrix::data

namespace ombrix::gameplay::integration {
class TutorialDataModel;
}  // namespace ombrix::gameplay::integration

namespace ombrix::decoration {

class ConceptController;
class IRoomOnScreen;

class DecorationBarUIController final : public platform::Cloneable<DecorationBarUIController> {
public:
    static constexpr int TutorialRoom = 1;
    static constexpr int TutorialArrowBelowPlaced = 2;

    void Construct(platform::SignalBus* signalBus, const IRoomOnScreen* conceptLoader,
                   std::shared_ptr<data::PlayerData> playerData,
                   std::shared_ptr<const gameplay::integration::TutorialDataModel> tutorialDataModel);
    void OpenBarObjectForInspect();
    void CheckAndOpenCloseTutorialElements();

    // Set by the scene.
    platform::Ref<platform::GameObject> _barGroup;
    platform::Ref<platform::GameObject> _barMetaCurrency;
    platform::Ref<platform::GameObject> _tutorialArrowObject;
    platform::Ref<platform::GameObject> _closeButtonGroup;
    platform::Ref<platform::GameObject> _abortButton;
    platform::Ref<platform::GameObject> _variationSelectButton;
    platform::Ref<platform::GameObject> _levelPlayButton;
    platform::Ref<platform::UIText> _currentQuestRequiredMetaCurrencyText;
    // The quest's hint bubble: shown each time the bar opens on an item not placed yet; it fades
    // in, stays and fades out by itself (ConceptQuestPopoverFadeAnimation).
    platform::Ref<platform::GameObject> _questPopover;
    std::shared_ptr<platform::Material> _blueRequiredMetaCurrencyTextMaterial;
    std::shared_ptr<platform::Material> _redRequiredMetaCurrencyTextMaterial;

protected:
    void onDestroy() override { _subscriptions.Clear(); }

private:
    const IRoomOnScreen* _conceptLoader = nullptr;
    std::shared_ptr<data::PlayerData> _playerData;
    std::shared_ptr<const gameplay::integration::TutorialDataModel> _tutorialDataModel;
    ComponentSubscriptions _subscriptions;
};

// What the two strips share: the images and the highlight.
class VariationStrip : public platform::Component {
public:
    VariationStrip() = default;
    VariationStrip(const VariationStrip& other)
        : platform::Component(other),
          selectBackgroundObject(other.selectBackgroundObject),
          variationImages(other.variationImages) {}

    void SetSprites();
    void OnSelectedVariationChange();

    // Set by the scene.
    platform::Ref<platform::GameObject> selectBackgroundObject;
    std::vector<platform::Ref<platform::Image>> variationImages;

protected:
    void onEnable() override;
    virtual ConceptController* Room() const = 0;
    // The preview's strip never shows or hides its highlight.
    virtual bool ShowsHighlight() const = 0;
};

class DecorationBarUI final : public platform::Cloneable<DecorationBarUI, VariationStrip> {
public:
    void Construct(const IRoomOnScreen* conceptLoader) { _conceptLoader = conceptLoader; }

protected:
    ConceptController* Room() const override;
    bool ShowsHighlight() const override { return true; }

private:
    const IRoomOnScreen* _conceptLoader = nullptr;
};

class DecorationPreviewBarUI final : public platform::Cloneable<DecorationPreviewBarUI, VariationStrip> {
public:
    void Construct(const IRoomOnScreen* conceptPreviewController) {
        _conceptPreviewController = conceptPreviewController;
    }

protected:
    ConceptController* Room() const override;
    bool ShowsHighlight() const override { return false; }

private:
    const IRoomOnScreen* _conceptPreviewController = nullptr;
};

// The preview's bar: opening an item shows it and hides the share and close buttons, which the
// choice's end shows again. It lives and dies with the preview scene.
class DecorationPreviewBarUIController final : public platform::Cloneable<DecorationPreviewBarUIController> {
public:
    void Construct(platform::SignalBus* signalBus);
    void OpenBarObjectForInspect();

    // Set by the scene.
    platform::Ref<platform::GameObject> _barGroup;
    platform::Ref<platform::GameObject> _shareButton;
    platform::Ref<platform::GameObject> _closeButton;

protected:
    void onDestroy() override { _subscriptions.Clear(); }

private:
    ComponentSubscriptions _subscriptions;
};

}  // namespace ombrix::decoration
