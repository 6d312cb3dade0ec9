#pragma once
// Paying for a play-on. The bar's continue button charges the price read when the bar opened, or
// nothing for the first play-on of a new player (which it marks as taken); short of coins it
// opens the store above the bar and waits; otherwise it takes the coins from both inventory
// copies and fires SignalPlayOnSuccess, on which the play-on controller, the board's wait
// processor and the lose step take their turns. The light bar's button fires the signal for
// nothing. PlayOnEventHandler turns the controller's two events into analytics.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/analytics/EventListsData.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/PlayerData.h"
#include "gameplay/integration/playon/Match3PlayOnController.h"
#include "gameplay/integration/playon/Match3PlayOnExtraMoveController.h"
#include "gameplay/integration/playon/PlayOnCommonDataModel.h"
#include "gameplay/loop/ports/LevelStartServices.h"
#include "platform/base/Event.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/Ref.h"
#include "ui/buttons/AbstractButtonListener.h"
#include "ui/popups/PopupManager.h"
#include "ui/slider/IStoreOpenEventSender.h"

namespace platform {
class CloneMap;
class UIText;
}  // namespace platform

namespace ombrix::playon {

class PlayOnBarContinueButtonListener final
    : public platform::Cloneable<PlayOnBarContinueButtonListener, ui::AbstractButtonListener> {
public:
    static constexpr const char* StoreScreen = "Screen_InApp";

    void onCloned(const platform::CloneMap& map) override;

    struct Services {
        std::shared_ptr<data::PlayerData> playerData;
        // The interface copy ("UIPlayerData").
        std::shared_ptr<data::PlayerData> uiPlayerData;
        // Held weakly: the scene's stack holds the bar that holds this button.
        std::weak_ptr<ui::popups::PopupManager> popupManager;
        std::shared_ptr<platform::SignalBus> signalBus;
        std::shared_ptr<gameplay::integration::IPlayOnPriceProvider> priceProvider;
        std::shared_ptr<gameplay::integration::Match3PlayOnExtraMoveController> extraMoves;
        std::shared_ptr<gameplay::integration::PlayOnCommonDataModel> playOnCommonDataModel;
        // Held weakly, as it holds the scene's stack.
        std::weak_ptr<gameplay::integration::Match3PlayOnController> playOnController;
    };
    void Construct(Services services) { services_ = std::move(services); }

    void SetPlayOnPrice();
    void SetPlayOnPrice(int32_t price) { _playOnPrice = price; }
    void SetPlayOnPriceText();
    void OnClickListener() override;
    int32_t Price() const { return _playOnPrice; }

    platform::Ref<platform::UIText> priceText;

protected:
    void start() override;

private:
    Services services_;
    int32_t _playOnPrice = 0;
};

class GameLitePlayOnBarContinueButtonListener final
    : public platform::Cloneable<GameLitePlayOnBarContinueButtonListener, ui::AbstractButtonListener> {
public:
    void onCloned(const platform::CloneMap& map) override;
    void Construct(std::shared_ptr<platform::SignalBus> signalBus) { _signalBus = std::move(signalBus); }

    void SetPlayOnPrice() { _playOnPrice = 0; }
    void SetPlayOnPrice(int32_t price) { _playOnPrice = price; }
    void SetPlayOnPriceText();
    void OnClickListener() override;

    platform::Ref<platform::UIText> priceText;

protected:
    void start() override;

private:
    std::shared_ptr<platform::SignalBus> _signalBus;
    int32_t _playOnPrice = 0;
};

class PlayOnEventHandler {
public:
    static constexpr const char* Source = "PlayOn";

    PlayOnEventHandler() = default;
    ~PlayOnEventHandler() { Dispose(); }
    PlayOnEventHandler(const PlayOnEventHandler&) = delete;
    PlayOnEventHandler& operator=(const PlayOnEventHandler&) = delete;

    void Construct(std::shared_ptr<gameplay::integration::Match3PlayOnController> playOnController,
                   std::shared_ptr<ui::slider::IStoreOpenEventSender> storeOpenEventSender,
                   std::shared_ptr<platform::SignalBus> signalBus,
                   std::shared_ptr<gameplay::loop::C7L1DSystemController> c7L1DController);

    void SendSpendVirtualCurrencyEvent(const data::ConsumableData& spent);
    std::shared_ptr<systems::analytics::analyticsevent::EventListsData> GetEventListsData() const;
    // A new record with the challenge's stage added to the integer list while the challenge runs
    // (the other two lists shared); otherwise the given record.
    std::shared_ptr<systems::analytics::analyticsevent::EventListsData> AddC7L1DEventParameter(
        std::shared_ptr<systems::analytics::analyticsevent::EventListsData> data) const;
    void SendStoreOpenEvent();
    void Dispose();

private:
    std::shared_ptr<gameplay::integration::Match3PlayOnController> _match3PlayOnController;
    std::shared_ptr<ui::slider::IStoreOpenEventSender> _storeOpenEventSender;
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<gameplay::loop::C7L1DSystemController> _c7L1DController;
    platform::Connection storeOpen_;
    platform::Connection spend_;
};

}  // namespace ombrix::playon
