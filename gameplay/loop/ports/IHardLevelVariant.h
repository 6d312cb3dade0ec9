#pragma once
// The choice among a popup's three looks by the level state a variant read last: what the level
// flow, level entry and the offers ask when they open a popup that belongs to a level.
#include <string>

namespace ombrix::gameplay::loop {

class IHardLevelVariant {
public:
    virtual ~IHardLevelVariant() = default;
    // `hard` for a hard level, `superHard` for a super-hard one, `normal` for any other level, and
    // `currentPopup` while no state has been read.
    virtual std::string VariantAction(const std::string& currentPopup, const std::string& hard,
                                      const std::string& superHard, const std::string& normal) const = 0;
};

}  // namespace ombrix::gameplay::loop
