/*
 * Links type keys to the objects that describe what the event collects, and turns chip colour ids
 * into those same keys. One colour array feeds both the table and the id lookup, so a counted
 * colour and a type found by name meet on the same string. A collected batch goes to the
 * controller's temporary progress only when its type is that of the current event.
 */
#include "features/live_events/daily_event/DailyEventTypes.h"

#include <array>

#include "features/live_events/daily_event/DailyEventManager.h"

namespace ombrix::features::liveevents {

namespace {

// The position is the colour id, and ColorIcons is read with the same index, so both arrays must
// keep one order: id 1 gives "colorGreen" and "ChipGreen". The spelling matters as well, since
// lookups match exactly and MakeKind builds the text keys from it.
constexpr std::array<std::string_view, 6> ColorKeys = {"redColor",    "colorGreen", "colorBlue",
                                                       "colorYellow", "colorPink",  "colorOrange"};
// Each collected kind shows the board's own picture of what it collects.
constexpr std::array<std::string_view, 6> ColorIcons = {"ChipRed",    "ChipGreen",  "ChipBlue",
                                                        "ChipYellow", "ChipPurple", "ChipOrange"};

// A collected kind's texts follow its key ("DailyEvent_Title_<key>" ...).
std::shared_ptr<DailyEventType> MakeKind(std::string_view key, std::string_view icon) {
    auto made = std::make_shared<DailyEventType>();
    made->EventIcon = std::string(icon);
    made->MapInOutObject = std::string(icon);
    made->GameplayInOutObject = std::string(icon);
    made->TargetPopupBackground = std::string(icon);
    made->TitleLocalization = "DailyEvent_Title_" + std::string(key);
    made->TargetPopupDescriptionLocalization = "DailyEvent_Description_" + std::string(key);
    return made;
}

}  // namespace

bool DailyEventType::TryIncreaseProgress(const DailyEventType& dailyEventType, DailyEventManager& dailyEventManager,
                                         int32_t amount) const {
    auto& controller = dailyEventManager.DailyEventController();
    // Types are compared by address, so the caller must pass the very object held by the table; a
    // copy with equal fields is refused, and so is any type while the current one is null.
    if (controller.CurrentEventType().get() != &dailyEventType) return false;
    return controller.TryIncreaseTempProgress(amount);
}

std::shared_ptr<DailyEventType> DailyEventTypesPlaceHolder::GetEventObjectAsString(std::string_view eventName) const {
    // The table is searched in order, so the first of two equal keys would win.
    for (const auto& [key, type] : EventTypes)
        if (key == eventName) return type;
    return nullptr;
}

std::shared_ptr<DailyEventTypesPlaceHolder> DailyEventTypesPlaceHolder::Default() {
    auto table = std::make_shared<DailyEventTypesPlaceHolder>();
    table->EventTypes.emplace_back("blank", std::make_shared<DailyEventTypeBlank>());
    for (size_t i = 0; i < ColorKeys.size(); ++i)
        table->EventTypes.emplace_back(std::string(ColorKeys[i]), MakeKind(ColorKeys[i], ColorIcons[i]));
    table->EventTypes.emplace_back("propeller", MakeKind("propeller", "Propeller"));
    return table;
}

std::string_view DailyEventColorKey(int32_t colorId) {
    // The range is checked while the id is still signed; cast first, -1 would become a huge index.
    if (colorId < 0 || colorId >= static_cast<int32_t>(ColorKeys.size())) return {};
    return ColorKeys[static_cast<size_t>(colorId)];
}

}  // namespace ombrix::features::liveevents
