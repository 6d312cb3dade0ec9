#pragma once
// The rules engine of one board, as far as the board itself relies on it: the board creates it
// from its gameplay record, takes its grid, hands it the colour strategy, names its highlight
// effect and starts it. The state flags, the task machine and the processors build on this.
#include <memory>
#include <string>
#include <typeindex>

#include "match3/model/LevelContent.h"

namespace ombrix::gameplay::match3 {

class IChipColorStrategy;
class Slots;

class LevelGameplay : public LevelContent {
public:
    // Makes the board take clicks: colour bake, processors, touch control.
    virtual void InitializeAsActive() = 0;
    // Starts the task machine.
    virtual void Start() = 0;

    std::string slotHighlighter;
    std::shared_ptr<IChipColorStrategy> ChipColorStrategy;
    std::shared_ptr<Slots> slots;

    std::type_index GetContentBaseType() const override { return typeid(LevelGameplay); }
    std::string ClassName() const override { return "LevelGameplay"; }
};

}  // namespace ombrix::gameplay::match3
