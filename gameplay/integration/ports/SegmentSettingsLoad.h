#pragma once
// A settings record chosen by the player's segment (the deep-link label): the interstitial
// pacing, the rewarded ads and the shop rewards each load the entry of the label, else the one
// labelled "Default". A load asked while one runs answers the running one.
#include <string>

#include "platform/task/Task.h"

namespace ombrix::gameplay::integration {

class SegmentSettingsLoad {
public:
    virtual ~SegmentSettingsLoad() = default;
    // The running or last settings load; the null task before the first.
    virtual platform::Task<> InitializeTask() const = 0;
    virtual platform::Task<> LoadData(const std::string& label) = 0;
};

}  // namespace ombrix::gameplay::integration
