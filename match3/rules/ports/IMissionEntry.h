#pragma once
// How the top bar of the game scene reads a goal: its key, icon and target, and the three
// counts it hears by key. The events are class-wide, since the top bar listens to every goal
// of the board at once; the goals raise them through the Invoke members.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/Event.h"
#include "platform/render/Sprite.h"

namespace ombrix::gameplay::match3 {

class IMissionEntry {
public:
    virtual ~IMissionEntry() = default;

    virtual std::string GetMainType() = 0;
    virtual std::string GetSubType() = 0;
    virtual int32_t GetMaxAmount() = 0;
    virtual bool IsMissionCompleted() = 0;
    virtual std::optional<platform::Sprite> GetSprite() = 0;
    virtual const std::string& MissionTypeCache() const = 0;
    virtual void SetMissionTypeCache(std::string value) = 0;

    // An item of the goal has arrived.
    static inline platform::Event<const std::string&, int32_t> OnRemainingCountChanged;
    // The number still to collect has changed.
    static inline platform::Event<const std::string&, int32_t> OnCollectCountChanged;
    // The number of goal items announced but not yet on the board has changed.
    static inline platform::Event<const std::string&, int32_t> OnDynamicObjectCountChanged;

    static void InvokeRemainingCountChanged(const std::string& key, int32_t value) {
        if (!OnRemainingCountChanged.empty()) OnRemainingCountChanged.raise(key, value);
    }
    static void InvokeCollectCountChanged(const std::string& key, int32_t value) {
        if (!OnCollectCountChanged.empty()) OnCollectCountChanged.raise(key, value);
    }
    static void InvokeDynamicObjectCountChanged(const std::string& key, int32_t value) {
        if (!OnDynamicObjectCountChanged.empty()) OnDynamicObjectCountChanged.raise(key, value);
    }
};

}  // namespace ombrix::gameplay::match3
