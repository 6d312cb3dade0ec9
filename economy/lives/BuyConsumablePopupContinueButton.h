#pragma once
// The buy button of a consumable popup. Started, it reads its price once (a price changed later
// by remote configuration is not seen by this popup) and writes it into the price text among its
// children. A click with fewer persistent coins than the price opens the store (on the map after
// closing every popup); otherwise it takes the price by a transaction and, only when that
// commits, takes the same coins from the on-screen copy at once, tells the analytics, adds the
// bought consumables and closes its popup - except the life shop outside the map, which closes
// itself once lives are back. A negative price sells nothing: the click is refused with a log
// line. A subclass names the consumable, its price and what it adds.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "economy/lives/IStoreOpener.h"
#include "economy/lives/LifeController.h"
#include "foundation/data/PlayerData.h"
#include "gameplay/integration/powerups/ConsumablePrice.h"
#include "platform/canvas/UIText.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/Ref.h"
#include "ui/buttons/AbstractButtonListener.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::economy::lives {

class BuyConsumablePopupContinueButtonAbstract : public ui::AbstractButtonListener {
public:
    static constexpr const char* LifeShopPopup = "Popup_LifeShop";
    static constexpr const char* MapScene = "Map";

    void Construct(std::shared_ptr<data::PlayerData> playerData, std::shared_ptr<data::PlayerData> uiPlayerData,
                   std::shared_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<IStoreOpener> storeOpener) {
        _playerData = std::move(playerData);
        _uiPlayerData = std::move(uiPlayerData);
        _popupManager = std::move(popupManager);
        _signalBus = std::move(signalBus);
        _storeOpener = std::move(storeOpener);
    }

    void OnClickListener() override;

    // The popup this button sits in.
    std::string popupName;
    static constexpr const char* NegativePriceLine =
        "BuyConsumablePopupContinueButton | {0} has the price {1}; nothing is sold.";

protected:
    virtual std::string _boosterName() const = 0;
    virtual std::string GetStoreOpenEventSource() const = 0;
    virtual int32_t GetConsumablePrice() const = 0;
    virtual void AddBoughtConsumables() = 0;

    void start() override;

    std::shared_ptr<data::PlayerData> _playerData;
    std::shared_ptr<data::PlayerData> _uiPlayerData;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<IStoreOpener> _storeOpener;
    // Read when the button starts.
    int32_t _price = 0;
};

// Refills the lives for the price record's EnergyRefillPrice. The record is asked for when the
// button starts, so a popup made before the remote record settled still sells at its price.
class BuyPowerUpPopupContinueButtonRefillLife final
    : public platform::Cloneable<BuyPowerUpPopupContinueButtonRefillLife, BuyConsumablePopupContinueButtonAbstract> {
public:
    using PriceList = std::function<std::shared_ptr<const gameplay::integration::ConsumablePrice>()>;

    BuyPowerUpPopupContinueButtonRefillLife() { popupName = LifeShopPopup; }
    void ConstructLives(std::shared_ptr<LifeController> lifeController,
                        std::shared_ptr<const gameplay::integration::ConsumablePrice> consumablePrice) {
        ConstructLives(std::move(lifeController), [consumablePrice] { return consumablePrice; });
    }
    void ConstructLives(std::shared_ptr<LifeController> lifeController, PriceList consumablePrice) {
        _lifeController = std::move(lifeController);
        _consumablePrice = std::move(consumablePrice);
    }

protected:
    std::string _boosterName() const override { return "LifeShop"; }
    std::string GetStoreOpenEventSource() const override { return "life_shop"; }
    // No record yet: nothing is sold rather than lives for free.
    int32_t GetConsumablePrice() const override;
    void AddBoughtConsumables() override;

private:
    std::shared_ptr<LifeController> _lifeController;
    PriceList _consumablePrice;
};

}  // namespace ombrix::economy::lives
