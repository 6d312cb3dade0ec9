#pragma once
// The three analytics facts of the player, saved enciphered as "als": the custom first-open time
// (UTC Unix seconds as text, as the preference "CustomFirstOpenTime" holds it), the deep-link user
// segment and the deep-link campaign source, each absent until set, and the cloud save's version,
// which this record never changes itself. Only a stored copy applied through Set changes it in
// the game; a fresh install writes no file until then.
//
// Every write raises OnChanged once with the record and a copy taken before it, also when the
// value stays. A copy holds the three texts only: not the version, not the listeners.
#include <memory>
#include <optional>
#include <string>

#include "foundation/data/DataProvider.h"
#include "foundation/data/DefaultingDataHandler.h"
#include "foundation/data/IHasOnChangedEvent.h"
#include "foundation/data/IHasVersion.h"
#include "platform/json/JsonFields.h"

namespace ombrix::data {

class AnalyticsDataModel final : public IHasOnChangedEvent<AnalyticsDataModel>, public IHasVersion {
public:
    using Text = std::optional<std::string>;

    AnalyticsDataModel() = default;
    AnalyticsDataModel(const AnalyticsDataModel&) = delete;
    AnalyticsDataModel& operator=(const AnalyticsDataModel&) = delete;

    const Text& CustomFirstOpenTime() const { return _customFirstOpenTime; }
    void SetCustomFirstOpenTime(Text value);
    const Text& DeepLinkUserSegment() const { return _deepLinkUserSegment; }
    void SetDeepLinkUserSegment(Text value);
    const Text& DeepLinkCampaignSource() const { return _deepLinkCampaignSource; }
    void SetDeepLinkCampaignSource(Text value);

    // Takes the other record's three texts in one change; the version stays this record's.
    void Set(const AnalyticsDataModel& other);
    std::shared_ptr<AnalyticsDataModel> Copy() const;

    int Version() const { return _version; }
    int version() const override { return _version; }

    OnChangeHandler& OnChanged() override { return onChanged_; }

    // The device file's form: "_customFirstOpenTime", "_deepLinkUserSegment",
    // "_deepLinkCampaignSource", "_version".
    static const platform::JsonFields<AnalyticsDataModel>& jsonFields();
    // The game server's form: "Version", "CustomFirstOpenTime", "DeepLinkUserSegment",
    // "DeepLinkCampaignSource".
    static const platform::JsonFields<AnalyticsDataModel>& serverJsonFields();

private:
    void Write(Text AnalyticsDataModel::*field, Text value);

    Text _customFirstOpenTime;
    Text _deepLinkUserSegment;
    Text _deepLinkCampaignSource;
    int _version = 0;
    OnChangeHandler onChanged_;
};

class AnalyticsDataHandler final : public DefaultingDataHandler<AnalyticsDataModel> {
public:
    using DefaultingDataHandler<AnalyticsDataModel>::DefaultingDataHandler;

protected:
    std::string handlerName() const override { return "AnalyticsDataHandler"; }
};

class AnalyticsDataProvider final : public DataProvider<AnalyticsDataModel> {
public:
    static constexpr const char* FILE_NAME = "als";

    AnalyticsDataProvider() { PrepareDataHandler(); }

protected:
    void PrepareDataHandler() override { InitData(std::make_shared<AnalyticsDataHandler>(FILE_NAME)); }
};

}  // namespace ombrix::data
