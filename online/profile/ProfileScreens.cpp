/*
 * Builds the profile popups as detached object trees and adds them to a popup catalogue. Small
 * helpers make the shared parts (panel, label, button, name field, wait sign, avatar grid); one
 * function per popup places them and then gives the popup's component references to them.
 * Positions are anchor fractions of the parent, so a layout scales with its panel.
 * MakeProfilePopupServices has to run first, since AddProfilePopups hands its result to the
 * popups' components. The close buttons and the grids hold those services weakly and look up the
 * stack or the profile at the moment of use.
 */
#include "online/profile/ProfileScreens.h"

#include <string>

#include "foundation/localization/LocalizationEditorClasses.h"
#include "online/profile/AvatarSelectionController.h"
#include "online/profile/NakamaProfileController.h"
#include "online/profile/ProfilePopups.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/RectMask.h"
#include "platform/canvas/ScrollWidgets.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"
#include "ui/texts/FloatingText.h"

namespace ombrix::nakama {

namespace {

namespace nk = ombrix::nakama;
namespace palette = ombrix::ui::palette;
using ombrix::ui::AnchorScreenPart;
using ombrix::ui::PlaceScreenPart;
using ombrix::ui::ScreenLabel;
using Parts = ProfileScreenParts;
using platform::GameObject;

constexpr float ProfileTitleFont = 34.0f;
constexpr float ProfileTextFont = 28.0f;
// Goes to the field's characterLimit through ProfileInput, so both name popups share the one
// limit.
constexpr int ProfileNameLimit = 40;
constexpr platform::Color ProfileFrameColour{1.0f, 0.8f, 0.15f, 1.0f};
constexpr platform::Color ProfileCellColour{0.85f, 0.82f, 0.76f, 1.0f};
constexpr platform::Color ProfileFieldColour{1.0f, 1.0f, 1.0f, 1.0f};
constexpr platform::Color ProfileHintColour{0.55f, 0.55f, 0.6f, 1.0f};

std::string ProfileScreenText(const std::string& key) {
    return ombrix::localization::GetTranslationFromLocalizedTexts::GetLocalizedText(key);
}

// The panel spans 76% of its parent's width and 84% of its height, centred. It has no parent yet,
// so the returned pointer must be held while parts are added: the helpers return plain references
// into this tree.
std::shared_ptr<GameObject> ProfilePanel(const std::string& name) {
    std::shared_ptr<GameObject> panel = GameObject::createDetached("Content_" + name);
    AnchorScreenPart(*panel, {0.12f, 0.08f}, {0.88f, 0.92f});
    panel->addComponent<platform::Image>().setColor(palette::Panel);
    return panel;
}

platform::UIText& ProfileLabel(GameObject& parent, const std::string& name, const std::string& text,
                               platform::Vector2 min, platform::Vector2 max, float size = ProfileTextFont) {
    auto& part = ombrix::ui::AnchoredScreenPart(parent, name, min, max);
    return ScreenLabel(part, text, size, palette::Ink);
}

// The image and the button sit on one object, and the caption is a child that fills it. The
// returned button belongs to the parent's tree; callers add listeners to it or hand it to the
// popup's component.
platform::Button& ProfileButton(GameObject& parent, const std::string& name, const std::string& caption,
                                platform::Vector2 min, platform::Vector2 max, platform::Color colour = palette::Go) {
    auto& part = ombrix::ui::AnchoredScreenPart(parent, name, min, max);
    part.addComponent<platform::Image>().setColor(colour);
    auto& button = part.addComponent<platform::Button>();
    auto& label = ombrix::ui::AnchoredScreenPart(part, "Label", {0, 0}, {1, 1});
    ScreenLabel(label, caption, ProfileTextFont, palette::Label);
    return button;
}

// A close control that takes the popup off its stack, as the phone's back key would.
void ProfileCloseButton(GameObject& panel, const std::shared_ptr<nk::ProfilePopupServices>& services,
                        const char* popup) {
    auto& close = ProfileButton(panel, Parts::CloseButton, "X", {0.88f, 0.92f}, {0.98f, 0.99f}, palette::Muted);
    // The listener keeps only a weak hold on the services, and it captures the name as a bare
    // pointer, so the name must outlive the button. Callers pass names from
    // NakamaProfilePopupNames.
    const std::weak_ptr<nk::ProfilePopupServices> weak = services;
    close.onClick.AddListener([weak, popup] {
        const auto held = weak.lock();
        // Two things may be gone by the time of the click, the services and the stack they hold
        // weakly; in either case the click does nothing.
        if (const auto popups = held ? held->popups.lock() : nullptr) popups->ClosePopup(popup);
    });
}

// Both name popups use this field under the same part name. The typed text and the hint cover the
// same area, inset by 3% at each side, and both start empty.
platform::InputField& ProfileInput(GameObject& parent, platform::Vector2 min, platform::Vector2 max) {
    auto& field = ombrix::ui::AnchoredScreenPart(parent, Parts::NameInput, min, max);
    field.addComponent<platform::Image>().setColor(ProfileFieldColour);
    auto& input = field.addComponent<platform::InputField>();
    input.characterLimit = ProfileNameLimit;
    auto& typed = ombrix::ui::AnchoredScreenPart(field, "Text", {0.03f, 0}, {0.97f, 1});
    input.textComponent = &ScreenLabel(typed, "", ProfileTextFont, palette::Ink);
    auto& hint = ombrix::ui::AnchoredScreenPart(field, "Placeholder", {0.03f, 0}, {0.97f, 1});
    ScreenLabel(hint, "", ProfileTextFont, ProfileHintColour);
    // The field takes the hint as a whole object, while the typed text above is given as its label
    // component.
    input.placeholder = &hint;
    return input;
}

GameObject& ProfileLoadingIndicator(GameObject& parent, platform::Vector2 min, platform::Vector2 max) {
    auto& sign = ombrix::ui::AnchoredScreenPart(parent, Parts::Loading, min, max);
    sign.addComponent<platform::Image>().setColor(palette::Action);
    // The notch sits off centre at the top edge in another colour, which makes the turning of the
    // sign visible.
    auto& notch = ombrix::ui::AnchoredScreenPart(sign, "Notch", {0.4f, 0.6f}, {0.6f, 1.0f});
    notch.addComponent<platform::Image>().setColor(palette::Label);
    // Hidden from the start, because ProfileLoading shows the sign only after its half-second
    // delay.
    sign.setActive(false);
    return sign;
}

// One picture of a row: the frame behind it, the picture, and the tick in its corner.
nk::AvatarCellView& ProfileCell(GameObject& row, int place) {
    // The cast keeps the division in floats; whole numbers would give 0 for each place in the row.
    // With three to a row, place 1 runs from 0.333 to 0.667, and the 0.02 margins below make the
    // cell 0.353 to 0.647.
    const float left = static_cast<float>(place) / nk::AvatarSelectionController::avatarsPerRow;
    const float right = left + 1.0f / nk::AvatarSelectionController::avatarsPerRow;
    auto& cell = ombrix::ui::AnchoredScreenPart(row, Parts::Cell, {left + 0.02f, 0.04f}, {right - 0.02f, 0.96f});
    cell.addComponent<platform::Image>().setColor(ProfileCellColour);
    cell.addComponent<platform::Button>();
    // The frame fills the cell and is made before the picture, which is inset by 8% on each side,
    // so a shown frame appears as a border around it. It stays inactive until the cell is
    // selected.
    auto& frame = ombrix::ui::AnchoredScreenPart(cell, Parts::CellFrame, {0, 0}, {1, 1});
    frame.addComponent<platform::Image>().setColor(ProfileFrameColour);
    frame.setActive(false);
    auto& picture = ombrix::ui::AnchoredScreenPart(cell, "Picture", {0.08f, 0.08f}, {0.92f, 0.92f});
    auto& image = picture.addComponent<platform::Image>();
    // The picture covers most of the cell, so it must let pointer hits through to the cell, which
    // carries the button.
    image.raycastTarget = false;
    auto& indicator = ombrix::ui::AnchoredScreenPart(cell, Parts::CellIndicator, {0.72f, 0.72f}, {0.98f, 0.98f});
    indicator.addComponent<platform::Image>().setColor(palette::Go);
    indicator.setActive(false);
    auto& view = cell.addComponent<nk::AvatarCellView>();
    view.avatarImage = &image;
    view.selectionFrame = &frame;
    view.selectionIndicator = &indicator;
    return view;
}

// The grid: a masked, scrolling list of rows of three, and its row template kept inactive beside it.
nk::AvatarSelectionController& ProfileGrid(GameObject& panel, const std::shared_ptr<nk::ProfilePopupServices>& services,
                                           platform::Vector2 min, platform::Vector2 max) {
    auto& grid = ombrix::ui::AnchoredScreenPart(panel, Parts::Grid, min, max);
    auto& viewport = ombrix::ui::AnchoredScreenPart(grid, "Viewport", {0, 0}, {1, 1});
    viewport.addComponent<platform::RectMask>();
    auto& content = viewport.createChild("Content");
    // Stretched along the viewport's top edge with a top-left pivot, the content starts with no
    // height and grows downwards as height is added, so the first row stays at the top.
    auto& contentRect = PlaceScreenPart(content, {0.0f, 0.0f}, {0.0f, 0.0f});
    contentRect.anchorMin = {0.0f, 1.0f};
    contentRect.anchorMax = {1.0f, 1.0f};
    contentRect.pivot = {0.0f, 1.0f};
    // The scroll area and the recycling list share the grid object. The list reaches the content
    // through the scroll area, so content and viewport are set on that one.
    auto& scroll = grid.addComponent<platform::ScrollRect>();
    scroll.content = &contentRect;
    scroll.viewport = viewport.getComponent<platform::RectTransform>();
    auto& list = grid.addComponent<platform::RecyclingScroller>();
    list.scrollRect = &scroll;

    // Both vertical anchors are 1, so the template spans the grid's width but gets no height from
    // its anchors. It is a child of the grid and not of the content, which keeps it out of the
    // scrolled rows.
    auto& rowObject = ombrix::ui::AnchoredScreenPart(grid, "AvatarRow", {0, 1}, {1, 1});
    auto& row = rowObject.addComponent<nk::AvatarRowCellView>();
    row.cellIdentifier = "AvatarRow";
    // Cells are added from left to right, so a cell's index in avatarCellViews is also its place
    // in the row.
    for (int place = 0; place < nk::AvatarSelectionController::avatarsPerRow; ++place)
        row.avatarCellViews.emplace_back(&ProfileCell(rowObject, place));
    rowObject.setActive(false);

    auto& controller = grid.addComponent<nk::AvatarSelectionController>();
    controller._enhancedScroller = &list;
    controller._avatarRowCellPrefab = &row;
    const std::weak_ptr<nk::ProfilePopupServices> weak = services;
    // The profile service is asked for at each call and not stored, so one that is bound after the
    // popups are built is still found.
    controller.Construct([weak]() -> std::shared_ptr<nk::NakamaProfileController> {
        const auto held = weak.lock();
        // Calling an empty std::function throws, so it is tested first. The controller gets null
        // when the services are gone, when no function was given or when the function itself finds
        // nothing.
        return held && held->profile ? held->profile() : nullptr;
    });
    return controller;
}

std::shared_ptr<ombrix::ui::popups::Popup> ProfilePopup(const std::shared_ptr<nk::ProfilePopupServices>& services) {
    // One name serves the panel, the close button and the finished popup. The close button and
    // PopupFrom must get the same one, or ClosePopup would be asked for a popup the stack knows
    // under another name.
    const char* name = nk::NakamaProfilePopupNames::ProfilePopup;
    const auto owned = ProfilePanel(name);
    auto& panel = *owned;
    auto& avatarPart = ombrix::ui::AnchoredScreenPart(panel, Parts::Avatar, {0.05f, 0.76f}, {0.25f, 0.96f});
    auto& avatar = avatarPart.addComponent<platform::Image>();
    auto& username = ProfileLabel(panel, Parts::Username, "", {0.28f, 0.84f}, {0.72f, 0.96f}, ProfileTitleFont);
    auto& edit = ProfileButton(panel, Parts::EditButton, "Edit", {0.28f, 0.76f}, {0.5f, 0.83f}, palette::Action);
    // Over the edit button once the free change is spent; the button still answers beneath it.
    auto& grey = ombrix::ui::AnchoredScreenPart(panel, Parts::GreyEditButton, {0.28f, 0.76f}, {0.5f, 0.83f});
    grey.addComponent<platform::Image>().setColor(palette::Muted);
    // Turned off so that the cover, which has exactly the edit button's rectangle, does not catch
    // the clicks meant for it.
    grey.getComponent<platform::Image>()->raycastTarget = false;
    grey.setActive(false);
    auto& grid = ProfileGrid(panel, services, {0.05f, 0.15f}, {0.95f, 0.73f});
    auto& save = ProfileButton(panel, Parts::SaveButton, "Save", {0.35f, 0.02f}, {0.65f, 0.12f});
    ProfileCloseButton(panel, services, name);
    auto& ui = panel.addComponent<nk::ProfilePopupUI>();
    // The component shares ownership of the services, so the weak holds in the grid and the close
    // button can be locked while it lives. No ownership ring forms, because the services hold the
    // stack weakly.
    ui.Construct(services);
    ui.usernameText = &username;
    ui.userAvatarImage = &avatar;
    ui.editProfileButton = &edit;
    ui.greyEditButton = &grey;
    ui.saveButton = &save;
    ui._avatarSelectionController = &grid;
    // Floating texts are anchored to the panel itself, here and in the other popups.
    ui._flyTextTransform = &panel.transform();
    return ombrix::ui::popups::PopupFrom(name, owned);
}

std::shared_ptr<ombrix::ui::popups::Popup> EditNamePopup(const std::shared_ptr<nk::ProfilePopupServices>& services) {
    const char* name = nk::NakamaProfilePopupNames::EditUsernamePopup;
    const auto owned = ProfilePanel(name);
    auto& panel = *owned;
    ProfileLabel(panel, "Title", "Change your name", {0.05f, 0.8f}, {0.95f, 0.95f}, ProfileTitleFont);
    // The text is looked up once, while the popup is being built, so it is in the language in
    // force then. The component gets the label as infoText and can replace the words.
    auto& info = ProfileLabel(panel, Parts::Info, ProfileScreenText("Description_Popup_NewName_2"), {0.05f, 0.62f},
                              {0.95f, 0.78f});
    auto& input = ProfileInput(panel, {0.1f, 0.45f}, {0.9f, 0.58f});
    auto& next = ProfileButton(panel, Parts::ContinueButton, "Continue", {0.3f, 0.2f}, {0.7f, 0.34f});
    // The sign has the button's height and its centre (0.5 across), so it takes the button's place
    // when ProfileLoading hides that one.
    auto& loading = ProfileLoadingIndicator(panel, {0.45f, 0.2f}, {0.55f, 0.34f});
    ProfileCloseButton(panel, services, name);
    auto& ui = panel.addComponent<nk::EditUsernamePopupUI>();
    ui.Construct(services);
    ui.nameInputField = &input;
    ui.infoText = &info;
    ui.continueButton = &next;
    ui.loadingIndicator = &loading;
    ui._flyTextTransform = &panel.transform();
    return ombrix::ui::popups::PopupFrom(name, owned);
}

// Built like the name editor but without an info label and without a close control, so Continue is
// the one button it offers. The component's references must all be set before the popup is shown.
std::shared_ptr<ombrix::ui::popups::Popup> SetNamePopup(const std::shared_ptr<nk::ProfilePopupServices>& services) {
    const char* name = nk::NakamaProfilePopupNames::SetUsernamePopup;
    const auto owned = ProfilePanel(name);
    auto& panel = *owned;
    ProfileLabel(panel, "Title", "Choose your name", {0.05f, 0.75f}, {0.95f, 0.95f}, ProfileTitleFont);
    auto& input = ProfileInput(panel, {0.1f, 0.5f}, {0.9f, 0.64f});
    auto& next = ProfileButton(panel, Parts::ContinueButton, "Continue", {0.3f, 0.22f}, {0.7f, 0.36f});
    auto& loading = ProfileLoadingIndicator(panel, {0.45f, 0.22f}, {0.55f, 0.36f});
    auto& ui = panel.addComponent<nk::SetUserNamePopupUI>();
    ui.Construct(services);
    ui.usernameInputField = &input;
    ui.continueButton = &next;
    ui.loadingIndicator = &loading;
    ui._flyTextTransform = &panel.transform();
    return ombrix::ui::popups::PopupFrom(name, owned);
}

std::shared_ptr<ombrix::ui::popups::Popup> SetPicturePopup(const std::shared_ptr<nk::ProfilePopupServices>& services) {
    const char* name = nk::NakamaProfilePopupNames::SetProfilePicturePopup;
    const auto owned = ProfilePanel(name);
    auto& panel = *owned;
    ProfileLabel(panel, "Title", "Choose your picture", {0.05f, 0.86f}, {0.95f, 0.97f}, ProfileTitleFont);
    auto& grid = ProfileGrid(panel, services, {0.05f, 0.16f}, {0.95f, 0.84f});
    auto& save = ProfileButton(panel, Parts::SaveButton, "Save", {0.35f, 0.02f}, {0.65f, 0.13f});
    // Placed to the right of Save, which ends at 0.65, so the sign and the button can be seen
    // together; in the name popups the sign lies over the button.
    auto& loading = ProfileLoadingIndicator(panel, {0.68f, 0.02f}, {0.76f, 0.13f});
    auto& ui = panel.addComponent<nk::SetProfilePicturePopupUI>();
    ui.Construct(services);
    ui.saveButton = &save;
    ui._avatarSelectionController = &grid;
    ui.loadingIndicator = &loading;
    ui._flyTextTransform = &panel.transform();
    return ombrix::ui::popups::PopupFrom(name, owned);
}

}  // namespace

std::shared_ptr<nk::ProfilePopupServices> MakeProfilePopupServices(
    const std::shared_ptr<ombrix::ui::popups::PopupManager>& popups, platform::DiContainer& instantiator,
    std::function<std::shared_ptr<nk::NakamaProfileController>()> profile) {
    auto services = std::make_shared<nk::ProfilePopupServices>();
    services->popups = popups;
    services->profile = std::move(profile);
    // Floating texts need a layer to live under. Without a stack or its parent object the services
    // come back with texts left null, while the stack reference and the profile function are
    // already set, so users of texts must allow for null.
    if (!popups || !popups->PopupParent()) return services;
    auto settings = std::make_shared<ombrix::ui::texts::FloatingTextSettings>();
    // This label is the pattern for the floating texts: an empty line of 520 by 60 units, detached
    // from the scene, whose words come later with each message.
    std::shared_ptr<GameObject> label = GameObject::createDetached("ProfileFlyText");
    PlaceScreenPart(*label, {0.0f, 0.0f}, {520.0f, 60.0f});
    ScreenLabel(*label, "", ProfileTextFont, palette::TitleInk);
    label->addComponent<ombrix::ui::texts::FloatingTextUI>();
    settings->text = label;
    // Equal to the label's height of 60 units.
    settings->moveDistance = 60.0f;
    services->texts =
        std::make_shared<ombrix::ui::texts::FloatingTextProvider>(settings, *popups->PopupParent(), instantiator);
    return services;
}

// Builds all four popups at once, each with its own tree, and all sharing the one services object.
void AddProfilePopups(ombrix::ui::popups::PopupCatalog& catalog,
                      const std::shared_ptr<nk::ProfilePopupServices>& services) {
    catalog.Add(ProfilePopup(services));
    catalog.Add(EditNamePopup(services));
    catalog.Add(SetNamePopup(services));
    catalog.Add(SetPicturePopup(services));
}

}  // namespace ombrix::nakama
