#pragma once
// What the daily event collects: one type object per item kind, with the pictures and text keys
// its screens show, and the table from the schedule's type keys to those objects. A type counts
// a collected batch only when it is the type of the current entry (the base rule); the blank
// type counts nothing. The keys the board's counting produces are the six colour keys and
// "propeller"; "blank" stands for no event.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ombrix::features::liveevents {

class DailyEventManager;

class DailyEventType {
public:
    virtual ~DailyEventType() = default;

    // Sprite names (tools/sprite_art) and text keys of the type.
    std::string EventIcon;
    std::string MapInOutObject;
    std::string GameplayInOutObject;
    std::string TargetPopupBackground;
    std::string TitleLocalization;
    std::string TargetPopupDescriptionLocalization;

    // Offers `amount` items of `dailyEventType` to the event's level progress.
    virtual bool TryIncreaseProgress(const DailyEventType& dailyEventType, DailyEventManager& dailyEventManager,
                                     int32_t amount) const;
};

class DailyEventTypeBlank final : public DailyEventType {
public:
    bool TryIncreaseProgress(const DailyEventType&, DailyEventManager&, int32_t) const override { return false; }
};

class DailyEventTypesPlaceHolder {
public:
    std::vector<std::pair<std::string, std::shared_ptr<DailyEventType>>> EventTypes;

    // The type object under exactly this key, or null.
    std::shared_ptr<DailyEventType> GetEventObjectAsString(std::string_view eventName) const;

    // The game's table: "blank" and the seven collected kinds, each with its own pictures.
    static std::shared_ptr<DailyEventTypesPlaceHolder> Default();
};

// The key counting uses for a chip colour id (0 to 5), or empty for any other id.
std::string_view DailyEventColorKey(int32_t colorId);

}  // namespace ombrix::features::liveevents
