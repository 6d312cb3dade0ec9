#pragma once
// An analytics adapter for the tests of event senders: it keeps what each event held when it was
// sent (the name and copies of its lists; an absent list stays absent).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/analytics/IAnalyticsEvent.h"

namespace velmora_test {

class RecordingAnalyticsEvent final : public ombrix::systems::analytics::analyticsevent::IAnalyticsEvent {
public:
    using EventListsData = ombrix::systems::analytics::analyticsevent::EventListsData;
    struct Sent {
        std::string eventName;
        std::optional<EventListsData::TextList> parameters;
        std::optional<EventListsData::LongList> longParameters;
        std::optional<EventListsData::DoubleList> doubleParameters;
    };

    std::shared_ptr<const ombrix::systems::analytics::analyticsevent::EventTokenCollection> TokenCollection()
        const override {
        return nullptr;
    }
    void SendEvent(const ombrix::systems::analytics::analyticsevent::EventData& eventData) override {
        Sent sent{eventData.EventName().value_or(""), {}, {}, {}};
        if (const auto& lists = eventData.EventListsData()) {
            if (lists->Parameters()) sent.parameters = *lists->Parameters();
            if (lists->LongParameters()) sent.longParameters = *lists->LongParameters();
            if (lists->DoubleParameters()) sent.doubleParameters = *lists->DoubleParameters();
        }
        sent_.push_back(std::move(sent));
    }
    const std::vector<Sent>& sent() const { return sent_; }

private:
    std::vector<Sent> sent_;
};

}  // namespace velmora_test
