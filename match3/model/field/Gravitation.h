#pragma once
// Gives every cell of its board its own falling directions, read from the level's
// EachSlotGravitationVariable: a cell falls only to the straight sides its mask names, and a cell
// the variable does not name has nowhere to fall. The board listens for the moment the
// directions are in place to show its gravity hints.
#include <memory>
#include <vector>

#include "match3/model/contents/ContentInfoVariables.h"
#include "match3/model/gameplay/LevelExtension.h"
#include "platform/base/Event.h"

namespace ombrix::gameplay::match3 {

class Gravitation : public LevelSlotExtension {
public:
    const std::shared_ptr<EachSlotGravitationVariable>& Info() const { return info; }

    std::vector<VariableType> GetVariblesTypes() const override;
    void SetupVariable(const std::shared_ptr<ContentInfoVariable>& variable) override;
    void OnAddToSpace(Space& space) override;

    std::string ClassName() const override { return "Gravitation"; }

    platform::Event<const std::shared_ptr<Gravitation>&> OnSlotsGravityCalculated;

private:
    std::shared_ptr<EachSlotGravitationVariable> info;
};

}  // namespace ombrix::gameplay::match3
