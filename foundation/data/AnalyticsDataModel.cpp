/*
 * Changes the analytics texts so that listeners can compare before and after. The single setters
 * go through Write, while Set replaces the three texts together; both take a Copy first, change
 * the fields and then raise the event. The two JSON tables map the same four members under
 * different names.
 */
#include "foundation/data/AnalyticsDataModel.h"

namespace ombrix::data {

// A new text field must be added here by hand, or listeners would see it empty in the old record.
// The version stays at its default: a record at version 7 yields a copy at 0.
std::shared_ptr<AnalyticsDataModel> AnalyticsDataModel::Copy() const {
    auto copy = std::make_shared<AnalyticsDataModel>();
    copy->_customFirstOpenTime = _customFirstOpenTime;
    copy->_deepLinkUserSegment = _deepLinkUserSegment;
    copy->_deepLinkCampaignSource = _deepLinkCampaignSource;
    return copy;
}

// The member pointer picks the field, so the setters share one order of steps. The old copy lives
// only until this call returns unless a handler copies what it needs.
void AnalyticsDataModel::Write(Text AnalyticsDataModel::*field, Text value) {
    const auto old = Copy();
    this->*field = std::move(value);
    onChanged_.raise(*this, *old);
}

void AnalyticsDataModel::SetCustomFirstOpenTime(Text value) {
    Write(&AnalyticsDataModel::_customFirstOpenTime, std::move(value));
}

void AnalyticsDataModel::SetDeepLinkUserSegment(Text value) {
    Write(&AnalyticsDataModel::_deepLinkUserSegment, std::move(value));
}

void AnalyticsDataModel::SetDeepLinkCampaignSource(Text value) {
    Write(&AnalyticsDataModel::_deepLinkCampaignSource, std::move(value));
}

void AnalyticsDataModel::Set(const AnalyticsDataModel& other) {
    // Taken before the change, so setting a record to itself keeps its texts.
    Text firstOpen = other._customFirstOpenTime;
    Text segment = other._deepLinkUserSegment;
    Text source = other._deepLinkCampaignSource;
    // One copy before the three assignments and one raise after them: no listener sees a
    // half-replaced record.
    const auto old = Copy();
    _customFirstOpenTime = std::move(firstOpen);
    _deepLinkUserSegment = std::move(segment);
    _deepLinkCampaignSource = std::move(source);
    onChanged_.raise(*this, *old);
}

// Built on the first call and shared afterwards. The names are part of the stored form, so
// renaming one loses touch with existing files.
const platform::JsonFields<AnalyticsDataModel>& AnalyticsDataModel::jsonFields() {
    static const auto table = platform::JsonFields<AnalyticsDataModel>()
                                  .field("_customFirstOpenTime", &AnalyticsDataModel::_customFirstOpenTime)
                                  .field("_deepLinkUserSegment", &AnalyticsDataModel::_deepLinkUserSegment)
                                  .field("_deepLinkCampaignSource", &AnalyticsDataModel::_deepLinkCampaignSource)
                                  .field("_version", &AnalyticsDataModel::_version);
    return table;
}

const platform::JsonFields<AnalyticsDataModel>& AnalyticsDataModel::serverJsonFields() {
    static const auto table = platform::JsonFields<AnalyticsDataModel>()
                                  .field("Version", &AnalyticsDataModel::_version)
                                  .field("CustomFirstOpenTime", &AnalyticsDataModel::_customFirstOpenTime)
                                  .field("DeepLinkUserSegment", &AnalyticsDataModel::_deepLinkUserSegment)
                                  .field("DeepLinkCampaignSource", &AnalyticsDataModel::_deepLinkCampaignSource);
    return table;
}

}  // namespace ombrix::data
