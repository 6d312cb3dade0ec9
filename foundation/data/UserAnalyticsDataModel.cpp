/*
 * Keeps three optional analytics texts and mirrors the two deep-link ones to the device
 * preferences and the SDK. Edits run through Change, which raises OnChanged with the state before
 * and after. The handler's Load decides where a record comes from: memory, then the file, then the
 * preferences.
 */
#include "foundation/data/UserAnalyticsDataModel.h"

#include "foundation/data/ModelFile.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/AnalyticsSdk.h"

namespace useranalyticsdata::model {

// Neither the SDK nor the listeners are copied, so a snapshot has only the three texts.
std::shared_ptr<AnalyticsDataModel> AnalyticsDataModel::Copy() const {
    auto copy = std::make_shared<AnalyticsDataModel>();
    copy->_customFirstOpenTime = _customFirstOpenTime;
    copy->_deepLinkUserSegment = _deepLinkUserSegment;
    copy->_deepLinkCampaignSource = _deepLinkCampaignSource;
    return copy;
}

// The old state is taken before the edit runs and listeners are called after it, so they find the
// preferences and user properties already written.
template <class Edit>
void AnalyticsDataModel::Change(Edit&& edit) {
    const auto old = Copy();
    edit();
    onChanged_.raise(*this, *old);
}

void AnalyticsDataModel::SetCustomFirstOpenTime(Text value) {
    Change([&] { _customFirstOpenTime = std::move(value); });
}

void AnalyticsDataModel::SetDeepLinkUserSegment(Text value) {
    Change([&] {
        _deepLinkUserSegment = std::move(value);
        // An unset value is mirrored as empty text. The preference key then exists, so a later
        // fresh record reads back an empty text, not an unset one.
        const std::string text = _deepLinkUserSegment.value_or("");
        if (sdk_) sdk_->SetUserProperty("DeepLinkLabel", text);
        platform::PlayerPrefs::SetString(DeepLinkUserSegmentPrefName, text);
    });
}

void AnalyticsDataModel::SetDeepLinkCampaignSource(Text value) {
    Change([&] {
        _deepLinkCampaignSource = std::move(value);
        const std::string text = _deepLinkCampaignSource.value_or("");
        platform::PlayerPrefs::SetString(DeepLinkCampaignSourcePrefName, text);
        if (sdk_) sdk_->SetUserProperty("DeepLinkCampaignSource", text);
    });
}

// Assigns the fields directly instead of through the setters: three facts make one OnChanged, and
// neither preferences nor SDK are written.
void AnalyticsDataModel::Set(const AnalyticsDataModel& other) {
    Text firstOpen = other._customFirstOpenTime;
    Text segment = other._deepLinkUserSegment;
    Text source = other._deepLinkCampaignSource;
    Change([&] {
        _customFirstOpenTime = std::move(firstOpen);
        _deepLinkUserSegment = std::move(segment);
        _deepLinkCampaignSource = std::move(source);
    });
}

const platform::JsonFields<AnalyticsDataModel>& AnalyticsDataModel::jsonFields() {
    static const auto table = platform::JsonFields<AnalyticsDataModel>()
                                  .field("_customFirstOpenTime", &AnalyticsDataModel::_customFirstOpenTime)
                                  .field("_deepLinkUserSegment", &AnalyticsDataModel::_deepLinkUserSegment)
                                  .field("_deepLinkCampaignSource", &AnalyticsDataModel::_deepLinkCampaignSource);
    return table;
}

std::shared_ptr<AnalyticsDataModel> AnalyticsDataHandler::Load() {
    if (Data) return Data;
    ombrix::data::ModelFile::removeLeftoverTemporary(FilePath, handlerName());
    if (FileExists()) {
        // The base class loads the file; when it yields nothing, control falls through to the
        // fresh record below.
        if (auto loaded = DataHandler::Load()) {
            loaded->UseAnalyticsSdk(sdk_);
            return loaded;
        }
    }
    auto model = std::make_shared<AnalyticsDataModel>();
    // The SDK, Data and the save subscription are in place before the setters run, so the values
    // taken from the preferences reach the user properties and raise OnChanged with saving
    // attached.
    model->UseAnalyticsSdk(sdk_);
    Data = model;
    SubscribeSave(model);
    if (platform::PlayerPrefs::HasKey(model->DeepLinkUserSegmentPrefName))
        model->SetDeepLinkUserSegment(platform::PlayerPrefs::GetString(model->DeepLinkUserSegmentPrefName));
    if (platform::PlayerPrefs::HasKey(model->DeepLinkCampaignSourcePrefName))
        model->SetDeepLinkCampaignSource(platform::PlayerPrefs::GetString(model->DeepLinkCampaignSourcePrefName));
    // Set without a HasKey check, so a fresh record raises OnChanged at least once even when the
    // preferences are empty.
    model->SetCustomFirstOpenTime(platform::PlayerPrefs::GetString(model->CustomFirstOpenTimePrefName, ""));
    return model;
}

}  // namespace useranalyticsdata::model
