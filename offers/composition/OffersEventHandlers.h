#pragma once
// The offer kinds' analytics: one handler per kind hears its controller's four analytics events
// for the whole run and turns them into the popup signals, the parameters staged for the next
// purchase, or the earned-currency signal. A handler keeps no state between events: every value
// is read from the kind's model, the tier manager or the converter when the event comes, so a
// tier raised by a purchase shows in later events only.
//
// Popup events carry the text pairs "item_id", "popup_source", "popup_name", "type", "Tier",
// "FeatureType" in that order; the staged purchase parameters "popup_source", "popup_name",
// "FeatureType", "Tier"; the earned-currency pairs "RewardType", "FeatureType", "Tier". Only the
// buy-one-get-two and enchanted-path handlers report earned currency; the other four ignore it.
#include <memory>
#include <string>

#include "foundation/analytics/EventListsData.h"
#include "platform/base/Event.h"
#include "platform/di/Lifecycle.h"

namespace platform {
class SignalBus;
}  // namespace platform

namespace ombrix::data {
class ConsumableData;
}  // namespace ombrix::data

namespace ombrix::offers {

class OfferController;
class TierManager;
class BuyOneGetTwoController;
class BuyOneGetTwoDataConverter;
class BuyOneGetTwoDataModel;
class ChooseOneController;
class ChooseOneDataConverter;
class EnchantedPathController;
class EnchantedPathDataConverter;
class EnchantedPathDataModel;
class GrowingController;
class GrowingDataConverter;
class GrowingDataModel;
class PickOneBuyAllController;
class PickOneBuyAllDataConverter;
class TraditionalController;
class TraditionalDataConverter;

class OffersEventHandler : public platform::IDisposable {
public:
    using EventListsData = systems::analytics::analyticsevent::EventListsData;

    ~OffersEventHandler() override { UnsubEvents(); }
    OffersEventHandler(const OffersEventHandler&) = delete;
    OffersEventHandler& operator=(const OffersEventHandler&) = delete;

    void Dispose() override { UnsubEvents(); }

protected:
    OffersEventHandler(std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<TierManager> tierManager);

    // Stages this kind's parameters for the next purchase.
    virtual void SetEventAnalyticAdditionalVariables(const std::string& source) = 0;
    // Reports what the player earned from the offer, or nothing for a kind that does not.
    virtual void SetEarnVirtualCurrencyVariables(const data::ConsumableData& consumableData) = 0;
    virtual EventListsData::TextList GetPopupEventsStringParameters(const std::string& source, bool isPopupOpen,
                                                                    const std::string& itemID) = 0;
    virtual EventListsData::LongList GetPopupEventsLongParameters(bool isPopupOpen) = 0;
    virtual EventListsData::DoubleList GetPopupEventsDoubleParameters(bool) { return {}; }

    void SubEvents();
    void UnsubEvents() { heard_.clear(); }
    void SetControllerAndSubEvents(std::shared_ptr<OfferController> controller);
    void SetPopupOpenEventVariables(const std::string& source, const std::string& itemID);
    void SetPopupClickEventVariables(const std::string& source, const std::string& itemID);
    void SendPopupOpenEvent(std::shared_ptr<EventListsData> lists);
    void SendPopupClickEvent(std::shared_ptr<EventListsData> lists);
    static void SetEventAnalyticAdditionalParameters(const EventListsData& lists);
    void SendOfferEarnVirtualCurrencyEvent(const std::string& source, const data::ConsumableData& consumableData,
                                           std::shared_ptr<EventListsData> lists);

    // The player's tier at this moment.
    int PlayerTier() const;
    // The popup pairs in their order.
    static EventListsData::TextList PopupTexts(const std::string& itemID, const std::string& source,
                                               const char* popupName, const char* type, int tier,
                                               const std::string& featureType);
    // The staged purchase pairs in their order.
    static EventListsData::TextList AdditionalTexts(const std::string& source, const char* popupName,
                                                    const std::string& featureType, int tier);

    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<OfferController> _controller;
    std::shared_ptr<TierManager> tierManager;

private:
    platform::ConnectionList heard_;
};

class BuyOneGetTwoEventHandler final : public OffersEventHandler {
public:
    BuyOneGetTwoEventHandler(std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<TierManager> tierManager,
                             std::shared_ptr<BuyOneGetTwoController> controller,
                             std::shared_ptr<BuyOneGetTwoDataConverter> converter,
                             std::shared_ptr<BuyOneGetTwoDataModel> model);

protected:
    void SetEventAnalyticAdditionalVariables(const std::string& source) override;
    void SetEarnVirtualCurrencyVariables(const data::ConsumableData& consumableData) override;
    EventListsData::TextList GetPopupEventsStringParameters(const std::string& source, bool isPopupOpen,
                                                            const std::string& itemID) override;
    EventListsData::LongList GetPopupEventsLongParameters(bool) override { return {}; }

private:
    std::shared_ptr<BuyOneGetTwoDataConverter> _converter;
    std::shared_ptr<BuyOneGetTwoDataModel> _model;
};

class ChooseOneEventHandler final : public OffersEventHandler {
public:
    // Orders 0 to 2 are the three packages of the popup.
    static constexpr int ShownPackages = 3;

    ChooseOneEventHandler(std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<TierManager> tierManager,
                          std::shared_ptr<ChooseOneController> controller,
                          std::shared_ptr<ChooseOneDataConverter> converter);

protected:
    void SetEventAnalyticAdditionalVariables(const std::string& source) override;
    void SetEarnVirtualCurrencyVariables(const data::ConsumableData&) override {}
    EventListsData::TextList GetPopupEventsStringParameters(const std::string& source, bool isPopupOpen,
                                                            const std::string& itemID) override;
    EventListsData::LongList GetPopupEventsLongParameters(bool) override { return {}; }

private:
    std::shared_ptr<ChooseOneDataConverter> _converter;
};

class EnchantedPathEventHandler final : public OffersEventHandler {
public:
    EnchantedPathEventHandler(std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<TierManager> tierManager,
                              std::shared_ptr<EnchantedPathController> controller,
                              std::shared_ptr<EnchantedPathDataConverter> converter,
                              std::shared_ptr<EnchantedPathDataModel> model);

protected:
    void SetEventAnalyticAdditionalVariables(const std::string& source) override;
    void SetEarnVirtualCurrencyVariables(const data::ConsumableData& consumableData) override;
    EventListsData::TextList GetPopupEventsStringParameters(const std::string& source, bool isPopupOpen,
                                                            const std::string& itemID) override;
    EventListsData::LongList GetPopupEventsLongParameters(bool isPopupOpen) override;

private:
    // A free step is one of event tier 0.
    bool IsFreeStep() const;

    std::shared_ptr<EnchantedPathController> _enchantedPathController;
    std::shared_ptr<EnchantedPathDataConverter> _converter;
    std::shared_ptr<EnchantedPathDataModel> _model;
};

class GrowingEventHandler final : public OffersEventHandler {
public:
    GrowingEventHandler(std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<TierManager> tierManager,
                        std::shared_ptr<GrowingController> controller, std::shared_ptr<GrowingDataConverter> converter,
                        std::shared_ptr<GrowingDataModel> model);

protected:
    void SetEventAnalyticAdditionalVariables(const std::string& source) override;
    void SetEarnVirtualCurrencyVariables(const data::ConsumableData&) override {}
    EventListsData::TextList GetPopupEventsStringParameters(const std::string& source, bool isPopupOpen,
                                                            const std::string& itemID) override;
    EventListsData::LongList GetPopupEventsLongParameters(bool isPopupOpen) override;

private:
    std::shared_ptr<GrowingDataConverter> _converter;
    std::shared_ptr<GrowingDataModel> _model;
};

class PickOneBuyAllEventHandler final : public OffersEventHandler {
public:
    // Orders 0 to 3 are the four packages of the popup.
    static constexpr int ShownPackages = 4;

    PickOneBuyAllEventHandler(std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<TierManager> tierManager,
                              std::shared_ptr<PickOneBuyAllController> controller,
                              std::shared_ptr<PickOneBuyAllDataConverter> converter);

protected:
    void SetEventAnalyticAdditionalVariables(const std::string& source) override;
    void SetEarnVirtualCurrencyVariables(const data::ConsumableData&) override {}
    EventListsData::TextList GetPopupEventsStringParameters(const std::string& source, bool isPopupOpen,
                                                            const std::string& itemID) override;
    EventListsData::LongList GetPopupEventsLongParameters(bool) override { return {}; }

private:
    std::shared_ptr<PickOneBuyAllDataConverter> _converter;
};

class TraditionalEventHandler final : public OffersEventHandler {
public:
    TraditionalEventHandler(std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<TierManager> tierManager,
                            std::shared_ptr<TraditionalController> controller,
                            std::shared_ptr<TraditionalDataConverter> converter);

protected:
    void SetEventAnalyticAdditionalVariables(const std::string& source) override;
    void SetEarnVirtualCurrencyVariables(const data::ConsumableData&) override {}
    EventListsData::TextList GetPopupEventsStringParameters(const std::string& source, bool isPopupOpen,
                                                            const std::string& itemID) override;
    EventListsData::LongList GetPopupEventsLongParameters(bool) override { return {}; }

private:
    std::shared_ptr<TraditionalDataConverter> _converter;
};

}  // namespace ombrix::offers
