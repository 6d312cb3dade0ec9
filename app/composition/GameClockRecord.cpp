/*
 * Carries the game clock from one run to the next through a one-line text file. Write adds a line
 * break, which Read strips before parsing. Read answers unusable content with no value, leaving
 * the start time to its caller.
 */
#include "app/composition/GameClockRecord.h"

#include <charconv>
#include <string>

#include "platform/base/Log.h"
#include "platform/files/DataFolder.h"
#include "platform/files/TextFile.h"

namespace velmora::app {

namespace {

// 2000-01-01 and 3000-01-01, UTC.
constexpr int64_t EarliestSeconds = 946'684'800;
constexpr int64_t LatestSeconds = 32'503'680'000;
// A number of seconds and a line break; anything longer is not this record.
constexpr size_t MaxBytes = 32;

}  // namespace

std::filesystem::path GameClockRecord::DefaultFile() { return platform::files::persistentDataPath() / FileName; }

std::optional<int64_t> GameClockRecord::Read(const std::filesystem::path& file) {
    std::error_code missing;
    // A missing file passes without a warning; with the error_code, a failed lookup also ends here
    // instead of throwing.
    if (!std::filesystem::exists(file, missing)) return std::nullopt;
    const auto read = platform::files::readTextFile(file, MaxBytes);
    std::string text = read.text.value_or(std::string());
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    int64_t seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // Parsing stops at the first unusable character, so "1767225600x" leaves end one short and is
    // refused; 32503679999 is the last value accepted.
    if (!read.text || text.empty() || error != std::errc() || end != text.data() + text.size() ||
        seconds < EarliestSeconds || seconds >= LatestSeconds) {
        platform::Log::warning("GameClockRecord | " + file.filename().string() +
                               " holds no game clock; the clock starts at its default");
        return std::nullopt;
    }
    return seconds;
}

void GameClockRecord::Write(const std::filesystem::path& file, int64_t unixSeconds) {
    // Shared by every call in the process and never reset, so later failures stay silent even
    // after a successful write.
    static bool failureLogged = false;
    const std::string error = platform::files::writeTextFileAtomically(file, std::to_string(unixSeconds) + "\n");
    if (error.empty() || failureLogged) return;
    failureLogged = true;
    platform::Log::warning("GameClockRecord | the game clock could not be kept: " + error);
}

}  // namespace velmora::app
