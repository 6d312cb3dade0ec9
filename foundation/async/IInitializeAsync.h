#pragma once
// The start-up contract of every service that must finish an asynchronous start before the game
// relies on it: whether it is ready, and the start itself, run once and handed to every caller
// as the same task.
#include <string>

#include "platform/task/Task.h"

namespace ombrix::utilities::common {

class IInitializeAsync {
public:
    virtual ~IInitializeAsync() = default;
    virtual bool IsInitialized() const = 0;
    // The same task for every caller until the service is ready (then a completed one).
    virtual platform::Task<> InitializeAsync() = 0;
    // How start-up lines name the service: its class unless it says otherwise.
    virtual std::string InitializationName() const;
};

}  // namespace ombrix::utilities::common
