#pragma once
// The pass's side of its tutorial:
//   BattlePassTutorialAnimationController   on the screen: at the tutorial's asking the view jumps
//                                           to the bottom (the bank) and scrolls up to the top
//                                           over 5 s with input blocked, then tells the tutorial
//                                           it may go on; opened for the tutorial it stays at
//                                           the top.
//   BattlePassMapButtonTargetProvider       on the map's button: where the real button stands.
//   BattlePassTutorialShowMapButtonUI       puts the tutorial's copy of the button exactly there,
//                                           whatever the screen's size.
//   BattlePassMapButtonTargetProviderInstaller  binds the scene's one provider.
//   AddBattlePassTutorialPopup              the tutorial's last window: the copy of the button over
//                                           the real one, the tutorial's texts and a continue.
#include <memory>

#include "features/live_events/battle_pass/BattlePassRows.h"
#include "platform/di/Installer.h"
#include "platform/scene/RoutineBehaviour.h"

namespace ombrix::ui::popups {
class PopupCatalog;
}
namespace ombrix::map::tutorials {
class IGetCurrentTutorial;
}

namespace ombrix::features::liveevents {

class BattlePassScreenUI;

struct BattlePassTutorialPopupNames {
    static constexpr const char* Popup = "Popup_Tutorial_BattlePass";
    static constexpr const char* MapButtonCopy = "BattlePassMapButtonCopy";
    static constexpr const char* Continue = "Continue";
};

class BattlePassTutorialAnimationController final : public platform::Cloneable<BattlePassTutorialAnimationController> {
public:
    static constexpr float ScrollSeconds = 5.0f;

    BattlePassTutorialAnimationController() = default;
    BattlePassTutorialAnimationController(const BattlePassTutorialAnimationController& other)
        : Cloneable(other), _battlePassScreenUI(other._battlePassScreenUI), services_(other.services_) {}
    void Construct(const BattlePassScreenServices& services) { services_ = services; }
    void onCloned(const platform::CloneMap& map) override;

    platform::Ref<BattlePassScreenUI> _battlePassScreenUI;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    platform::Routine TutorialAnimationSequence();
    void ScrollToTop();

    BattlePassScreenServices services_;
    std::shared_ptr<platform::SignalSubscription> start_;
    std::shared_ptr<platform::SignalSubscription> opened_;
};

class BattlePassMapButtonTargetProvider final : public platform::Cloneable<BattlePassMapButtonTargetProvider> {
public:
    platform::Vector3 MapButtonPosition() const;
};

class BattlePassTutorialShowMapButtonUI final : public platform::Cloneable<BattlePassTutorialShowMapButtonUI> {
public:
    void Construct(std::shared_ptr<const BattlePassMapButtonTargetProvider> provider) {
        provider_ = std::move(provider);
    }
    void onCloned(const platform::CloneMap& map) override { mapButton = map.map(mapButton); }

    platform::Ref<platform::Transform> mapButton;

protected:
    void start() override;

private:
    std::shared_ptr<const BattlePassMapButtonTargetProvider> provider_;
};

class BattlePassMapButtonTargetProviderInstaller final : public platform::Installer {
public:
    explicit BattlePassMapButtonTargetProviderInstaller(BattlePassMapButtonTargetProvider& targetProvider)
        : _targetProvider(targetProvider) {}
    void InstallBindings(platform::DiContainer& container) override;

private:
    BattlePassMapButtonTargetProvider& _targetProvider;
};

// Adds the tutorial's map-button popup to the map's catalogue: its copy of the button lands on
// the provider's button when the window starts; its texts are the running tutorial's.
void AddBattlePassTutorialPopup(ui::popups::PopupCatalog& catalog,
                                std::shared_ptr<const BattlePassMapButtonTargetProvider> provider,
                                std::shared_ptr<const map::tutorials::IGetCurrentTutorial> tutorials);

}  // namespace ombrix::features::liveevents
