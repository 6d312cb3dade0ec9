#pragma once
// Counts the daily event's items while a board of a level is played, from the start of each
// board's gameplay until its goals are reached (OmbSignalOnFieldGameplayStart and
// OmbSignalOnFieldWin), on the board's own event hub:
//   - a match solution: its colour's key, as many items as it has contents, shown at the slot
//     where a created power-up would go; its contents never count again by their destruction;
//   - a destroyed coloured content that took part in no counted match and is no layered
//     obstacle (a chained overlay or a layered coloured block): its colour's key, 1;
//   - a jumping power-up made by a match or by a colour-clearing combination: "propeller", 1.
// A batch the rules take shows a floating "+N" label, the type's picture and the number, that
// rises and fades where it was taken.
// The type check runs at each board start, before anything is counted.
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_set>

#include "features/live_events/daily_event/DailyEventManager.h"
#include "features/live_events/daily_event/DailyEventTypes.h"
#include "platform/base/Event.h"
#include "platform/base/Vector.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
class SpriteRenderer;
class TextMesh;
}  // namespace platform

namespace ombrix::gameplay::match3 {
class Chip;
class LevelEvents;
class MatchThreeGameplaySolution;
class Slot;
class SlotContent;
}  // namespace ombrix::gameplay::match3

namespace ombrix::features::liveevents {

// The motion of the board's "+N" label.
struct DailyEventInOutParameters {
    float gameInOutDuration = 0.8f;
    float gameInOutOffSetY = 1.0f;
    float gameInOutFadeValue = 0.0f;
};

// The floating label itself: made, it rises by gameInOutOffSetY while its picture and its text
// fade to gameInOutFadeValue, all in gameInOutDuration, and then it destroys itself.
class DailyEventGameplayInOut final : public platform::Cloneable<DailyEventGameplayInOut> {
public:
    platform::TextMesh* GetText() const { return text.get(); }

    platform::Ref<platform::SpriteRenderer> sprite;
    platform::Ref<platform::TextMesh> text;
    DailyEventInOutParameters parameters;

protected:
    void awake() override;
    void onCloned(const platform::CloneMap& map) override;
    void onDestroy() override;
};

class DailyEventMatch3GameplayController final : public platform::Cloneable<DailyEventMatch3GameplayController> {
public:
    static constexpr const char* ObjectName = "DailyEventGamePlayController";
    static constexpr const char* LabelName = "DailyEventGameplayInOut";

    DailyEventMatch3GameplayController() = default;
    DailyEventMatch3GameplayController(const DailyEventMatch3GameplayController& other)
        : Cloneable(other), parameters(other.parameters) {}

    void Construct(std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<DailyEventManager> dailyEventManager,
                   std::shared_ptr<DailyEventTypesPlaceHolder> dailyEventTypesPlaceHolder);

    void OnFieldStartSubEvents();
    void OnFieldWinUnsubEvents();
    // Offers `amount` items of the kind under `key` at `position`; a taken batch shows its label.
    void InstantiateEventInOut(std::string_view key, platform::Vector3 position, int32_t amount);

    DailyEventInOutParameters parameters;

protected:
    void onDestroy() override;

private:
    void OnMatchSolution(gameplay::match3::MatchThreeGameplaySolution& solution);
    void OnSlotContentDestroyed(gameplay::match3::SlotContent& content);
    void OnPowerUpCreated(gameplay::match3::Chip& chip, gameplay::match3::Slot& slot);
    void DropBoardHandlers();
    // The label of a type: its picture, with the text set for each batch.
    platform::GameObject& LabelTemplate(const DailyEventType& type);

    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<DailyEventManager> _dailyEventManager;
    std::shared_ptr<DailyEventTypesPlaceHolder> _types;
    std::shared_ptr<gameplay::match3::LevelEvents> _levelEvents;
    // Contents that took part in a counted match and are still on the board. A content leaves
    // the set when it is destroyed: the board reuses its pieces, and a reused chip is new.
    std::unordered_set<const gameplay::match3::SlotContent*> _matchedContents;
    platform::SignalSubscription fieldStart_;
    platform::SignalSubscription fieldWin_;
    platform::SignalSubscription gameWin_;
    platform::ConnectionList boardHandlers_;
    std::shared_ptr<platform::GameObject> label_;
};

}  // namespace ombrix::features::liveevents
