#pragma once
// Custom waits over a condition, for routines that wait on state rather than on time.
#include <functional>
#include <memory>
#include <utility>

#include "platform/routine/IEnumerator.h"

namespace platform {

// Waits until the condition holds (tested once per step; no wait when it already holds).
class WaitUntil final : public CustomYieldInstruction {
public:
    explicit WaitUntil(std::function<bool()> condition) : condition_(std::move(condition)) {}
    bool keepWaiting() override { return condition_ && !condition_(); }

private:
    std::function<bool()> condition_;
};

// Waits while the condition holds.
class WaitWhile final : public CustomYieldInstruction {
public:
    explicit WaitWhile(std::function<bool()> condition) : condition_(std::move(condition)) {}
    bool keepWaiting() override { return condition_ && condition_(); }

private:
    std::function<bool()> condition_;
};

inline std::shared_ptr<WaitUntil> waitUntil(std::function<bool()> condition) {
    return std::make_shared<WaitUntil>(std::move(condition));
}
inline std::shared_ptr<WaitWhile> waitWhile(std::function<bool()> condition) {
    return std::make_shared<WaitWhile>(std::move(condition));
}

}  // namespace platform
