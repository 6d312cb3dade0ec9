#pragma once
// Where a buy button sends a player short of coins, and the analytics event that records why:
// on the map the main menu slides to its store page (page 0); elsewhere the in-app store screen
// "Screen_InApp" opens on the popup stack, above the buy popup. Either way the "store_open"
// event goes out with the button's source.
#include <functional>
#include <memory>
#include <string>

#include "economy/lives/IStoreOpener.h"
#include "foundation/analytics/IAnalyticsEvent.h"
#include "platform/base/Event.h"
#include "ui/popups/PopupManager.h"
#include "ui/slider/ISliderMenuController.h"
#include "ui/slider/IStoreOpenEventSender.h"

namespace ombrix::economy::store {

// The map's sliding menu and the store-open event belong to the menu's own library, which
// calls both.
using ISliderMenuController = ui::slider::ISliderMenuController;
using IStoreOpenEventSender = ui::slider::IStoreOpenEventSender;

// Sends "store_open" with the text "Source" to the main analytics adapter, which adds the level's
// numbers.
class StoreOpenEventSender final : public IStoreOpenEventSender {
public:
    static constexpr const char* EventName = "store_open";

    explicit StoreOpenEventSender(std::shared_ptr<systems::analytics::analyticsevent::IAnalyticsEvent> analytics)
        : analytics_(std::move(analytics)) {}
    void SendStoreOpenEvent(const std::string& source) override;

private:
    std::shared_ptr<systems::analytics::analyticsevent::IAnalyticsEvent> analytics_;
};

class StoreRoute final : public lives::IStoreOpener {
public:
    static constexpr const char* InAppScreen = "Screen_InApp";
    static constexpr int StorePage = 0;

    // Finds the map's slider when the store opens: a popup built before the menu asks it then.
    using SliderLookup = std::function<std::shared_ptr<ISliderMenuController>()>;

    // The slider exists on the map only; each service may be absent.
    StoreRoute(std::shared_ptr<ui::popups::PopupManager> popupManager,
               std::shared_ptr<ISliderMenuController> sliderMenuController,
               std::shared_ptr<IStoreOpenEventSender> storeOpenEventSender)
        : popupManager_(std::move(popupManager)),
          slider_(std::move(sliderMenuController)),
          sender_(std::move(storeOpenEventSender)) {}
    StoreRoute(std::shared_ptr<ui::popups::PopupManager> popupManager, SliderLookup findSlider,
               std::shared_ptr<IStoreOpenEventSender> storeOpenEventSender)
        : popupManager_(std::move(popupManager)),
          findSlider_(std::move(findSlider)),
          sender_(std::move(storeOpenEventSender)) {}

    void OpenStore(const std::string& source, bool onMap) override;

private:
    std::weak_ptr<ui::popups::PopupManager> popupManager_;
    std::shared_ptr<ISliderMenuController> slider_;
    SliderLookup findSlider_;
    std::shared_ptr<IStoreOpenEventSender> sender_;
};

}  // namespace ombrix::economy::store
