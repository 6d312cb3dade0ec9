#pragma once
// The player's offer tier as saved ("ofrts"): the tier 1 to 4, the kind bought last, the offers
// counted as expired since the tier last moved, and whether the tier goes down when the next
// offer is chosen. Every setter saves; UpdateModel is the rules' one write, which saves after
// each value and once more at its end. The time of the last update lives in memory only.
#include <memory>
#include <string>

#include "foundation/data/DataProvider.h"
#include "foundation/data/DefaultingDataHandler.h"
#include "foundation/data/IHasOnChangedEvent.h"
#include "platform/base/DateTime.h"
#include "platform/json/JsonFields.h"

namespace ombrix::offers {

class TierDataModel final : public data::IHasOnChangedEvent<TierDataModel> {
public:
    TierDataModel() = default;
    TierDataModel(const TierDataModel& other);
    TierDataModel& operator=(const TierDataModel&) = delete;

    int tierLevel() const { return _tierLevel; }
    void SetTierLevel(int value);
    const std::string& lastBoughtOfferType() const { return _lastBoughtOfferType; }
    void SetLastBoughtOfferType(std::string value);
    int expiredOfferCount() const { return _expiredOfferCount; }
    void SetExpiredOfferCount(int value);
    bool mustTierDecreaseAtNextOffer() const { return _mustTierDecreaseAtNextOffer; }
    void SetMustTierDecreaseAtNextOffer(bool value);
    const platform::DateTime& lastUpdate() const { return lastUpdate_; }

    void UpdateModel(int tierLevel, std::string lastBoughtOfferType, int expiredOfferCount,
                     bool mustTierDecreaseAtNextOffer);

    std::shared_ptr<TierDataModel> Copy() const { return std::make_shared<TierDataModel>(*this); }
    OnChangeHandler& OnChanged() override { return onChanged_; }

    static const platform::JsonFields<TierDataModel>& jsonFields();

private:
    int _tierLevel = 1;
    std::string _lastBoughtOfferType;
    int _expiredOfferCount = 0;
    bool _mustTierDecreaseAtNextOffer = false;
    platform::DateTime lastUpdate_;
    OnChangeHandler onChanged_;
};

class TierDataHandler final : public data::DefaultingDataHandler<TierDataModel> {
public:
    using DefaultingDataHandler::DefaultingDataHandler;

protected:
    std::string handlerName() const override { return "TierDataHandler"; }
};

class TierDataProvider final : public data::DataProvider<TierDataModel> {
public:
    static constexpr const char* FileName = "ofrts";
    TierDataProvider() { PrepareDataHandler(); }

protected:
    void PrepareDataHandler() override { InitData(std::make_shared<TierDataHandler>(FileName)); }
};

}  // namespace ombrix::offers
