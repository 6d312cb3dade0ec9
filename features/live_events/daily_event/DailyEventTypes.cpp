#include "features/live_events/daily_event/DailyEventTypes.h"

#include <array>

#include "features/live_events/daily_event/DailyEventManager.h"

namespace ombrix::features::liveevents {

namespace {

constexpr std::array<std::string_view, 6> ColorKeys = {"redColor",    "colorGreen", "colorBlue",
                                                       "colorYellow", "colorPink",  "colorOrange"};

// A collected kind's pictures and texts follow its key: "DailyEvent_<key>_Icon" and so on.
std::shared_ptr<DailyEventType> MakeKind(std::string_view key) {
    auto made = std::make_shared<DailyEventType>();
    const std::string stem = "DailyEvent_" + std::string(key);
    made->EventIcon = stem + "_Icon";
    made->MapInOutObject = stem + "_Icon";
    made->GameplayInOutObject = stem + "_Icon";
    made->TargetPopupBackground = "DailyEvent_TargetBackground";
    made->TitleLocalization = "DailyEvent_Title_" + std::string(key);
    made->TargetPopupDescriptionLocalization = "DailyEvent_Description_" + std::string(key);
    return made;
}

}  // namespace

bool DailyEventType::TryIncreaseProgress(const DailyEventType& dailyEventType, DailyEventManager& dailyEventManager,
                                         int32_t amount) const {
    auto& controller = dailyEventManager.DailyEventController();
    if (controller.CurrentEventType().get() != &dailyEventType) return false;
    return controller.TryIncreaseTempProgress(amount);
}

std::shared_ptr<DailyEventType> DailyEventTypesPlaceHolder::GetEventObjectAsString(std::string_view eventName) const {
    for (const auto& [key, type] : EventTypes)
        if (key == eventName) return type;
    return nullptr;
}

std::shared_ptr<DailyEventTypesPlaceHolder> DailyEventTypesPlaceHolder::Default() {
    auto table = std::make_shared<DailyEventTypesPlaceHolder>();
    table->EventTypes.emplace_back("blank", std::make_shared<DailyEventTypeBlank>());
    for (const auto key : ColorKeys) table->EventTypes.emplace_back(std::string(key), MakeKind(key));
    table->EventTypes.emplace_back("propeller", MakeKind("propeller"));
    return table;
}

std::string_view DailyEventColorKey(int32_t colorId) {
    if (colorId < 0 || colorId >= static_cast<int32_t>(ColorKeys.size())) return {};
    return ColorKeys[static_cast<size_t>(colorId)];
}

}  // namespace ombrix::features::liveevents
