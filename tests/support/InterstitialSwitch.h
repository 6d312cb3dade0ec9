#pragma once
// A pacing rule that only says whether interstitials are on, for the views that hide or move
// with them.
#include <string>

#include "gameplay/loop/ports/AdsController.h"
#include "platform/task/Task.h"

namespace velmora_test {

class InterstitialSwitch final : public ombrix::gameplay::loop::IInterstitialShowCondition {
public:
    explicit InterstitialSwitch(bool on = true) : on(on) {}
    int32_t DataVersion() const override { return 1; }
    bool CanShowInterstitial() const override { return on; }
    platform::Task<> InitializeTask() const override { return platform::completedTask(); }
    platform::Task<> LoadData(const std::string&) override { return platform::completedTask(); }
    bool on = true;
};

}  // namespace velmora_test
