/*
 * Decides which items count toward a goal of one colour and which icon stands for it. Setup takes
 * the colour from the level's variable, joining the board converts its id, and the filter and the
 * icon lookup both read that one colour field. The conversion therefore has to come before the
 * filter is asked about items on the board.
 */
#include "match3/rules/goals/ColorCollectionGoal.h"

#include "match3/model/contents/ContentInfoVariables.h"
#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/contents/SlotContent.h"
#include "match3/model/dataholders/ChipData.h"
#include "match3/rules/colors/ItemColorInfoExtensions.h"
#include "match3/rules/colors/LevelColorSettings.h"
#include "match3/runtime/context/EngineException.h"
#include "match3/runtime/context/LiveContext.h"

namespace ombrix::gameplay::match3 {

std::vector<VariableType> ColorCollectionGoal::GetVariblesTypes() const {
    auto types = CollectionGoal::GetVariblesTypes();
    types.push_back(VariableType::Of<ColoredVariable>());
    return types;
}

void ColorCollectionGoal::SetupVariable(const std::shared_ptr<ContentInfoVariable>& variable) {
    CollectionGoal::SetupVariable(variable);
    if (const auto colored = std::dynamic_pointer_cast<ColoredVariable>(variable)) colorInfo_ = colored->info;
    SetMissionTypeCache(GetMainType());
}

void ColorCollectionGoal::OnAddToSpace(Space& space) {
    // The level speaks of colour indices; the board's chips carry the colour ids they map to.
    if (const auto owner = context())
        if (const auto settings =
                std::dynamic_pointer_cast<LevelColorSettings>(owner->GetArgument<PresetColorSettings>()))
            colorInfo_ = ItemColorInfo::ByID(settings->Convert(colorInfo_.ID));
    // The base joins last, so anything it does on joining already sees the converted id. Without
    // level colour settings the id stays as the level gave it.
    CollectionGoal::OnAddToSpace(space);
}

std::string ColorCollectionGoal::GetSubType() { return ItemColorInfoExtensions::ToString(colorInfo_); }

std::optional<platform::Sprite> ColorCollectionGoal::GetIcon() {
    if (icon) return icon;
    std::shared_ptr<dataholders::SimpleChipData> chip;
    if (!GameplayPrefabsContainer || !GameplayPrefabsContainer->TryGetData("Chip", chip)) {
        LogException("Could not find simple chip scriptable data. Returning...");
        return std::nullopt;
    }
    const int32_t id = colorInfo_.ID;
    // With six icons, ids 0 to 5 give one, while -1 and 6 give none and leave the cache empty.
    if (id < 0 || id >= static_cast<int32_t>(chip->Icons.size())) return std::nullopt;
    icon = platform::Sprite{chip->Icons[static_cast<size_t>(id)]};
    return icon;
}

bool ColorCollectionGoal::ContentFilter(const SlotContent& content) const {
    // The goal's own colour kind is not compared: only the item's colour must be a known one.
    const auto* colored = dynamic_cast<const IColored*>(&content);
    if (!colored) return false;
    const ItemColorInfo color = colored->colorInfo();
    // An item of id 2 counts for a goal of id 2 only when its type is Known.
    return color.type == ItemColor::Known && color.ID == colorInfo_.ID;
}

}  // namespace ombrix::gameplay::match3
