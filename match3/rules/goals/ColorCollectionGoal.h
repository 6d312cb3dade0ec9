#pragma once
// Collect chips of one colour. The level gives the colour as an index of the level's colours;
// the goal turns it into the board's colour id when it joins the board.
#include <optional>

#include "match3/model/contents/ItemColorInfo.h"
#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/rules/goals/CollectionGoal.h"
#include "match3/rules/goals/CollectionGoalKinds.h"

namespace ombrix::gameplay::match3 {

class ColorCollectionGoal : public CollectionGoal, public IColored, public virtual IColorCollectionGoal {
public:
    ItemColorInfo colorInfo_{ItemColor::KnownRandom, 0};
    std::optional<platform::Sprite> icon;

    ItemColorInfo colorInfo() const override { return colorInfo_; }
    void SetColorInfo(ItemColorInfo value) override { colorInfo_ = value; }
    ItemColorInfo GoalColor() const override { return colorInfo_; }

    bool IsUnique() const override { return false; }
    std::vector<VariableType> GetVariblesTypes() const override;
    void SetupVariable(const std::shared_ptr<ContentInfoVariable>& variable) override;
    void OnAddToSpace(Space& space) override;
    std::string GetSubType() override;
    std::optional<platform::Sprite> GetIcon() override;

    std::string ClassName() const override { return "ColorCollectionGoal"; }

protected:
    bool ContentFilter(const SlotContent& content) const override;
    bool ContentFilter(const std::string&) const override { return false; }
};

}  // namespace ombrix::gameplay::match3
