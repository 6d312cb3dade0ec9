#pragma once
// Puts the match rules where the board looks for them: the mode, the palette, the chip
// generators and the goals among the content classes, called by the board wiring before the
// first board is built; and the maker of a board's colour settings and colour strategy, which
// the wiring binds in the board's container.
#include <memory>

#include "match3/model/ports/ColorSettings.h"

namespace ombrix::gameplay::match3 {

struct MatchThreeRules {
    static void Install();
};

// The rules' level colour settings, and the random strategy that colours the chips in play.
class MatchThreeBoardColors final : public IBoardColorsMaker {
public:
    std::shared_ptr<PresetColorSettings> MakeColorSettings(platform::Instantiator& instantiator) override;
    std::shared_ptr<IChipColorStrategy> MakeRandomStrategy(const std::shared_ptr<Slots>& slots,
                                                           const std::shared_ptr<PresetColorSettings>& colors) override;
};

}  // namespace ombrix::gameplay::match3
