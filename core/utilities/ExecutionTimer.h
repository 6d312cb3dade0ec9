#pragma once
// A stopwatch with named checkpoints that reports its timings when disposed, to its receiver
// or, without one, as a plain message of the debug log.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Clock.h"

namespace brintel::utilities {

class ExecutionTimer {
public:
    struct Checkpoint {
        double time;  // milliseconds since start
        std::optional<std::string> name;
    };

    explicit ExecutionTimer(std::string title = "Execution",
                            std::function<void(const std::string&)> onDispose = nullptr,
                            const platform::Clock& clock = platform::ambientClock());
    ~ExecutionTimer();
    ExecutionTimer(const ExecutionTimer&) = delete;
    ExecutionTimer& operator=(const ExecutionTimer&) = delete;

    void Flash(std::optional<std::string> name = std::nullopt);
    // Reports once; the destructor reports when this was not called.
    void Dispose();

    static std::string TimeUnits(double milliseconds);

private:
    double ElapsedMs() const;

    const platform::Clock* clock_;
    int64_t start_;
    std::string title_;
    std::function<void(const std::string&)> onDispose_;
    std::vector<Checkpoint> checkpoints_;
    bool disposed_ = false;
};

}  // namespace brintel::utilities
