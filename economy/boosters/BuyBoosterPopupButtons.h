#pragma once
// The buy buttons of the booster and power-up popups: each sells a pack of three for coins
// (the popup's buy rules are its base's) and grants it to both inventory copies at once, through
// a transaction on the persistent one and, only when that commits, the same change on the
// on-screen copy, with the analytics' earn event. A booster grant also tells the booster button
// that opened the popup (BoosterBoughtEvent) once per purchase, so the button presses itself
// again when play goes on. A player short of coins is sent to the store with the source
// "buy_gameplay_booster" (boosters) or "buy_booster" (pre-level power-ups).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "economy/lives/BuyConsumablePopupContinueButton.h"
#include "foundation/data/ConsumableData.h"
#include "gameplay/integration/powerups/ConsumablePrice.h"

namespace ombrix::economy::boosters {

using PriceOf = int32_t (gameplay::integration::ConsumablePrice::*)() const;

// What one buy button sells: the name the coins are spent for, the price's field and the item of
// the pack of three.
struct BoosterSale {
    std::string boosterName;
    PriceOf price;
    std::string itemName;
};

class BuyConsumablePackButton : public lives::BuyConsumablePopupContinueButtonAbstract {
public:
    static constexpr int64_t PackSize = 3;

    // The price list in use now (the remote-configurable record's current one), read when the
    // button starts.
    using PriceList = std::function<std::shared_ptr<const gameplay::integration::ConsumablePrice>()>;
    void ConstructPrices(PriceList consumablePrice) { ConsumablePrice = std::move(consumablePrice); }

protected:
    explicit BuyConsumablePackButton(BoosterSale sale) : sale_(std::move(sale)) {}

    std::string _boosterName() const override { return sale_.boosterName; }
    int32_t GetConsumablePrice() const override;
    // One new inventory of the pack: the item with amount 3 and no cap.
    data::ConsumableData GetPackToAdd() const;
    // Grants the pack to both copies; answers whether the persistent one took it.
    bool GrantPack(const std::string& earnSource);

    PriceList ConsumablePrice;

private:
    BoosterSale sale_;
};

class BuyBoosterPopupContinueButtonAbstract : public BuyConsumablePackButton {
public:
    static constexpr const char* Source = "buy_gameplay_booster";

    data::ConsumableData GetBoosterToAdd() const { return GetPackToAdd(); }

protected:
    using BuyConsumablePackButton::BuyConsumablePackButton;
    std::string GetStoreOpenEventSource() const override { return Source; }
    void AddBoughtConsumables() override;
};

class BuyPowerUpPopupContinueButtonAbstract : public BuyConsumablePackButton {
public:
    static constexpr const char* Source = "buy_booster";

    data::ConsumableData GetPowerUpToAdd() const { return GetPackToAdd(); }

protected:
    using BuyConsumablePackButton::BuyConsumablePackButton;
    std::string GetStoreOpenEventSource() const override { return Source; }
    void AddBoughtConsumables() override { GrantPack(Source); }
};

using Price = gameplay::integration::ConsumablePrice;

class BuyBoosterPopupContinueButtonHammer final
    : public platform::Cloneable<BuyBoosterPopupContinueButtonHammer, BuyBoosterPopupContinueButtonAbstract> {
public:
    BuyBoosterPopupContinueButtonHammer() : Cloneable(BoosterSale{"Hammer", &Price::GpBooster1Price, "GPBooster1"}) {}
};
class BuyBoosterPopupContinueButtonHorizontal final
    : public platform::Cloneable<BuyBoosterPopupContinueButtonHorizontal, BuyBoosterPopupContinueButtonAbstract> {
public:
    BuyBoosterPopupContinueButtonHorizontal() : Cloneable(BoosterSale{"Rake", &Price::GpBooster2Price, "GPBooster2"}) {}
};
class BuyBoosterPopupContinueButtonVertical final
    : public platform::Cloneable<BuyBoosterPopupContinueButtonVertical, BuyBoosterPopupContinueButtonAbstract> {
public:
    BuyBoosterPopupContinueButtonVertical() : Cloneable(BoosterSale{"Brick", &Price::GpBooster3Price, "GPBooster3"}) {}
};
class BuyBoosterPopupContinueButtonShuffle final
    : public platform::Cloneable<BuyBoosterPopupContinueButtonShuffle, BuyBoosterPopupContinueButtonAbstract> {
public:
    BuyBoosterPopupContinueButtonShuffle() : Cloneable(BoosterSale{"Bucket", &Price::GpBooster4Price, "GPBooster4"}) {}
};
class BuyPowerUpPopupContinueButtonRocket final
    : public platform::Cloneable<BuyPowerUpPopupContinueButtonRocket, BuyPowerUpPopupContinueButtonAbstract> {
public:
    BuyPowerUpPopupContinueButtonRocket() : Cloneable(BoosterSale{"Rocket", &Price::MpPowerUp1Price, "MPPowerUp1"}) {}
};
class BuyPowerUpPopupContinueButtonCrossRocket final
    : public platform::Cloneable<BuyPowerUpPopupContinueButtonCrossRocket, BuyPowerUpPopupContinueButtonAbstract> {
public:
    BuyPowerUpPopupContinueButtonCrossRocket()
        : Cloneable(BoosterSale{"Bomb", &Price::MpPowerUp2Price, "MPPowerUp2"}) {}
};
class BuyPowerUpPopupContinueButtonBomb final
    : public platform::Cloneable<BuyPowerUpPopupContinueButtonBomb, BuyPowerUpPopupContinueButtonAbstract> {
public:
    BuyPowerUpPopupContinueButtonBomb() : Cloneable(BoosterSale{"RubicCube", &Price::MpPowerUp3Price, "MPPowerUp3"}) {}
};

}  // namespace ombrix::economy::boosters
