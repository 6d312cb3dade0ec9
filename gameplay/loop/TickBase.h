#pragma once
// The base of every tick: waited for, no diagnostics text, nothing to prepare. Concrete ticks
// supply their routine and their template name; their services arrive through their own
// `Construct` when the template is made, their settings from the template's data.
#include <string>
#include <utility>

#include "gameplay/loop/ITick.h"

namespace ombrix::gameplay::loop {

class TickBase : public ITick {
public:
    bool willWait() const override { return true; }
    std::string DebugInfo() const override { return {}; }
    void InitTick() override {}
    std::string ToString() const override { return name_; }

    // The object name the template gave the tick (its class name when the template gave none).
    void SetName(std::string name) { name_ = std::move(name); }

private:
    std::string name_;
};

}  // namespace ombrix::gameplay::loop
