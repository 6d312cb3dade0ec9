#pragma once
// The mirroring form of the analytics facts: the same three texts in the same "als" file, but a
// fresh record copies the device preferences into itself when its handler first makes it, and
// the two deep-link facts are written back to the preferences and to the analytics SDK's user
// properties whenever they are set ("DeepLinkLabel" for the segment, "DeepLinkCampaignSource"
// for the source). It carries no version. The game binds the plain record
// (foundation/data/AnalyticsDataModel.h); this form is kept for a build that mirrors the
// preferences, and nothing in the game makes it.
#include <memory>
#include <optional>
#include <string>

#include "foundation/data/DataHandler.h"
#include "foundation/data/DataProvider.h"
#include "foundation/data/IHasOnChangedEvent.h"
#include "platform/json/JsonFields.h"

namespace platform::services {
class AnalyticsSdk;
}  // namespace platform::services

namespace useranalyticsdata::model {

class AnalyticsDataModel final : public ombrix::data::IHasOnChangedEvent<AnalyticsDataModel> {
public:
    using Text = std::optional<std::string>;

    const std::string DeepLinkUserSegmentPrefName = "DeepLinkUserSegment";
    const std::string DeepLinkCampaignSourcePrefName = "DeepLinkCampaignSource";
    const std::string CustomFirstOpenTimePrefName = "CustomFirstOpenTime";

    AnalyticsDataModel() = default;
    AnalyticsDataModel(const AnalyticsDataModel&) = delete;
    AnalyticsDataModel& operator=(const AnalyticsDataModel&) = delete;

    const Text& CustomFirstOpenTime() const { return _customFirstOpenTime; }
    void SetCustomFirstOpenTime(Text value);
    const Text& DeepLinkUserSegment() const { return _deepLinkUserSegment; }
    void SetDeepLinkUserSegment(Text value);
    const Text& DeepLinkCampaignSource() const { return _deepLinkCampaignSource; }
    void SetDeepLinkCampaignSource(Text value);

    void Set(const AnalyticsDataModel& other);
    std::shared_ptr<AnalyticsDataModel> Copy() const;

    // The SDK the user properties go to; none: they are not set.
    void UseAnalyticsSdk(std::shared_ptr<platform::services::AnalyticsSdk> sdk) { sdk_ = std::move(sdk); }

    OnChangeHandler& OnChanged() override { return onChanged_; }

    static const platform::JsonFields<AnalyticsDataModel>& jsonFields();

private:
    template <class Edit>
    void Change(Edit&& edit);

    Text _customFirstOpenTime;
    Text _deepLinkUserSegment;
    Text _deepLinkCampaignSource;
    std::shared_ptr<platform::services::AnalyticsSdk> sdk_;
    OnChangeHandler onChanged_;
};

class AnalyticsDataHandler final : public ombrix::data::DataHandler<AnalyticsDataModel> {
public:
    AnalyticsDataHandler(std::string_view fileName, std::shared_ptr<platform::services::AnalyticsSdk> sdk)
        : DataHandler(fileName), sdk_(std::move(sdk)) {}

    // The held record; else the file's; else a fresh record filled from the preferences, each
    // fact that is there, and the first-open time as the empty text when it is not.
    std::shared_ptr<AnalyticsDataModel> Load() override;

protected:
    std::string handlerName() const override { return "AnalyticsDataHandler"; }

private:
    std::shared_ptr<platform::services::AnalyticsSdk> sdk_;
};

class AnalyticsDataProvider final : public ombrix::data::DataProvider<AnalyticsDataModel> {
public:
    static constexpr const char* FILE_NAME = "als";

    explicit AnalyticsDataProvider(std::shared_ptr<platform::services::AnalyticsSdk> sdk) : sdk_(std::move(sdk)) {
        PrepareDataHandler();
    }

protected:
    void PrepareDataHandler() override { InitData(std::make_shared<AnalyticsDataHandler>(FILE_NAME, sdk_)); }

private:
    std::shared_ptr<platform::services::AnalyticsSdk> sdk_;
};

}  // namespace useranalyticsdata::model
