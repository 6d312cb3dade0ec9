#pragma once
// What the purchase popups show. A purchase-complete popup, when its window is made, lists the
// package the granting handler left in "CurrentInAppRewards": one gift item per consumable in the
// package's order, with the consumable's picture and its amount (a reward duration for unlimited
// lives and the unlimited power-ups, "1h", else the count). Its claim button closes the popup and
// brings the package to the on-screen counters.
//
// AddPurchasePopups puts the processing, failure and purchase-complete popups into a scene's
// catalog; every scene that sells lists them.
#include <functional>
#include <memory>
#include <string>

#include "foundation/data/DataCarrier.h"
#include "platform/scene/Ref.h"
#include "ui/buttons/AbstractButtonListener.h"

namespace platform {
class CloneMap;
class GameObject;
class Image;
class UIText;
struct Sprite;
}  // namespace platform

namespace ombrix::data {
class ConsumableData;
class PlayerData;
}  // namespace ombrix::data

namespace ombrix::economy::flights {
class ConsumableItemUIHelper;
}  // namespace ombrix::economy::flights

namespace ombrix::ui::popups {
class PopupCatalog;
class PopupManager;
}  // namespace ombrix::ui::popups

namespace ombrix::store {

using InAppCarrier = data::DataCarrier<std::shared_ptr<data::ConsumableData>>;

class PurchaseCompleteGiftObject final : public platform::Cloneable<PurchaseCompleteGiftObject> {
public:
    void SetGiftImage(const platform::Sprite& sprite);
    void SetCountText(const std::string& text);
    void onCloned(const platform::CloneMap& map) override;

    platform::Ref<platform::Image> GiftImage;
    platform::Ref<platform::UIText> GiftCountText;
};

// The list of a purchase-complete popup; its two kinds, one product's popup and a package's,
// differ only in their templates.
class PurchaseCompletePopupUI : public platform::Cloneable<PurchaseCompletePopupUI> {
public:
    static constexpr const char* GiftsName = "Gifts";

    void start() override;

    std::shared_ptr<const economy::flights::ConsumableItemUIHelper> dataHelper;
    // One item's template; its copies go under the child "Gifts".
    std::shared_ptr<const platform::GameObject> GiftObject;
    std::shared_ptr<InAppCarrier> _currentInAppDataCarrier;
    // The entries shown: (consumable's sprite name, amount text), in order.
    std::vector<std::pair<std::string, std::string>> Shown;
};

class PurchaseCompleteSinglePopupUI final
    : public platform::Cloneable<PurchaseCompleteSinglePopupUI, PurchaseCompletePopupUI> {};
class PurchaseCompleteMultiplePopupUI final
    : public platform::Cloneable<PurchaseCompleteMultiplePopupUI, PurchaseCompletePopupUI> {};

class PurchaseCompleteClaimButton final
    : public platform::Cloneable<PurchaseCompleteClaimButton, ui::AbstractButtonListener> {
public:
    void OnClickListener() override;

    std::weak_ptr<ui::popups::PopupManager> popups;
    std::string popupName;
    std::shared_ptr<InAppCarrier> carrier;
    std::shared_ptr<data::PlayerData> uiPlayerData;
};

struct PurchasePopupServices {
    std::shared_ptr<ui::popups::PopupManager> popups;
    std::shared_ptr<InAppCarrier> carrier;
    std::shared_ptr<data::PlayerData> uiPlayerData;
    std::shared_ptr<const economy::flights::ConsumableItemUIHelper> visuals;
};

void AddPurchasePopups(ui::popups::PopupCatalog& catalog, const PurchasePopupServices& services);

// Puts (or puts back) the purchase-complete popup `name` for a seller whose own claim flies the
// package into the counters: its claim button closes the popup and leaves the package to that
// flight; `extend` adds the seller's claim to the button.
void AddCompletePopupFlownBySeller(ui::popups::PopupCatalog& catalog, const std::string& name,
                                   const PurchasePopupServices& services,
                                   const std::function<void(platform::GameObject& claimButton)>& extend);

}  // namespace ombrix::store
