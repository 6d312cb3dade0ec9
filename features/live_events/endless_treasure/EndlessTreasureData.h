#pragma once
// The endless treasure's content: the treasures of one live event (the weekly default pair
// "Three" and "Six", or one dated treasure), each a row layout, the colours of its places and the
// configured steps, free, rewarded-ad or paid, claimed in order. It is the data text of the
// live-event list "ETScheduledLiveEventDataListWithDefault" (cached as "etle", shipped under the
// same name).
//
// The reader takes the current live event's text once, at its making. A text the chain cannot
// run (a layout other than 3 or 6, fewer colours than the row has places, a treasure without
// steps, more than MaxSteps steps, or an unreadable text) is refused with one log line; the
// default live event's text is read in its place.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/live_events/ILiveEventProvider.h"
#include "foundation/data/ConsumableData.h"
#include "platform/base/Color.h"
#include "platform/json/JsonEngineTypes.h"
#include "platform/json/JsonFields.h"
#include "store/purchase/IAPProductCatalog.h"

namespace ombrix::features::liveevents {

enum class EndlessTreasureStepType : int32_t { Free = 0, Rewarded = 1, IAP = 2 };
// The value is also the number of steps the popup shows.
enum class EndlessTreasureLayOutTypeEnum : int32_t { Three = 3, Six = 6 };

struct EndlessTreasureStoreIds : store::ProductID {
    static const platform::JsonFields<EndlessTreasureStoreIds>& jsonFields();
};

struct EndlessTreasureStepDataModel {
    EndlessTreasureStepDataModel() = default;
    EndlessTreasureStepDataModel(const EndlessTreasureStepDataModel&) = default;
    // The reward items are shared, as in a copy.
    EndlessTreasureStepDataModel& operator=(const EndlessTreasureStepDataModel& other);

    EndlessTreasureStepType StepType = EndlessTreasureStepType::Free;
    bool DontShowTheCloseButton = false;
    // Seconds a rewarded step waits once it is current; 0 or less: no wait.
    int64_t BeforeItBeginsDuration = 0;
    bool IsItCovered = false;
    data::ConsumableData ConsumableDataRewards;
    EndlessTreasureStoreIds EndlessTreasureProductID;

    // The same six values; the reward items are shared.
    EndlessTreasureStepDataModel Copy() const { return *this; }
    static const platform::JsonFields<EndlessTreasureStepDataModel>& jsonFields();
};

struct EndlessTreasureData {
    std::string Key;
    std::string HeaderLocalizationKey;
    std::string SloganLocalizationKey;
    int32_t LayoutType = 3;
    std::vector<platform::Color> StepBgColorsList;
    std::vector<EndlessTreasureStepDataModel> TreasureDataModelList;

    static const platform::JsonFields<EndlessTreasureData>& jsonFields();
};

struct EndlessTreasure {
    static constexpr size_t MaxSteps = 1000;
    static constexpr size_t MaxTreasures = 16;

    std::vector<EndlessTreasureData> EndlessTreasureDatas;

    // Empty when the chain can run every treasure, else why not.
    std::string WhyUnusable() const;
    static const platform::JsonFields<EndlessTreasure>& jsonFields();
};

// The live-event list's reader (one for the run).
class EndlessTreasureLiveEvent {
public:
    static constexpr const char* ProviderId = "EndlessTreasureLiveEventProvider";
    static constexpr size_t MaxDataText = 256 * 1024;

    explicit EndlessTreasureLiveEvent(std::shared_ptr<const ILiveEventProvider> provider);

    // The record read at the making; none when neither the current nor the default live event
    // holds a usable one.
    const std::shared_ptr<const EndlessTreasure>& CurrentData() const { return _currentData; }
    // The dated live event covering the present, asked anew on every read; none when none does.
    std::optional<platform::DateTime> StartTime() const;
    std::optional<platform::DateTime> FinishTime() const;
    // The asset address of the key in the current (or the default) live event's table.
    std::optional<std::string> GetCurrentAssetAddress(const std::string& key) const;
    std::optional<std::string> GetDefaultAssetAddress(const std::string& key) const;

    // The record of a data text; throws with the reason when it is unreadable or unusable.
    static std::shared_ptr<const EndlessTreasure> Parser(const std::string& json);

private:
    static std::shared_ptr<const EndlessTreasure> Read(const ILiveEventData* data, const char* which);

    std::shared_ptr<const ILiveEventProvider> _provider;
    std::shared_ptr<const EndlessTreasure> _currentData;
};

}  // namespace ombrix::features::liveevents
