/*
 * Builds the two share popups as object trees in code, without a scene file. One function template
 * lays out the panel for either view type, fills in the view's references and services, and adds
 * the two buttons through a second template. The finished tree is handed to PopupFrom under the
 * same name that the opening button asks for and the close button closes. That name therefore has
 * to stay the same in all three places.
 */
#include "decoration/photos/SharePopups.h"

#include <string>
#include <type_traits>

#include "decoration/catalogue/ConceptAssets.h"
#include "decoration/photos/ShareViews.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/RectTransform.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::decoration {

namespace {

// Colours shared by both views, as red, green, blue and alpha fractions; all are opaque.
constexpr platform::Color kSharePanel{0.95f, 0.92f, 0.86f, 1.0f};
constexpr platform::Color kShareInk{0.15f, 0.12f, 0.1f, 1.0f};
constexpr platform::Color kShareButton{0.2f, 0.55f, 0.35f, 1.0f};
constexpr platform::Color kShareClose{0.6f, 0.25f, 0.25f, 1.0f};

// Makes one button with its label and listener. The listener is returned by its own type so the
// caller can still set the field that only this type has, eventType or popupName.
template <class Listener>
Listener& ShareButtonPart(platform::GameObject& parent, const std::string& name, platform::Vector2 at,
                          platform::Color colour, const std::string& label, const ShareButtonServices& services) {
    platform::GameObject& object = ui::ScreenPart(parent, name, at, {220.0f, 64.0f});
    object.addComponent<platform::Image>().setColor(colour);
    object.addComponent<platform::Button>();
    ui::ScreenLabel(ui::ScreenPart(object, "Label", {0.0f, 0.0f}, {200.0f, 50.0f}), label, 28.0f,
                    platform::Color::white());
    auto& listener = object.addComponent<Listener>();
    listener.Construct(services);
    return listener;
}

// The panel of a share view: its text on top, the picture, then share and close.
template <class View>
std::shared_ptr<ui::popups::Popup> SharePopup(const char* name, const char* kind, const ShareButtonServices& services,
                                              std::shared_ptr<const ConceptReferenceHolder> holder) {
    // The tree is built detached, outside any scene, and its ownership moves to the popup at the
    // end.
    auto content = platform::GameObject::createDetached(name);
    content->addComponent<platform::RectTransform>().sizeDelta = {600.0f, 760.0f};
    content->addComponent<platform::Image>().setColor(kSharePanel);
    auto& text =
        ui::ScreenLabel(ui::ScreenPart(*content, "Text", {0.0f, 320.0f}, {560.0f, 60.0f}), "", 32.0f, kShareInk);
    // Heights leave gaps between the parts: text and picture centres are 300 apart and take 30 +
    // 250, leaving 20; picture and buttons are 330 apart and take 250 + 32, leaving 48.
    auto& picture =
        ui::ScreenPart(*content, "Picture", {0.0f, 20.0f}, {500.0f, 500.0f}).addComponent<platform::Image>();
    auto& view = content->addComponent<View>();
    view._image = &picture;
    // The branch is chosen at compile time and the other one is dropped, so a view type needs only
    // the text field named in its own branch.
    if constexpr (std::is_same_v<View, ShareDecorationMotto>)
        view._descriptionText = &text;
    else
        view._roomTitle = &text;
    view.Construct(services.conceptDataModel, std::move(holder));
    // The two buttons are 250 apart and 220 wide, which leaves 30 between them.
    ShareButtonPart<ShareActionButtonListener>(*content, "ShareButton", {-125.0f, -310.0f}, kShareButton, "Share",
                                               services)
        .eventType = kind;
    // The close button gets the popup's own name, because the manager closes by name.
    ShareButtonPart<ShareViewCloseButtonListener>(*content, "CloseButton", {125.0f, -310.0f}, kShareClose, "Close",
                                                  services)
        .popupName = name;
    return ui::popups::PopupFrom(name, std::move(content));
}

}  // namespace

void ShareViewCloseButtonListener::OnClickListener() {
    if (_services.popupManager) _services.popupManager->ClosePopup(popupName);
}

// The name comes from the button that opens this view, so opening and building cannot drift apart;
// "Room" becomes the kind sent with the share click.
std::shared_ptr<ui::popups::Popup> MakeShareRoomPopup(const ShareButtonServices& services,
                                                      std::shared_ptr<const ConceptReferenceHolder> holder) {
    return SharePopup<ShareDecorationRoom>(ShareRoomButtonListener::PopupName, "Room", services, std::move(holder));
}

std::shared_ptr<ui::popups::Popup> MakeShareMottoPopup(const ShareButtonServices& services,
                                                       std::shared_ptr<const ConceptReferenceHolder> holder) {
    return SharePopup<ShareDecorationMotto>(ShareMottoButtonListener::PopupName, "Quote", services, std::move(holder));
}

}  // namespace ombrix::decoration
