#pragma once
// A booster's use as the scene hears it: a bus with the booster's signals declared, on which
// every fired signal is written by name in order, and a stock of `stock` units that writes its
// "TryTake" and "GiveBack" into the same list, so one list shows the whole order of a use.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "match3/pieces/boosters/BoosterSignals.h"
#include "match3/pieces/ports/IBoosterStock.h"
#include "platform/di/SignalBus.h"

namespace velmora_test {

class BoosterSignalLog final : public ombrix::gameplay::match3::IBoosterStock {
public:
    BoosterSignalLog() {
        namespace m3 = ombrix::gameplay::match3;
        Record<m3::OmbSignalBoosterSelected>("OmbSignalBoosterSelected");
        Record<m3::OmbSignalBoosterTargetSelected>("OmbSignalBoosterTargetSelected");
        Record<m3::OmbSignalBoosterUsageAborted>("OmbSignalBoosterUsageAborted");
        Record<m3::OmbSignalBoosterUsageCompleted>("OmbSignalBoosterUsageCompleted");
        bus->DeclareSignal<m3::SignalPauseGameplay>();
        bus->DeclareSignal<m3::OmbSignalForceAbortBoosterUsage>();
        bus->DeclareSignal<m3::OmbSignalForceSetTargetSlotRandomly>();
    }
    BoosterSignalLog(const BoosterSignalLog&) = delete;
    BoosterSignalLog& operator=(const BoosterSignalLog&) = delete;

    bool TryTake(const std::string&) override {
        fired.emplace_back("TryTake");
        if (stock <= 0) return false;
        --stock;
        return true;
    }
    void GiveBack(const std::string&) override {
        fired.emplace_back("GiveBack");
        ++stock;
    }
    // What the scene says to a booster in use.
    template <class S>
    void Fire(const S& signal) const {
        bus->Fire(signal);
    }

    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    std::vector<std::string> fired;
    int32_t stock = 0;

private:
    template <class S>
    void Record(const char* name) {
        bus->DeclareSignal<S>();
        heard_.push_back(bus->Subscribe<S>([this, name] { fired.emplace_back(name); }));
    }

    std::vector<platform::SignalSubscription> heard_;
};

}  // namespace velmora_test
