#pragma once
// The analytics as the game runs them, for the tests of event senders: the real analytics and
// attribution adapters over the recorded SDKs, the analytics SDK started, and the level context
// read from a progress model the test sets. Tests read what reached the SDKs as JSON lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/analytics/AppsFlyerAnalyticsEvent.h"
#include "foundation/analytics/FirebaseAnalyticsEvent.h"
#include "foundation/analytics/IDefaultParameterProvider.h"
#include "foundation/async/IInitializeAsync.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/sdk/AnalyticsSdkScripts.h"
#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/AnalyticsSdk.h"
#include "platform/task/FrameTasks.h"

namespace velmora_test {

// An analytics SDK whose start has succeeded.
class StartedAnalyticsInitializer final : public ombrix::utilities::common::IInitializeAsync {
public:
    bool IsInitialized() const override { return true; }
    platform::Task<> InitializeAsync() override { return platform::completedTask(); }
};

struct RecordedAnalytics : ::testing::Test {
    using IAnalyticsEvent = ombrix::systems::analytics::analyticsevent::IAnalyticsEvent;
    using Json = nlohmann::ordered_json;

    RecordedAnalytics() {
        platform::PlayerPrefs::DeleteAll();
        core->SetCurrentLevel(12);
        core->SetCurrentLevelSubLevels(2);
        core->SetCurrentLevelRevision(5);
    }
    ~RecordedAnalytics() override { platform::PlayerPrefs::DeleteAll(); }

    // The analytics SDK's events, and the attribution SDK's, in order.
    std::vector<Json> Logged() const { return sdk->record().calls("logEvent"); }
    std::vector<Json> Attributed() const { return sdk->record().calls("sendEvent"); }
    // The calls of the record in order, each as "<sdk>.<call>[.<event name>]".
    std::vector<std::string> Calls() const {
        std::vector<std::string> calls;
        for (const auto& line : sdk->record().lines()) {
            std::string call = line.at("sdk").get<std::string>() + "." + line.at("call").get<std::string>();
            if (line.contains("name")) call += "." + line.at("name").get<std::string>();
            calls.push_back(call);
        }
        return calls;
    }
    // A line's parameters as "name=value", in order.
    static std::vector<std::string> Pairs(const Json& line) {
        std::vector<std::string> pairs;
        for (const auto& parameter : line.at("parameters")) {
            const auto& value = parameter.at("value");
            pairs.push_back(parameter.at("name").get<std::string>() + "=" +
                            (value.is_string() ? value.get<std::string>() : value.dump()));
        }
        return pairs;
    }

    platform::LogCapture log;
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::FrameTasks tasks{loop};
    std::shared_ptr<platform::services::RecordedAnalyticsSdk> sdk =
        std::make_shared<platform::services::RecordedAnalyticsSdk>();
    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    std::shared_ptr<IAnalyticsEvent> analytics = std::make_shared<ombanalytics::FirebaseAnalyticsEvent>(
        sdk, std::make_shared<StartedAnalyticsInitializer>(),
        std::make_shared<ombanalytics::AnalyticsEventDefaultParameterMiddleMan>(core), tasks);
    std::shared_ptr<IAnalyticsEvent> attribution = std::make_shared<ombanalytics::AppsFlyerAnalyticsEvent>(
        std::make_shared<ombrix::services::AppsFlyerSdkScript>(sdk, tasks), tasks);
};

}  // namespace velmora_test
