#pragma once
// The level gate of a game without an unlock schedule: every level the content catalog holds is
// open (the greatest level number among its "Level_<n>" keys, read afresh at each question, so
// a downloaded catalog's levels count as soon as it is in force). No unlock is ever ahead, and
// the new-levels unlock has nothing to do.
#include "gameplay/integration/ports/ILevelUnlockManager.h"

namespace platform {
class ContentSystem;
}  // namespace platform

namespace ombrix::systems::levels {

class ContentLevelUnlock final : public gameplay::integration::ILevelUnlockManager {
public:
    explicit ContentLevelUnlock(const platform::ContentSystem& content) : content_(content) {}

    int UnlockedLevel() const override;
    bool AreAllLevelsUnlocked() const override { return true; }
    bool CanUnlockNewLevels() const override { return false; }
    platform::TimeSpan NextUnlockRemainingTime() const override { return platform::TimeSpan::Zero(); }
    std::optional<platform::DateTime> PreviousUnlockTime() const override { return std::nullopt; }
    std::optional<platform::DateTime> NextUnlockTime() const override { return std::nullopt; }
    void UnlockLevels() override {}

private:
    const platform::ContentSystem& content_;
};

}  // namespace ombrix::systems::levels
