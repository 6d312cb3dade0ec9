#pragma once
// The control provider of automated play: it controls as the plain provider does, and hands the
// last fed touch back unchanged on every Consume until fed again.
#include <limits>

#include "match3/runtime/touch/IMonkeyControlProvider.h"
#include "match3/runtime/touch/TouchControlProvider.h"

namespace ombrix::gameplay::match3 {

class MonkeyControlProvider : public TouchControlProvider, public IMonkeyControlProvider {
public:
    void Feed(bool isTouchStart, bool isTouchEnd, platform::Vector3 touchPosition) override {
        _isTouchStart = isTouchStart;
        _isTouchEnd = isTouchEnd;
        _touchPosition = touchPosition;
    }
    std::tuple<bool, bool, platform::Vector3> Consume() override {
        return {_isTouchStart, _isTouchEnd, _touchPosition};
    }
    std::string ClassName() const override { return "MonkeyControlProvider"; }

private:
    static constexpr float kLowest = std::numeric_limits<float>::lowest();

    bool _isTouchStart = false;
    bool _isTouchEnd = false;
    platform::Vector3 _touchPosition{kLowest, kLowest, kLowest};
};

}  // namespace ombrix::gameplay::match3
