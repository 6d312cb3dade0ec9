#pragma once
// The taps on money around the store:
// - CoinBarButtonListener, the map's coin counter: slides the map's menu to the store page (0)
//   and records the store visit ("store_open" with the source "store_click");
// - CoinBarGameSceneButtonListener, the game scene's coin counter: opens the store screen
//   "Screen_InApp" over whatever is open, with the shared background;
// - StarBarButtonListener, the star counter: opens "Popup_NotEnoughStar";
// - PurchaseCompleteButtonListener, the button of the popup after a completed purchase: the
//   interface's copy of the inventory takes the persistent one first, so every counter shows the
//   purchase at once. After remove-ads bought from the retry popup of a lost level
//   ("Popup_RemoveAdsCampaign" on the stack while the game state is Lose) that popup closes and
//   the retry popup of the level's hard state opens additively; with that popup on the stack in
//   any other state every popup closes; without it only the top popup closes;
// - PurchaseCompleteWithInOutButtonListener: closes every popup, slides the map to its home page
//   (1) and flies the items of the purchase ("CurrentInAppRewards") from the origin to their
//   counters, which take them as they land.
#include <memory>
#include <string>

#include "economy/flights/InOutController.h"
#include "foundation/data/DataCarrier.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/PlayerDataHandler.h"
#include "gameplay/loop/ports/HardLevelsPort.h"
#include "match3/pieces/boosters/BoosterSignals.h"
#include "ui/buttons/AbstractButtonListener.h"
#include "ui/popups/PopupManager.h"
#include "ui/slider/ISliderMenuController.h"
#include "ui/slider/IStoreOpenEventSender.h"

namespace ombrix::economy::store {

class CoinBarButtonListener final : public platform::Cloneable<CoinBarButtonListener, ui::AbstractButtonListener> {
public:
    static constexpr int StorePage = 0;
    static constexpr const char* StoreOpenSource = "store_click";

    void Construct(std::shared_ptr<ui::slider::ISliderMenuController> sliderMenuController,
                   std::shared_ptr<ui::slider::IStoreOpenEventSender> storeOpenEventSender) {
        this->sliderMenuController = std::move(sliderMenuController);
        _storeOpenEventSender = std::move(storeOpenEventSender);
    }
    void OnClickListener() override;

    std::shared_ptr<ui::slider::ISliderMenuController> sliderMenuController;

private:
    std::shared_ptr<ui::slider::IStoreOpenEventSender> _storeOpenEventSender;
};

class CoinBarGameSceneButtonListener final
    : public platform::Cloneable<CoinBarGameSceneButtonListener, ui::AbstractButtonListener> {
public:
    static constexpr const char* StoreScreen = "Screen_InApp";

    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager) { _popupManager = std::move(popupManager); }
    void OnClickListener() override;

private:
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
};

class StarBarButtonListener final : public platform::Cloneable<StarBarButtonListener, ui::AbstractButtonListener> {
public:
    static constexpr const char* NotEnoughStarPopup = "Popup_NotEnoughStar";

    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager) { _popupManager = std::move(popupManager); }
    void OnClickListener() override;

private:
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
};

class PurchaseCompleteButtonListener final
    : public platform::Cloneable<PurchaseCompleteButtonListener, ui::AbstractButtonListener> {
public:
    struct Services {
        std::shared_ptr<ui::popups::PopupManager> popupManager;
        std::shared_ptr<data::PlayerData> playerData;
        std::shared_ptr<data::PlayerData> uiPlayerData;
        std::shared_ptr<const data::PlayerDataSynchronizer> playerDataSynchronizer;
        std::shared_ptr<const gameplay::loop::HardLevelRetryVariant> retryVariant;
        std::shared_ptr<gameplay::match3::GameStateManager> gameStateManager;
    };

    void Construct(Services services) { services_ = std::move(services); }
    void OnClickListener() override;

    std::string retryPopupName = "Popup_RetryLevel";
    std::string removeAdsPopupName = "Popup_RemoveAdsCampaign";

private:
    bool RemoveAdsOnStack() const;

    Services services_;
};

class PurchaseCompleteWithInOutButtonListener final
    : public platform::Cloneable<PurchaseCompleteWithInOutButtonListener, ui::AbstractButtonListener> {
public:
    static constexpr int HomePage = 1;
    static constexpr int FlightLayerOrder = -1;
    using RewardsCarrier = data::DataCarrier<std::shared_ptr<data::ConsumableData>>;

    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<ui::slider::ISliderMenuController> sliderMenuController,
                   std::shared_ptr<flights::InOutControllerReferences> inOutControllerReferences,
                   std::shared_ptr<RewardsCarrier> currentInAppRewards) {
        _popupManager = std::move(popupManager);
        _sliderMenuController = std::move(sliderMenuController);
        _inOutControllerReferences = std::move(inOutControllerReferences);
        _currentInAppRewards = std::move(currentInAppRewards);
    }
    void OnClickListener() override;

    // The flight of several items (scene data).
    std::shared_ptr<flights::InOutController> multipleInOutController;

private:
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<ui::slider::ISliderMenuController> _sliderMenuController;
    std::shared_ptr<flights::InOutControllerReferences> _inOutControllerReferences;
    std::shared_ptr<RewardsCarrier> _currentInAppRewards;
};

}  // namespace ombrix::economy::store
