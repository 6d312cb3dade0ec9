#pragma once
// The countdown on the coming-soon popup "Popup_NewLevelsComingSoon": the time to the next
// weekly unlock, refreshed on every slow update. When every level is open the popup closes;
// when new levels are due it gives way to "Popup_NewLevels"; without network time it asks for
// "Popup_NoConnection" instead of counting down.
#include <memory>
#include <string>

#include "foundation/common/SlowBehaviour.h"
#include "platform/base/TimeSpan.h"
#include "platform/scene/Ref.h"

namespace platform {
class UIText;
}
namespace ombrix::ui::popups {
class PopupManager;
}

namespace ombrix::gameplay::integration {

class LevelUnlockConfigInitializer;
class LevelUnlockManager;

class NewLevelsTimer final : public platform::Cloneable<NewLevelsTimer, utilities::common::SlowBehaviour> {
public:
    void Construct(std::shared_ptr<LevelUnlockManager> levelUnlockManager,
                   std::shared_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<LevelUnlockConfigInitializer> initializer);

    // More than a day: the whole days rounded up, a space and the localized "Day"; else the
    // time as hh:mm:ss, hours within the day.
    static std::string CountdownText(platform::TimeSpan remaining, const std::string& localizedDay);

    void Refresh();

protected:
    void onEnable() override;
    void SlowLateUpdate() override { Refresh(); }

private:
    std::shared_ptr<LevelUnlockManager> _levelUnlockManager;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<LevelUnlockConfigInitializer> _initializer;
    platform::Ref<platform::UIText> _countdownText;
};

}  // namespace ombrix::gameplay::integration
