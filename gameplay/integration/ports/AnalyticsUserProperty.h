#pragma once
// The main analytics service's user-property setter, as the difficulty system uses it: the
// player's difficulty level travels with every later event. The analytics feature implements it.
#include <string>

namespace ombrix::gameplay::integration {

class AnalyticsUserProperty {
public:
    virtual ~AnalyticsUserProperty() = default;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace ombrix::gameplay::integration
