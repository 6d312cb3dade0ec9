/*
 * Turns the JSON text of a live event into a checked, read-only treasure record. The field tables
 * map JSON keys to members; the parser fills a record through them, has it checked and throws on
 * either failure, and the private reader turns that throw into a log line and a null. The
 * constructor does this once, for the current event and then, if needed, the default one. Dates
 * and asset addresses take another path: they are asked of the provider on each call and do not
 * depend on the record.
 */
#include "features/live_events/endless_treasure/EndlessTreasureData.h"

#include <stdexcept>
#include <utility>

#include "platform/base/Log.h"

namespace ombrix::features::liveevents {

// The three members belong to the base store::ProductID; this type adds only the table. Like the
// other tables here, it is built on the first call and then shared.
const platform::JsonFields<EndlessTreasureStoreIds>& EndlessTreasureStoreIds::jsonFields() {
    static const auto table = platform::JsonFields<EndlessTreasureStoreIds>()
                                  .field("ProductIdAndroid", &store::ProductID::ProductIdAndroid)
                                  .field("ProductIdAmazon", &store::ProductID::ProductIdAmazon)
                                  .field("ProductIdIOS", &store::ProductID::ProductIdIOS);
    return table;
}

// Of the rewards only ConsumableItems is assigned; anything else in the target's ConsumableData
// stays as it was. The copy constructor is defaulted, so a new member is copied there by itself
// but must be added here by hand.
EndlessTreasureStepDataModel& EndlessTreasureStepDataModel::operator=(const EndlessTreasureStepDataModel& other) {
    StepType = other.StepType;
    DontShowTheCloseButton = other.DontShowTheCloseButton;
    BeforeItBeginsDuration = other.BeforeItBeginsDuration;
    IsItCovered = other.IsItCovered;
    ConsumableDataRewards.ConsumableItems = other.ConsumableDataRewards.ConsumableItems;
    EndlessTreasureProductID = other.EndlessTreasureProductID;
    return *this;
}

const platform::JsonFields<EndlessTreasureStepDataModel>& EndlessTreasureStepDataModel::jsonFields() {
    using S = EndlessTreasureStepDataModel;
    static const auto table = platform::JsonFields<S>()
                                  .field("EndlessTreasureStepType", &S::StepType)
                                  .field("DontShowTheCloseButton", &S::DontShowTheCloseButton)
                                  .field("BeforeItBeginsDuration", &S::BeforeItBeginsDuration)
                                  .field("IsItCovered", &S::IsItCovered)
                                  .field("ConsumableDataRewards", &S::ConsumableDataRewards)
                                  .field("EndlessTreasureProductID", &S::EndlessTreasureProductID);
    return table;
}

const platform::JsonFields<EndlessTreasureData>& EndlessTreasureData::jsonFields() {
    using D = EndlessTreasureData;
    // LayoutType is read as a plain integer; narrowing it to 3 or 6 is left to WhyUnusable.
    static const auto table = platform::JsonFields<D>()
                                  .field("Key", &D::Key)
                                  .field("HeaderLocalizationKey", &D::HeaderLocalizationKey)
                                  .field("SloganLocalizationKey", &D::SloganLocalizationKey)
                                  .field("LayoutType", &D::LayoutType)
                                  .field("StepBgColorsList", &D::StepBgColorsList)
                                  .field("TreasureDataModelList", &D::TreasureDataModelList);
    return table;
}

const platform::JsonFields<EndlessTreasure>& EndlessTreasure::jsonFields() {
    static const auto table =
        platform::JsonFields<EndlessTreasure>().field("EndlessTreasureDatas", &EndlessTreasure::EndlessTreasureDatas);
    return table;
}

// Returns the first problem found, so the order of the checks decides the message. A treasure
// "Six" with layout 6 and five colours gives: treasure "Six" has 5 colours for 6 places.
std::string EndlessTreasure::WhyUnusable() const {
    if (EndlessTreasureDatas.empty()) return "no treasure";
    // The limit is inclusive: 16 treasures pass and 17 are refused.
    if (EndlessTreasureDatas.size() > MaxTreasures)
        return std::to_string(EndlessTreasureDatas.size()) + " treasures, more than " + std::to_string(MaxTreasures);
    for (const auto& treasure : EndlessTreasureDatas) {
        const std::string name = "treasure \"" + treasure.Key + "\"";
        if (treasure.LayoutType != 3 && treasure.LayoutType != 6)
            return name + " has the layout " + std::to_string(treasure.LayoutType) + ", not 3 or 6";
        // The layout is known to be 3 or 6 here, so the cast cannot turn a negative number into a
        // huge one. Surplus colours are accepted.
        if (treasure.StepBgColorsList.size() < static_cast<size_t>(treasure.LayoutType))
            return name + " has " + std::to_string(treasure.StepBgColorsList.size()) + " colours for " +
                   std::to_string(treasure.LayoutType) + " places";
        if (treasure.TreasureDataModelList.empty()) return name + " has no steps";
        if (treasure.TreasureDataModelList.size() > MaxSteps)
            return name + " has more than " + std::to_string(MaxSteps) + " steps";
        for (const auto& step : treasure.TreasureDataModelList) {
            // The enum has a fixed underlying type and can hold any int32_t, so a number outside 0
            // to 2 has to be caught here.
            const auto type = static_cast<int32_t>(step.StepType);
            if (type < 0 || type > 2) return name + " has a step of the type " + std::to_string(type);
        }
    }
    return {};
}

std::shared_ptr<const EndlessTreasure> EndlessTreasureLiveEvent::Parser(const std::string& json) {
    // Checked before parsing, so an oversized text costs no parse. The limit is 262144 bytes, and
    // a text of exactly that size still passes.
    if (json.size() > MaxDataText) throw std::runtime_error("a data text of " + std::to_string(json.size()) + " bytes");
    auto record = std::make_shared<EndlessTreasure>();
    platform::JsonReadIssues issues;
    if (!platform::fromJsonText(json, *record, &issues)) {
        std::string reasons;
        // All collected issues are joined with "; " into one reason, so the caller needs just one
        // log line. A failure without issues is reported as "unreadable".
        for (const auto& line : issues.lines()) reasons += (reasons.empty() ? "" : "; ") + line;
        throw std::runtime_error(reasons.empty() ? "unreadable" : reasons);
    }
    // A text can be well-formed JSON and still be refused here, which keeps unusable records from
    // being returned.
    if (const std::string why = record->WhyUnusable(); !why.empty()) throw std::runtime_error(why);
    return record;
}

// Null stands for both "no text" and "refused text", but only a refusal is logged here. Catching
// the exception lets the constructor go on to the default event.
std::shared_ptr<const EndlessTreasure> EndlessTreasureLiveEvent::Read(const ILiveEventData* data, const char* which) {
    if (!data || data->DataJson().empty()) return nullptr;
    try {
        return Parser(data->DataJson());
    } catch (const std::exception& error) {
        platform::Log::error(std::string("EndlessTreasureLiveEvent | The ") + which +
                             " live event's treasure is refused (" + error.what() + ").");
        return nullptr;
    }
}

EndlessTreasureLiveEvent::EndlessTreasureLiveEvent(std::shared_ptr<const ILiveEventProvider> provider)
    : _provider(std::move(provider)) {
    if (!_provider) {
        platform::Log::error("EndlessTreasureLiveEvent | No live-event list: there is no treasure.");
        return;
    }
    const auto current = _provider->CurrentLiveEventData();
    const auto fallback = _provider->DefaultLiveEvent();
    _currentData = Read(current.get(), "current");
    // The pointers are compared so that a provider giving the same object for both does not have
    // its refused text read and logged a second time.
    if (!_currentData && fallback && fallback != current) _currentData = Read(fallback.get(), "default");
    if (!_currentData) platform::Log::error("EndlessTreasureLiveEvent | No usable treasure in the live-event list.");
}

// Without a provider the answer is empty, as in the other queries below, so an object made without
// a live-event list can still be asked.
std::optional<platform::DateTime> EndlessTreasureLiveEvent::StartTime() const {
    return _provider ? _provider->CurrentLiveEventStartDate() : std::nullopt;
}

std::optional<platform::DateTime> EndlessTreasureLiveEvent::FinishTime() const {
    return _provider ? _provider->CurrentLiveEventFinishDate() : std::nullopt;
}

// Looks only in the current event's table, even when the record came from the default event. A key
// missing there is not looked up in the default table; that is a separate call.
std::optional<std::string> EndlessTreasureLiveEvent::GetCurrentAssetAddress(const std::string& key) const {
    const auto data = _provider ? _provider->CurrentLiveEventData() : nullptr;
    return data ? data->GetAddressFor(key) : std::nullopt;
}

std::optional<std::string> EndlessTreasureLiveEvent::GetDefaultAssetAddress(const std::string& key) const {
    const auto data = _provider ? _provider->DefaultLiveEvent() : nullptr;
    return data ? data->GetAddressFor(key) : std::nullopt;
}

}  // namespace ombrix::features::liveevents
