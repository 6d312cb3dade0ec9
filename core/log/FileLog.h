#pragma once
// Appends timestamped lines to one text file per local day ("Log_2024-03-07.txt") in a folder.
// The time comes from the clock handed in, so a session crossing midnight can be replayed.
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "core/log/Log.h"
#include "platform/base/Clock.h"

namespace brintel::core {

class FileLog final : public qdebug::ILogger {
public:
    static constexpr size_t logCrop = 500;

    explicit FileLog(std::string logDirectory, const platform::Clock& clock = platform::ambientClock());

    // Throws when the file cannot be written; the log reports that and goes on.
    void OnLogMessage(const qdebug::IMessage& message) override;
    void OnStart() override {}
    void OnStop() override {}

    // The file of the day of the last message; empty before the first one.
    std::filesystem::path CurrentFile() const;

    // The whole line cut to logCrop characters (UTF-16 units), with "..." when it was cut.
    static std::string Crop(const std::string& line);

private:
    std::string logDirectory_;
    const platform::Clock* clock_;
    mutable std::mutex fileLock_;
    std::filesystem::path logFile_;
    // Kept per logger: two logs in different folders each roll over on their own first message
    // of the new day.
    std::optional<int32_t> logPeriod_;
};

}  // namespace brintel::core
