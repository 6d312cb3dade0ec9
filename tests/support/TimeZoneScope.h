#pragma once
// Plays a test in another device time zone: sets TZ (a zone name or a POSIX rule) and restores
// the previous zone when it ends.
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace velmora_test {

class TimeZoneScope {
public:
    explicit TimeZoneScope(const char* zone) {
        if (const char* previous = std::getenv("TZ")) previous_ = previous;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZoneScope() {
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    TimeZoneScope(const TimeZoneScope&) = delete;
    TimeZoneScope& operator=(const TimeZoneScope&) = delete;

private:
    std::optional<std::string> previous_;
};

}  // namespace velmora_test
