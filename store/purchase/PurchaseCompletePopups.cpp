/*
 * Builds the purchase popups as detached object trees for a catalog, and holds the behaviour of
 * the purchase-complete ones. The shared carrier links their two halves: on start the list reads
 * the package from it and makes one gift item per entry, and the Claim button later adds that same
 * package to the player's counters, resets the carrier and closes the popup. The list therefore
 * has to start before the claim. Buttons hold the popup manager weakly and do nothing to the popup
 * once it is gone.
 */
#include "store/purchase/PurchaseCompletePopups.h"

#include "economy/flights/ConsumableVisuals.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/PlayerData.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "store/purchase/InAppProcessPopupController.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::store {

namespace {

using platform::GameObject;

// Looks at direct children only and returns the first of that name, or null.
GameObject* ChildNamed(GameObject& parent, const std::string& name) {
    for (size_t i = 0; i < parent.childCount(); ++i)
        if (parent.child(i).name() == name) return &parent.child(i);
    return nullptr;
}

// Anchors are fractions of the parent: the panel spans 0.85 - 0.15 = 70% of its width and 0.75 -
// 0.25 = half of its height.
std::shared_ptr<GameObject> Panel(const std::string& name, const std::string& title) {
    std::shared_ptr<GameObject> panel = GameObject::createDetached("Content_" + name);
    ui::AnchorScreenPart(*panel, {0.15f, 0.25f}, {0.85f, 0.75f});
    panel->addComponent<platform::Image>().setColor(ui::palette::Panel);
    ui::ScreenLabel(ui::AnchoredScreenPart(*panel, "Title", {0.05f, 0.75f}, {0.95f, 0.95f}), title, 30.0f,
                    ui::palette::TitleInk);
    return panel;
}

// Returns the button's object without a listener; the caller adds the component that reacts to the
// click.
GameObject& PanelButton(GameObject& panel, const std::string& name, const std::string& caption) {
    auto& button = ui::AnchoredScreenPart(panel, name, {0.3f, 0.05f}, {0.7f, 0.22f});
    button.addComponent<platform::Image>().setColor(ui::palette::Go);
    button.addComponent<platform::Button>();
    ui::ScreenLabel(ui::AnchoredScreenPart(button, "Caption", {0.0f, 0.0f}, {1.0f, 1.0f}), caption, 26.0f,
                    ui::palette::Label);
    return button;
}

std::shared_ptr<GameObject> CompleteGiftTemplate() {
    std::shared_ptr<GameObject> gift = GameObject::createDetached("Gift");
    ui::PlaceScreenPart(*gift, {0.0f, 0.0f}, {90.0f, 110.0f});
    auto& picture = ui::AnchoredScreenPart(*gift, "Picture", {0.1f, 0.3f}, {0.9f, 1.0f});
    auto& count = ui::AnchoredScreenPart(*gift, "Count", {0.0f, 0.0f}, {1.0f, 0.3f});
    // Both references point at children of this template, which is why each copy has to remap them
    // in onCloned.
    auto& object = gift->addComponent<PurchaseCompleteGiftObject>();
    object.GiftImage = platform::Ref<platform::Image>(&picture.addComponent<platform::Image>());
    object.GiftCountText = platform::Ref<platform::UIText>(&ui::ScreenLabel(count, "", 22.0f, ui::palette::Ink));
    return gift;
}

void AddPopup(ui::popups::PopupCatalog& catalog, const std::string& name, std::shared_ptr<GameObject> panel) {
    catalog.Add(ui::popups::PopupFrom(name, std::move(panel)));
}

// With `claimLandsPackage` false the button's `uiPlayerData` stays null, and that null is what
// makes its click skip both the add and the carrier reset.
platform::GameObject& AddCompletePopup(ui::popups::PopupCatalog& catalog, const std::string& name,
                                       const PurchasePopupServices& services, bool claimLandsPackage = true) {
    auto panel = Panel(name, "Thank you!");
    ui::AnchoredScreenPart(*panel, PurchaseCompletePopupUI::GiftsName, {0.05f, 0.3f}, {0.95f, 0.72f});
    // The single-product popups are named so; every other lists a package.
    const bool single = name.find("Single") != std::string::npos;
    // The cast gives both branches of the conditional a common type, as the two kinds are
    // siblings. "Popup_PurchaseCompleteSingle_Simple" takes the first branch,
    // "Popup_Offer_PurchaseComplete_Multiple" the second.
    PurchaseCompletePopupUI& list =
        single ? static_cast<PurchaseCompletePopupUI&>(panel->addComponent<PurchaseCompleteSinglePopupUI>())
               : panel->addComponent<PurchaseCompleteMultiplePopupUI>();
    list.dataHelper = services.visuals;
    list.GiftObject = CompleteGiftTemplate();
    list._currentInAppDataCarrier = services.carrier;
    auto& claim = PanelButton(*panel, "Claim", "Claim").addComponent<PurchaseCompleteClaimButton>();
    // Stored as a weak pointer, so a popup does not keep alive the manager that shows it.
    claim.popups = services.popups;
    claim.popupName = name;
    claim.carrier = services.carrier;
    if (claimLandsPackage) claim.uiPlayerData = services.uiPlayerData;
    // Taken before the panel is moved away. The move passes on ownership and leaves the object
    // where it is, so the reference holds as long as the catalog keeps the panel.
    auto& button = claim.gameObject();
    AddPopup(catalog, name, std::move(panel));
    return button;
}

// Closes its popup, nothing more.
class ClosePurchasePopupButton final
    : public platform::Cloneable<ClosePurchasePopupButton, ui::AbstractButtonListener> {
public:
    void OnClickListener() override {
        if (const auto held = popups.lock()) held->ClosePopup(popupName);
    }
    std::weak_ptr<ui::popups::PopupManager> popups;
    std::string popupName;
};

}  // namespace

void PurchaseCompleteGiftObject::SetGiftImage(const platform::Sprite& sprite) {
    if (auto* image = GiftImage.get()) image->sprite = sprite;
}

// Replaces the references to the template's picture and label with those of the copy; otherwise
// setting a copy's amount would write into the template.
void PurchaseCompleteGiftObject::onCloned(const platform::CloneMap& map) {
    GiftImage = map.map(GiftImage);
    GiftCountText = map.map(GiftCountText);
}

void PurchaseCompleteGiftObject::SetCountText(const std::string& text) {
    if (auto* label = GiftCountText.get()) label->text = text;
}

void PurchaseCompletePopupUI::start() {
    // Cleared before the checks, so a start that returns early leaves no entries of an earlier
    // one.
    Shown.clear();
    // A missing helper, template, carrier or package leaves the popup open with an empty list
    // instead of failing.
    if (!dataHelper || !GiftObject || !_currentInAppDataCarrier || !_currentInAppDataCarrier->Data) return;
    auto* target = ChildNamed(gameObject(), GiftsName);
    auto* scene = gameObject().scene();
    if (!target || !scene) return;
    const auto entries = dataHelper->GetConsumableItemByDataString(*_currentInAppDataCarrier->Data);
    for (size_t index = 0; index < entries.size(); ++index) {
        const auto& [reference, text] = entries[index];
        auto& copy = scene->instantiate(*GiftObject, target);
        // Centres the row around x = 0 with 100 units between items: three entries land at -100, 0
        // and 100, two at -50 and 50.
        if (auto* rect = copy.getComponent<platform::RectTransform>())
            rect->anchoredPosition = {
                (static_cast<float>(index) - (static_cast<float>(entries.size()) - 1.0f) / 2.0f) * 100.0f, 0.0f};
        auto* gift = copy.getComponent<PurchaseCompleteGiftObject>();
        if (!gift) continue;
        // An entry without a reference keeps the template's picture but still shows its amount,
        // and is recorded with an empty sprite name.
        if (reference) gift->SetGiftImage(reference->sprite);
        gift->SetCountText(text);
        Shown.emplace_back(reference ? reference->sprite.name : std::string(), text);
    }
}

void PurchaseCompleteClaimButton::OnClickListener() {
    // The counters take the package as the reward flight would land it.
    if (carrier && carrier->Data && uiPlayerData) {
        uiPlayerData->consumableData()->Add(*carrier->Data);
        // Comes after the add, which still reads the package from the carrier, and keeps a later
        // click from adding it again.
        carrier->ResetData();
    }
    if (const auto held = popups.lock()) held->ClosePopup(popupName);
}

void AddPurchasePopups(ui::popups::PopupCatalog& catalog, const PurchasePopupServices& services) {
    using Controller = InAppProcessPopupController;
    AddPopup(catalog, Controller::ProcessingPopup, Panel(Controller::ProcessingPopup, "Processing..."));
    auto failed = Panel(Controller::FailedPopup, "Purchase failed");
    auto& close = PanelButton(*failed, "Close", "Close").addComponent<ClosePurchasePopupButton>();
    close.popups = services.popups;
    close.popupName = Controller::FailedPopup;
    AddPopup(catalog, Controller::FailedPopup, std::move(failed));
    // `_multipleOffersGameCompletePopup` is left out because its name equals
    // `_multiplePurchaseCompletePopupGame`; listing it would add the same popup twice.
    for (const char* name :
         {Controller::_multiplePurchaseCompletePopupMap, Controller::_singlePurchaseCompletePopupMap,
          Controller::_multiplePurchaseCompletePopupGame, Controller::_singlePurchaseCompletePopupGame,
          Controller::_multipleEndlessTreasurePurchaseCompletePopup, Controller::_multipleOffersMapCompletePopup,
          Controller::_multiplePlayOnBannersGameCompletePopup, Controller::_multiplePlayOnBannersMapCompletePopup,
          Controller::_multipleBannerLifeGameCompletePopup})
        AddCompletePopup(catalog, name, services);
}

void AddCompletePopupFlownBySeller(ui::popups::PopupCatalog& catalog, const std::string& name,
                                   const PurchasePopupServices& services,
                                   const std::function<void(platform::GameObject& claimButton)>& extend) {
    auto& claim = AddCompletePopup(catalog, name, services, false);
    // Runs when the panel is already in the catalog, so the seller extends the catalog's own
    // button; an empty function adds nothing.
    if (extend) extend(claim);
}

}  // namespace ombrix::store
