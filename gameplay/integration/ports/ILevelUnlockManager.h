#pragma once
// The level gate as level entry sees it: the highest level the player may play, whether the
// weekly schedule has more to give and when, and the unlock that the new-levels popup asks for.
// The difficulty-and-unlock feature implements it with its schedule and the unlock record in
// force; until then the game binds a gate that holds every level the content has open.
#include <optional>

#include "platform/base/DateTime.h"
#include "platform/base/TimeSpan.h"

namespace ombrix::gameplay::integration {

class ILevelUnlockManager {
public:
    virtual ~ILevelUnlockManager() = default;
    virtual int UnlockedLevel() const = 0;
    // Every level of this version is unlocked already, or unlocking is switched off.
    virtual bool AreAllLevelsUnlocked() const = 0;
    // The schedule allows levels beyond the unlocked one now.
    virtual bool CanUnlockNewLevels() const = 0;
    // Zero or less when no unlock is ahead.
    virtual platform::TimeSpan NextUnlockRemainingTime() const = 0;
    // None when the schedule has no such unlock.
    virtual std::optional<platform::DateTime> PreviousUnlockTime() const = 0;
    virtual std::optional<platform::DateTime> NextUnlockTime() const = 0;
    // Raises the unlocked level to what the schedule allows now, by the unlock record in force;
    // nothing when that record switches new-level unlocking off.
    virtual void UnlockLevels() = 0;
};

}  // namespace ombrix::gameplay::integration
