/*
 * Runs the analytics SDK's start as one coroutine: the dependency check comes first, and its
 * answer decides whether anything else happens. Once the service is marked ready, the first-open
 * time is recorded through the stored preferences, which also serve as the memory that it was done
 * before.
 */
#include "foundation/sdk/FirebaseInitializer.h"

#include <fmt/format.h>

#include "foundation/qa/QALogger.h"
#include "foundation/time/DateTimeSerializer.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "platform/base/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/AnalyticsSdk.h"

namespace ombrix::services {

using platform::services::DependencyStatus;

FirebaseInitializer::FirebaseInitializer(std::shared_ptr<platform::services::AnalyticsSdk> sdk,
                                         std::shared_ptr<const utilities::common::IDateTimeNowProvider> clock,
                                         platform::FrameTasks& timers)
    : InitializeSystemAsync(timers), sdk_(std::move(sdk)), clock_(std::move(clock)) {}

platform::Task<> FirebaseInitializer::InitializeInternalAsync() {
    const DependencyStatus status = co_await sdk_->CheckAndFixDependenciesAsync();
    // An early return leaves _isInitialized false and the first-open key unwritten, so a later run
    // can still record it.
    if (status != DependencyStatus::Available) {
        platform::Log::error("Could not resolve all Firebase dependencies: " + std::string(toString(status)));
        co_return;
    }
    const std::string app = sdk_->DefaultAppName();
    _isInitialized = true;
    RecordFirstOpenTime();
    platform::Log::info("Firebase initialized with app " + app);
}

void FirebaseInitializer::RecordFirstOpenTime() {
    // The key's presence alone is the mark, whatever its value, and it gates the user property
    // below as well.
    if (platform::PlayerPrefs::HasKey(FirstOpenTimeKey)) return;
    const platform::DateTime now = clock_->utcNow();
    // The UTC time becomes decimal text: 2024-01-01 00:00:00 gives "1704067200".
    const std::string seconds =
        std::to_string(utilities::common::DateTimeSerializer::Timestamp::ToUnixTimeSeconds(now));
    platform::PlayerPrefs::SetString(FirstOpenTimeKey, seconds);
    // A once-only fact: written to the file now, not at the end of a run that may not end well.
    platform::PlayerPrefs::Save();
    platform::Log::info(
        fmt::format("Custom First Open Timestamp {0} Date time {1}", seconds, qa::QALogger::GeneralDateTime(now)));
    // Sends the same text that was stored, so both hold one value.
    sdk_->SetUserProperty(FirstOpenTimeKey, seconds);
}

}  // namespace ombrix::services
