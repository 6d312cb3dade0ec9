#pragma once
// The map's play button: a click asks the level-play opener. While the button is active, a
// tutorial arrow over it shows 2 s after it becomes active on level 2 in the first room, or 2 s
// after the decoration tutorial ends while the player is still there; the arrow hides 2 s after
// that tutorial ends elsewhere, and at once when the decoration inspect view or a level-play
// popup opens.
#include <memory>

#include "platform/di/SignalBus.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"
#include "ui/buttons/AbstractButtonListener.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace ombrix::data {
class CoreDataModel;
}  // namespace ombrix::data

namespace ombrix::systems::bundles {
class IConceptRooms;
}  // namespace ombrix::systems::bundles

namespace ombrix::systems::levels {

class ILevelPlayOpener;

class OpenLevelPlayPopupButtonListener final
    : public platform::Cloneable<OpenLevelPlayPopupButtonListener, ui::AbstractButtonListener> {
public:
    static constexpr float ArrowDelaySeconds = 2.0f;

    OpenLevelPlayPopupButtonListener() = default;
    // A copy subscribes on its own when it becomes active.
    OpenLevelPlayPopupButtonListener(const OpenLevelPlayPopupButtonListener& other);

    void Construct(std::shared_ptr<data::CoreDataModel> coreDataModel,
                   std::shared_ptr<bundles::IConceptRooms> conceptDataModel,
                   std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<ILevelPlayOpener> levelPlayOpener);

    void OnClickListener() override;

    platform::Ref<platform::GameObject> tutorialArrowObject;

protected:
    void onEnable() override;
    void onDisable() override;
    void onCloned(const platform::CloneMap& map) override;

private:
    void HideArrow();
    void StartArrowRoutine();
    platform::Routine ArrowRoutine();

    std::shared_ptr<data::CoreDataModel> _coreDataModel;
    std::shared_ptr<bundles::IConceptRooms> _conceptDataModel;
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<ILevelPlayOpener> _levelPlayOpener;
    platform::SignalSubscription inspectStarted_;
    platform::SignalSubscription arrowClosed_;
    platform::SignalSubscription tutorialFinished_;
};

}  // namespace ombrix::systems::levels
