#pragma once
// The player's stock of in-level boosters as a booster's use sees it: the one question a use
// asks that needs an answer back. Everything else a use says goes out as a signal on the
// scene's bus (BoosterSignals.h).
#include <string>

namespace ombrix::gameplay::match3 {

class IBoosterStock {
public:
    virtual ~IBoosterStock() = default;
    // Takes one unit of the booster named `boosterType` ("GPBooster1".."GPBooster4"); false when
    // the stock has none or could not record the removal, and then nothing was taken.
    virtual bool TryTake(const std::string& boosterType) = 0;
    // Gives back a unit a use took but whose hit did not land.
    virtual void GiveBack(const std::string& boosterType) = 0;
};

}  // namespace ombrix::gameplay::match3
