#pragma once
// Collect contents of one content id (boxes, grass, covers...).
#include <optional>
#include <string>

#include "match3/rules/goals/CollectionGoal.h"
#include "match3/rules/goals/CollectionGoalKinds.h"

namespace ombrix::gameplay::match3 {

class ContentCollectionGoal : public CollectionGoal, public virtual IContentCollectionGoal {
public:
    std::string contentID;
    std::optional<platform::Sprite> icon;

    std::string GoalContentID() const override { return contentID; }

    bool IsUnique() const override { return false; }
    std::vector<VariableType> GetVariblesTypes() const override;
    void SetupVariable(const std::shared_ptr<ContentInfoVariable>& variable) override;
    std::string GetSubType() override { return contentID; }
    std::optional<platform::Sprite> GetIcon() override;

    std::string ClassName() const override { return "ContentCollectionGoal"; }

protected:
    bool ContentFilter(const SlotContent& content) const override;
    bool ContentFilter(const std::string& contentId) const override { return contentId == contentID; }
    // The mini icon of the content's settings record; none, reported, without a record.
    std::optional<platform::Sprite> MiniIconOf(const std::string& id);
};

}  // namespace ombrix::gameplay::match3
