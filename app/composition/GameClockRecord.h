#pragma once
// The game clock of the last run on this data folder, so that the next headless run goes on from
// it: a run's clock advances with its frames, not with the device's time, and a clock that began
// again at its fixed start on every run would never let a refill or a day come due. The record
// is one line of UTC Unix seconds in "GameClock.txt" of the data folder, written now and then
// while the game runs and at its end, so a run that is killed leaves its last few seconds.
#include <cstdint>
#include <filesystem>
#include <optional>

namespace velmora::app {

class GameClockRecord {
public:
    static constexpr const char* FileName = "GameClock.txt";
    // How far the clock runs between two writes, in seconds of the game clock.
    static constexpr int64_t WriteEverySeconds = 10;

    // The record of the player's data folder.
    static std::filesystem::path DefaultFile();

    // The seconds the file holds; none without a file, and none with a line for a file that is not
    // a whole number of seconds of the years 2000 to 2999 (outside input: it is not trusted).
    static std::optional<int64_t> Read(const std::filesystem::path& file);
    // Writes the seconds; a failure is logged once and the run goes on.
    static void Write(const std::filesystem::path& file, int64_t unixSeconds);
};

}  // namespace velmora::app
