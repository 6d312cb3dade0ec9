#pragma once
// The offer system's own saved state ("odm"): which kind is the active offer, its period, and
// whether and how often it was bought in that period. The key and the period are plain values
// that raise nothing: they reach the file with the next change that does (SetCurrentOffer sets
// all of them in one change). A purchase set true counts itself; SetCurrentOffer starts a period
// with the count at 0 whatever flag it is given.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/data/DataProvider.h"
#include "foundation/data/DefaultingDataHandler.h"
#include "foundation/data/IHasOnChangedEvent.h"
#include "platform/json/JsonFields.h"

namespace ombrix::offers {

class OffersDataModel final : public data::IHasOnChangedEvent<OffersDataModel> {
public:
    OffersDataModel() = default;
    OffersDataModel(const OffersDataModel& other);
    OffersDataModel& operator=(const OffersDataModel&) = delete;

    const std::string& activeOfferType() const { return _activeOfferType; }
    void SetActiveOfferType(std::string value) { _activeOfferType = std::move(value); }
    int64_t currentOfferStartUtcUnixSeconds() const { return _currentOfferStartUtcUnixSeconds; }
    void SetCurrentOfferStartUtcUnixSeconds(int64_t value) { _currentOfferStartUtcUnixSeconds = value; }
    int64_t currentOfferFinishUtcUnixSeconds() const { return _currentOfferFinishUtcUnixSeconds; }
    void SetCurrentOfferFinishUtcUnixSeconds(int64_t value) { _currentOfferFinishUtcUnixSeconds = value; }

    bool purchased() const { return _purchased; }
    void SetPurchased(bool value);
    int purchasedCount() const { return _purchasedCount; }
    void SetPurchasedCount(int value);
    bool onSessionStartIsBuyer() const { return _onSessionStartIsBuyer; }
    void SetOnSessionStartIsBuyer(bool value);

    void SetCurrentOffer(std::string type, int64_t startUnixSeconds, int64_t finishUnixSeconds, bool purchased);

    std::shared_ptr<OffersDataModel> Copy() const { return std::make_shared<OffersDataModel>(*this); }
    OnChangeHandler& OnChanged() override { return onChanged_; }

    static const platform::JsonFields<OffersDataModel>& jsonFields();

private:
    std::string _activeOfferType;
    int64_t _currentOfferStartUtcUnixSeconds = 0;
    int64_t _currentOfferFinishUtcUnixSeconds = 0;
    bool _purchased = false;
    int _purchasedCount = 0;
    bool _onSessionStartIsBuyer = false;
    OnChangeHandler onChanged_;
};

class OffersDataHandler final : public data::DefaultingDataHandler<OffersDataModel> {
public:
    using DefaultingDataHandler::DefaultingDataHandler;

protected:
    std::string handlerName() const override { return "OffersDataHandler"; }
};

class OffersDataProvider final : public data::DataProvider<OffersDataModel> {
public:
    static constexpr const char* FileName = "odm";
    OffersDataProvider() { PrepareDataHandler(); }

protected:
    void PrepareDataHandler() override { InitData(std::make_shared<OffersDataHandler>(FileName)); }
};

}  // namespace ombrix::offers
