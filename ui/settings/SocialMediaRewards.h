#pragma once
// The social-page buttons and the rate-us stars. A social button sends the player to the game's
// page on its network and pays 100 coins once per device: the preference is written before the
// page opens (a page that fails to open still counts), the coins are stored at once and the
// reward flight carries them into the counter three seconds later. A refused payment reports
// nothing, but the flight still runs. The rate-us stars store the rating; five of them send the
// player to the store page and report "RateUs" to the attribution service.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/analytics/IAnalyticsEvent.h"
#include "foundation/common/CoroutineRunner.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "platform/base/UnityEvent.h"
#include "platform/base/Vector.h"
#include "platform/di/SignalBus.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/services/UrlOpener.h"
#include "ui/buttons/AbstractButtonListener.h"
#include "ui/popups/PopupManager.h"

namespace platform {
class Button;
}  // namespace platform

namespace ombrix::ui::settings {

// The reward flight that carries granted consumables into their on-screen counters; the flights
// belong to the currencies feature, which answers this with its own flight references.
class ISocialMediaRewardFlight {
public:
    virtual ~ISocialMediaRewardFlight() = default;
    virtual void StartInoutSequence(std::shared_ptr<const data::ConsumableData> data, platform::Vector3 startPosition,
                                    std::function<void()> onEnded, const std::string& source, int layerOrder) = 0;
};

class SocialMediaRewardAbstractListener : public platform::Component {
public:
    static constexpr float RewardWaitDuration = 3.0f;
    static constexpr int64_t TotalCoinToAdd = 100;
    static constexpr const char* EarnSource = "socialMediaButton";
    static constexpr int FlightLayerOrder = 20;

    SocialMediaRewardAbstractListener() = default;
    SocialMediaRewardAbstractListener(const SocialMediaRewardAbstractListener& other);
    void onCloned(const platform::CloneMap& map) override;

    void Construct(std::shared_ptr<data::PlayerData> playerData,
                   std::shared_ptr<ISocialMediaRewardFlight> inOutControllerReferences,
                   std::shared_ptr<platform::SignalBus> signalBus,
                   std::shared_ptr<utilities::common::CoroutineRunner> coroutineRunner,
                   std::shared_ptr<platform::UrlOpener> urlOpener);

    virtual void OnClickSocialMediaButton();
    void SetButtonState();
    static platform::Routine GiveReward(std::shared_ptr<data::PlayerData> playerData,
                                        std::shared_ptr<ISocialMediaRewardFlight> flight,
                                        std::shared_ptr<platform::SignalBus> signalBus);

    platform::Ref<platform::Button> mediaRewardButton;

protected:
    void start() override;
    void onDestroy() override;
    // The preference of this network: 1 once its reward was given.
    virtual const char* RewardKey() const = 0;
    virtual std::string Page() const = 0;
    bool RewardGiven() const;

private:
    std::shared_ptr<data::PlayerData> _playerData;
    std::shared_ptr<ISocialMediaRewardFlight> _socialMediaRewardInoutController;
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<utilities::common::CoroutineRunner> _coroutineRunner;
    std::shared_ptr<platform::UrlOpener> _urlOpener;
    platform::UnityEvent<>::ListenerId listener_ = 0;
};

class FacebookRewardButtonListener final
    : public platform::Cloneable<FacebookRewardButtonListener, SocialMediaRewardAbstractListener> {
public:
    static constexpr const char* Key = "FacebookGetReward";
    static bool FacebookGetReward();
    static void SetFacebookGetReward(bool given);

protected:
    const char* RewardKey() const override { return Key; }
    std::string Page() const override;
};

class InstagramRewardButtonListener final
    : public platform::Cloneable<InstagramRewardButtonListener, SocialMediaRewardAbstractListener> {
public:
    static constexpr const char* Key = "InstagramGetReward";
    static bool InstagramGetReward();
    static void SetInstagramGetReward(bool given);

protected:
    const char* RewardKey() const override { return Key; }
    std::string Page() const override;
};

// One star button of "Popup_RateUs": it lights its stars, stores the rating and closes the popup;
// five stars also report the rating and open the store page.
class RateUsOpenShopButtonListener final
    : public platform::Cloneable<RateUsOpenShopButtonListener, AbstractButtonListener> {
public:
    static constexpr const char* PopupName = "Popup_RateUs";

    RateUsOpenShopButtonListener() = default;
    RateUsOpenShopButtonListener(const RateUsOpenShopButtonListener& other);
    void onCloned(const platform::CloneMap& map) override;

    void Construct(std::shared_ptr<systems::analytics::analyticsevent::IAnalyticsEvent> appsFlyerAnalytics,
                   std::shared_ptr<data::CoreDataModel> coreDataModel,
                   std::shared_ptr<popups::PopupManager> popupManager, std::shared_ptr<platform::UrlOpener> urlOpener);
    void OnClickListener() override;
    // Lights the first `rate` stars there are (a rate beyond the stars lights them all).
    void OpenStarObject(int rate);

    uint8_t rate = 1;
    std::vector<platform::Ref<platform::GameObject>> starObjects;

private:
    std::shared_ptr<systems::analytics::analyticsevent::IAnalyticsEvent> _appsFlyerAnalytics;
    std::shared_ptr<data::CoreDataModel> _coreDataModel;
    std::shared_ptr<popups::PopupManager> _popupManager;
    std::shared_ptr<platform::UrlOpener> _urlOpener;
};

}  // namespace ombrix::ui::settings
