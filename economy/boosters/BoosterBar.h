#pragma once
// The power-up and booster buttons of the running game, built in code like the other screens:
// - the game scene's booster bar: a band along the bottom edge with the hammer, horizontal,
//   vertical and shuffle buttons, each with its picture, badges and count; their buy popups
//   ("Popup_BuyHammer" ... "Popup_BuyShuffle"), which send a player short of coins to the scene's
//   in-app store screen "Screen_InApp", and the usage screens shown while a booster waits for its target
//   (the shuffle's with its confirm and cancel buttons). The boosters announce their use on the
//   application's bus, and a use takes its unit from both inventory copies;
// - the map's level-play popup: its header, one goal item per goal of the level, and the booster
//   box with the rocket, cross-rocket and bomb buttons and their buy popups ("Popup_BuyRocket",
//   "Popup_BuyCrossRocket", "Popup_BuyBomb").
// The booster buttons ask no tutorial: the game ships no booster tutorial, so they answer "no
// tutorials" and none is locked.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "foundation/analytics/IAnalyticsEvent.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "gameplay/integration/GameStateManager.h"
#include "gameplay/integration/Match3GameplayDataController.h"
#include "gameplay/integration/powerups/ConsumablePrice.h"
#include "match3/pieces/boosters/BoosterSignals.h"
#include "platform/base/Event.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/Ref.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace platform {
class FrameTasks;
class GameObject;
class Instantiator;
class Scene;
}  // namespace platform

namespace ombrix::powerupuistatemachine {
class BoosterButtonUIBase;
}  // namespace ombrix::powerupuistatemachine

namespace ombrix::economy::boosters {

class BoosterBar {
public:
    static constexpr const char* BarName = "BoosterBar";
    static constexpr int sortingOrder = 100;
    // The band's share of the screen's height, from its bottom edge.
    static constexpr float barShare = 0.12f;
    static const std::array<const char*, 4>& ButtonNames();

    // What the bar reads of the application and the game scene.
    struct Services {
        platform::Scene* scene = nullptr;
        // The application's bus, which the boosters announce their use on.
        std::shared_ptr<platform::SignalBus> bus;
        // The persistent inventory and its on-screen copy.
        std::shared_ptr<ombrix::data::PlayerData> player;
        std::shared_ptr<ombrix::data::PlayerData> shown;
        std::shared_ptr<ombrix::data::CoreDataModel> core;
        std::shared_ptr<systems::analytics::analyticsevent::IAnalyticsEvent> analytics;
        // The scene's popup stack and its catalog, which the buy popups join.
        std::shared_ptr<ombrix::ui::popups::PopupManager> popups;
        std::shared_ptr<ombrix::ui::popups::PopupCatalog> catalog;
        std::shared_ptr<ombrix::gameplay::integration::GameStateManager> gameState;
        std::shared_ptr<ombrix::gameplay::integration::Match3GameplayDataController> gameplayData;
        // The scene's instantiator, which makes each button's booster.
        std::shared_ptr<platform::Instantiator> instantiator;
        // The scene's price list of the buy popups.
        std::shared_ptr<ombrix::gameplay::integration::ConsumablePriceInitializer> prices;
    };

    // Builds the bar in the game scene and its buy popups in the scene's catalog.
    explicit BoosterBar(const Services& services);
    ~BoosterBar();
    BoosterBar(const BoosterBar&) = delete;
    BoosterBar& operator=(const BoosterBar&) = delete;

    platform::GameObject* root() const { return root_.get(); }
    // Hammer, horizontal, vertical, shuffle.
    std::vector<ombrix::powerupuistatemachine::BoosterButtonUIBase*> Buttons() const;

private:
    platform::Ref<platform::GameObject> root_;
    std::vector<platform::Ref<ombrix::powerupuistatemachine::BoosterButtonUIBase>> buttons_;
};

// Gives the map's level-play popup its header, goal items and booster box, and adds the three
// power-up buy popups to the map's catalog. A player short of coins is sent to the store page of
// the map's sliding menu, which `mapScene` (the map scene's container) binds after the popups.
void AddLevelPlayBoosterBox(ombrix::ui::popups::PopupCatalog& catalog,
                            const std::shared_ptr<ombrix::ui::popups::PopupManager>& popups,
                            platform::DiContainer& project, const std::shared_ptr<platform::SignalBus>& bus,
                            platform::FrameTasks& tasks, platform::DiContainer& mapScene,
                            const std::string& levelPlayPopup = "Popup_LevelPlay");

}  // namespace ombrix::economy::boosters
