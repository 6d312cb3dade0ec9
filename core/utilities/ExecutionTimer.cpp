/*
 * Measures the time from construction to disposal and reports it once as text, to the given
 * receiver or else to the log. Flash stores intermediate times, which Dispose lists after the
 * total.
 */
#include "core/utilities/ExecutionTimer.h"

#include <fmt/format.h>

#include "core/log/Log.h"

namespace brintel::utilities {

ExecutionTimer::ExecutionTimer(std::string title, std::function<void(const std::string&)> onDispose,
                               const platform::Clock& clock)
    : clock_(&clock), start_(clock.monotonicMicros()), title_(std::move(title)), onDispose_(std::move(onDispose)) {}

ExecutionTimer::~ExecutionTimer() {
    try {
        Dispose();
    } catch (...) {
        // A receiver that fails must not take the process down from a destructor.
    }
}

double ExecutionTimer::ElapsedMs() const { return static_cast<double>(clock_->monotonicMicros() - start_) / 1000.0; }

void ExecutionTimer::Flash(std::optional<std::string> name) { checkpoints_.push_back({ElapsedMs(), std::move(name)}); }

void ExecutionTimer::Dispose() {
    if (disposed_) return;
    // Set before the receiver runs, so a receiver that throws is not called a second time by the
    // destructor.
    disposed_ = true;
    const double total = ElapsedMs();
    std::string report;
    if (checkpoints_.empty()) {
        report = title_ + ": " + TimeUnits(total);
    } else {
        report = title_ + ":\nTotal: " + TimeUnits(total);
        double previous = 0;
        for (size_t i = 0; i < checkpoints_.size(); ++i) {
            const auto& c = checkpoints_[i];
            // Each line shows the time since the checkpoint before it: marks at 5 and 12 ms read
            // 5.00ms. and 7.00ms. Time after the last mark shows only in the total.
            report += "\n" + c.name.value_or("Checkpoint" + std::to_string(i)) + ": " + TimeUnits(c.time - previous);
            previous = c.time;
        }
    }
    if (onDispose_) {
        onDispose_(report);
    } else {
        qdebug::Log::Plain(report);
    }
}

// Takes milliseconds and picks the unit by size: 1500 gives "1.50s." and 0.25 gives "250.00mcs."
// Negative times are formatted by magnitude, so the thresholds need only handle positive ones.
std::string ExecutionTimer::TimeUnits(double t) {
    if (t < 0) return "-" + TimeUnits(-t);
    if (t >= 1000) return fmt::format("{:.2f}s.", t / 1000);
    if (t >= 1) return fmt::format("{:.2f}ms.", t);
    if (t >= static_cast<double>(0.001f)) return fmt::format("{:.2f}mcs.", t * 1000);
    if (t >= static_cast<double>(0.000001f)) return fmt::format("{:.2f}ns.", t * 1000000);
    return t != 0 ? "~0" : "0";
}

}  // namespace brintel::utilities
