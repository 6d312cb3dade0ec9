#pragma once
// What the kinds that sell a list of packages per tier share (choose one, pick one buy all,
// growing): the record and its tier entries, the tier rule every kind's record must keep, the
// lookup of a tier's list by order number, and the saved model of a kind with no fields of its own.
//
// A record must list each of the four tiers a player can hold exactly once; a record that does
// not is refused when a new offer would adopt it (CurrentDataProvider), so a kind never indexes a
// tier it lacks.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/data/IHasVersion.h"
#include "offers/system/CurrentDataProvider.h"
#include "offers/system/OfferDataConverter.h"
#include "offers/system/OfferRecords.h"
#include "offers/system/OfferTypeDataModel.h"
#include "platform/json/JsonFields.h"

namespace ombrix::offers {

inline constexpr int kLowestTier = 1;
inline constexpr int kHighestTier = 4;

// One tier's entry of a kind's record: the tier and its ordered list of packages.
struct OrderListTierModel : TieredOffer {
    OfferBaseWithOrderListAndConsumableData OfferBase;
    static const platform::JsonFields<OrderListTierModel>& jsonFields() {
        static const auto table = platform::JsonFields<OrderListTierModel>()
                                      .inherit(TieredOffer::jsonFields())
                                      .field("OfferBase", &OrderListTierModel::OfferBase);
        return table;
    }
};

// A kind's record: the shared offer fields, its version and the tier entries, which its JSON
// holds under `ListField` ("ChooseOneOfferTierList", ...). `Name` is what the record's log lines
// call it ("Ombrix.Offers.ChooseOneOfferBase"), the name the kind's record is known by.
template <const char* ListField, const char* Name>
class OrderListOfferRecord final : public OffersCommon, public data::IHasVersion {
public:
    static constexpr const char* FullName = Name;

    int version() const override { return _version; }
    void SetVersion(int value) { _version = value; }

    std::vector<OrderListTierModel> TierList;

    static const platform::JsonFields<OrderListOfferRecord>& jsonFields() {
        static const auto table = platform::JsonFields<OrderListOfferRecord>()
                                      .inherit(OffersCommon::jsonFields())
                                      .field("version", &OrderListOfferRecord::_version)
                                      .field(ListField, &OrderListOfferRecord::TierList);
        return table;
    }

private:
    int _version = 0;
};

// Empty when the entries hold the tiers 1 to 4 once each; else the first fault found.
template <class Entry>
std::string TierListBreach(const std::vector<Entry>& entries) {
    std::set<int> seen;
    for (const auto& entry : entries) {
        if (entry.TierLevel < kLowestTier || entry.TierLevel > kHighestTier)
            return "tier " + std::to_string(entry.TierLevel) + " is not a player tier";
        if (!seen.insert(entry.TierLevel).second) return "tier " + std::to_string(entry.TierLevel) + " is listed twice";
    }
    for (int tier = kLowestTier; tier <= kHighestTier; ++tier)
        if (!seen.count(tier)) return "tier " + std::to_string(tier) + " is missing";
    return {};
}

// A kind's record copy that refuses a record breaking the tier rule; `List` is the record's list
// of tier entries.
template <class Record, auto List>
class TierListCurrentDataProvider : public CurrentDataProvider<Record> {
public:
    using CurrentDataProvider<Record>::CurrentDataProvider;

protected:
    std::string Breach(const Record& record) const override { return TierListBreach(record.*List); }
};

// The record by tier: each tier's ordered list of packages, a package picked by its place
// (order number, from 0). A tier or order the record lacks has no package.
template <class Provider, class Product, auto List>
class OrderListDataConverter : public OfferDataConverter<Provider>, public IOfferDataConverterMultipleProduct {
public:
    const OfferBaseWithConsumableData* GetOfferData(int tierLevel, int orderNumber) const {
        const auto found = _basesDict.find(tierLevel);
        if (found == _basesDict.end() || orderNumber < 0) return nullptr;
        const auto& list = found->second.OfferList;
        return static_cast<size_t>(orderNumber) < list.size() ? &list[static_cast<size_t>(orderNumber)] : nullptr;
    }
    std::shared_ptr<IAPOffersProduct> GetOfferProduct(int tierLevel, int orderNumber) const override {
        const auto* offer = GetOfferData(tierLevel, orderNumber);
        return offer ? MakeProduct(*offer) : nullptr;
    }
    // A new product for each package of the tier, in order; empty for a tier the record lacks.
    std::vector<std::shared_ptr<IAPOffersProduct>> GetOfferProductList(int tierLevel) const {
        std::vector<std::shared_ptr<IAPOffersProduct>> products;
        const auto found = _basesDict.find(tierLevel);
        if (found == _basesDict.end()) return products;
        for (const auto& offer : found->second.OfferList) products.push_back(MakeProduct(offer));
        return products;
    }
    DiscountModel GetOfferDiscountModel(int tierLevel, int orderNumber) const override {
        const auto* offer = GetOfferData(tierLevel, orderNumber);
        return offer ? DiscountModel::From(offer->OffersBase) : DiscountModel(false, 0.0f);
    }

protected:
    OrderListDataConverter(std::shared_ptr<Provider> provider, std::shared_ptr<const platform::GameObject> mapButton)
        : OfferDataConverter<Provider>(std::move(provider), std::move(mapButton)) {
        InitOfferBasesDict(this->provider());
    }

    void InitOfferBasesDict(Provider& provider) override {
        std::map<int, OfferBaseWithOrderListAndConsumableData> tiers;
        if (const auto& record = provider.GetCurrentData())
            for (const auto& entry : (*record).*List) tiers.emplace(entry.TierLevel, entry.OfferBase);
        _basesDict = std::move(tiers);
    }

private:
    static std::shared_ptr<IAPOffersProduct> MakeProduct(const OfferBaseWithConsumableData& offer) {
        const auto& base = offer.OffersBase;
        return IAPOffersProduct::CreateInstance<Product>(base.ProductID, base.DefaultPrice, base.AdjustProductIDTokens,
                                                         offer.ConsumableData);
    }

    std::map<int, OfferBaseWithOrderListAndConsumableData> _basesDict;
};

// The saved model of a kind with only the shared offer fields: a purchase marks the offer bought.
template <class Self>
class PlainOfferDataModel : public OfferTypeDataModel<Self> {
public:
    void ResetData(OffersDataModel& offersDataModel, OffersNotificationDataModel& offersNotificationDataModel,
                   const std::string& type, int64_t startUnixSecond, int64_t finishUnixSecond) override {
        const Self backup(self());
        OfferTypeDataModel<Self>::ResetData(offersDataModel, offersNotificationDataModel, type, startUnixSecond,
                                            finishUnixSecond, self(), backup);
    }
    void OnPurchaseSuccess() override {
        const Self backup(self());
        this->_purchased = true;
        this->OnChangedInvoke(self(), backup);
    }
    std::shared_ptr<Self> Copy() const { return std::make_shared<Self>(static_cast<const Self&>(*this)); }
    static const platform::JsonFields<Self>& jsonFields() { return OfferTypeDataModel<Self>::BaseFields(); }

protected:
    PlainOfferDataModel() = default;
    PlainOfferDataModel(const PlainOfferDataModel& other) = default;

private:
    Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace ombrix::offers
