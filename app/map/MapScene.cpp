#include "app/map/MapScene.h"

#include <memory>

#include "app/map/MapSceneInstallers.h"
#include "decoration/scene/DecorationMapRows.h"
#include "features/challenges/challenge/C7L1DMapRow.h"
#include "features/live_events/battle_pass/BattlePassMapRowInstaller.h"
#include "features/live_events/daily_event/DailyEventMapRow.h"
#include "features/live_events/daily_reward/DailyRewardMapRow.h"
#include "features/live_events/endless_treasure/EndlessTreasureMapRowInstaller.h"
#include "features/live_events/piggy_bank/PiggyBankMapRowInstaller.h"
#include "features/live_events/win_streak/WinStreakMapRowInstaller.h"
#include "features/tournaments/TournamentMapRows.h"
#include "foundation/data/PlayerData.h"
#include "map/menu/MapTopBar.h"
#include "map/scene/MapRowInstaller.h"
#include "map/scene/MapSceneRows.h"
#include "offers/OfferMapRows.h"
#include "store/MapStoreRows.h"

namespace velmora::app {

void MapScene::Build(platform::Scene& scene, platform::DiContainer& project, platform::FrameTasks& tasks,
                     platform::DiContainer& sceneContainer) {
    using ombrix::ui::timers::UIPlayerData;
    namespace map = ombrix::map;
    namespace live = ombrix::features::liveevents;
    const auto uiPlayer = project.tryResolve<ombrix::data::PlayerData>(ombrix::data::PlayerData::UIPlayerDataId);
    map::MapRows rows{scene, project, tasks, sceneContainer,
                      std::make_shared<UIPlayerData>(
                          UIPlayerData{uiPlayer ? uiPlayer : std::make_shared<ombrix::data::PlayerData>()})};
    // The order is the map's: a row finds what the rows above it made or bound, and nothing below.
    // - The top bar first: the flights' holder draws over the bar, the counters are flight targets,
    //   and the flight references fly on the holder's runner. Everything after flies to them.
    // - The pages ask the store's carousel for its pages; the store page, the menu (the counters'
    //   taps, the bottom bar) and the life shop (the lives widget's tap) need the pages' slider.
    // - The features' buttons (campaigns, battle pass, piggy bank, win streak, endless treasure,
    //   tournaments, challenge, daily event) go on the map's canvas in this order, which is their
    //   order on the screen, before the button locks gather the canvas's buttons.
    // - The room comes after the locks, which it holds while a variation is chosen; its steps,
    //   the tutorial controller (and the battle pass tutorial's window over it), the dialogues,
    //   the update announcement, the daily reward, the offers and the map's own older step bind
    //   the map steps that the step run then finds by name: the run is built last but one, and
    //   the room's completion lists, which run over the dialogues and the step run, last.
    const std::unique_ptr<map::MapRowInstaller> inOrder[] = {
        std::make_unique<map::MapLoadingScreenRow>(),
        std::make_unique<map::menu::MapTopBarRow>(),
        std::make_unique<map::menu::MapFlightTargetsRow>(),
        std::make_unique<map::menu::MapCountersRow>(),
        std::make_unique<map::menu::MapFlightReferencesRow>(),
        std::make_unique<live::StoreCarouselMapRow>(),
        std::make_unique<map::MapPagesRow>(),
        std::make_unique<ombrix::store::MapStorePageRow>(),
        std::make_unique<ombrix::store::MapMenuRow>(),
        std::make_unique<ombrix::offers::LifeShopMapRow>(),
        std::make_unique<ombrix::store::RewardedCampaignMapRow>(),
        std::make_unique<ombrix::store::RemoveAdsCampaignMapRow>(),
        std::make_unique<ombrix::offers::RemoveAdsPopupMapRow>(),
        std::make_unique<live::BattlePassMapRow>(),
        std::make_unique<live::PiggyBankMapRow>(),
        std::make_unique<live::WinStreakMapRow>(),
        std::make_unique<live::EndlessTreasureMapRow>(),
        std::make_unique<ombrix::features::tournaments::OneDayTournamentMapRow>(),
        std::make_unique<ombrix::features::tournaments::TournamentsMapRow>(),
        std::make_unique<ombrix::features::challenges::C7L1DMapRow>(),
        std::make_unique<live::DailyEventMapRow>(),
        std::make_unique<map::MapButtonLocksRow>(),
        std::make_unique<ombrix::decoration::ConceptMapRow>(),
        std::make_unique<ombrix::decoration::RoomStepsMapRow>(),
        std::make_unique<map::MapTutorialControllerRow>(),
        std::make_unique<live::BattlePassTutorialMapRow>(),
        std::make_unique<ombrix::decoration::DialogueMapRow>(),
        std::make_unique<map::UpdateAnnouncementRow>(),
        std::make_unique<live::DailyRewardMapRow>(),
        std::make_unique<ombrix::offers::OfferStepsMapRow>(),
        std::make_unique<MapSceneOwnRow>(),
        std::make_unique<map::MapSequenceRow>(),
        std::make_unique<ombrix::decoration::RoomCompletionMapRow>(),
    };
    for (const auto& row : inOrder) row->Build(rows);
}

}  // namespace velmora::app
