#pragma once
// The play-on bars as templates in the game scene's popup catalog: "Bar_PlayOn" and its hard and
// super-hard variants (title, the "+moves" offer, the description under the items, the offer
// item with the power-ups it brings and the level's goals, and the lose item, the coin offer with its priced Continue,
// Close, the free play-on's section, the popover and tap-to-see with its return button beside the body) and the light
// mode's "Bar_GameLitePlayOn" (its items, Continue for nothing and Close). Their components are
// given the scene's services here; every opening makes a new bar from the template.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/audio/AudioController.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "gameplay/integration/LevelDataProvider.h"
#include "gameplay/integration/playon/Match3PlayOnController.h"
#include "gameplay/integration/playon/Match3PlayOnExtraMoveController.h"
#include "gameplay/integration/playon/PlayOnCommonDataModel.h"
#include "gameplay/integration/ports/RewardedButtonController.h"
#include "gameplay/loop/ports/AdsController.h"
#include "gameplay/loop/ports/HardLevelsPort.h"
#include "offers/playon/PlayOnPorts.h"
#include "platform/di/SignalBus.h"
#include "store/ads/RewardedPlacements.h"
#include "store/ports/PlayOnRewardedPort.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace platform {
class Button;
}  // namespace platform

namespace ombrix::playon {

struct PlayOnBarNames {
    static const std::vector<std::string>& NormalBars();
    static constexpr const char* GameLiteBar = "Bar_GameLitePlayOn";
    // The parts the drivers and tests look for.
    static constexpr const char* Continue = "Continue";
    static constexpr const char* Close = "Close";
    static constexpr const char* Price = "Price";
    static constexpr const char* Offer = "Offer";
    static constexpr const char* Popover = "Popover";
    static constexpr const char* Description = "Description";
    static constexpr const char* WatchForFree = "WatchForFree";
    // The picture of a daily-event step whose reward holds two or more gifts.
    static constexpr const char* DailyEventChestSprite = "DailyEventChest";
    // The keys of the bar's own words in the text table.
    static constexpr const char* TitleKey = "Title_PlayOn_OutOfMoves";
    static constexpr const char* CloseKey = "Button_Close";
    static constexpr const char* NextKey = "Button_Next";
    // The popover's three messages, by how often the player has failed for extra moves.
    static constexpr std::array<const char*, 3> PopoverKeys{
        "Description_PlayOn_Popover_1", "Description_PlayOn_Popover_2", "Description_PlayOn_Popover_3"};
};

struct PlayOnBarServices {
    std::shared_ptr<platform::SignalBus> bus;
    std::shared_ptr<ombrix::gameplay::integration::Match3PlayOnExtraMoveController> moves;
    std::shared_ptr<ombrix::gameplay::integration::PlayOnCommonDataModel> counts;
    std::shared_ptr<ombrix::gameplay::integration::IPlayOnPriceProvider> prices;
    std::shared_ptr<ombrix::gameplay::integration::Match3PlayOnController> controller;
    std::shared_ptr<ombrix::audio::AudioController> audio;
    std::shared_ptr<ombrix::data::PlayerData> player;
    std::shared_ptr<ombrix::data::PlayerData> shown;
    std::shared_ptr<ombrix::data::CoreDataModel> core;
    std::shared_ptr<ombrix::ui::popups::PopupManager> popups;
    std::shared_ptr<ombrix::gameplay::loop::HardLevelsBaseSO> hardLevels;
    // Each may be absent: the rewarded offer then never shows and no banner view is counted.
    std::shared_ptr<ombrix::store::PlayOnRewardedManager> rewarded;
    // Shows the rewarded road's ads (its notice when none is ready); without it the watch buttons
    // do nothing.
    std::shared_ptr<ombrix::gameplay::integration::RewardedButtonController> rewardedButton;
    std::shared_ptr<ombrix::playon::IPlayOnBannerViews> banner;
    std::shared_ptr<ombrix::playon::IPlayOnCrownStage> crown;
    // The daily event; none answers as for a player to whom it is not open.
    std::shared_ptr<ombrix::playon::IPlayOnDailyEvent> dailyEvent;
    // The level's goals, asked when the offer shows (the scene binds them after the bars are
    // built); none lists no goal.
    std::function<std::shared_ptr<ombrix::gameplay::integration::ILevelDataProvider>()> goals;
    // The battle pass's keys the loss would cost; a composition without the pass binds none and
    // the bar shows no keys.
    std::shared_ptr<ombrix::playon::IPlayOnBattlePass> battlePass;
    // The one-day tournament's streak; none shows no tournament item.
    std::shared_ptr<ombrix::playon::IPlayOnTournamentMultiplier> tournament;
    // The win streak's lives and lanterns; none shows no win-streak item.
    std::shared_ptr<ombrix::playon::IPlayOnWinStreak> winStreak;
    // The play-on offer banner shown above the normal bars (hidden while the play-on is the free
    // first one); none shows no banner.
    std::shared_ptr<const platform::GameObject> playOnBanner;
    // The counted coin-free play-on beside the coin offer ("PlayOn"), shown while its placement
    // may be watched; without either the bar offers coins alone.
    std::shared_ptr<ombrix::gameplay::loop::AdsController> ads;
    std::shared_ptr<ombrix::store::ads::RewardedAdPlayOnStep1> freePlayOn;
    // The seven-level challenge's run and stage; none never shows the challenge object.
    std::shared_ptr<ombrix::playon::IPlayOnChallenge> challenge;
};

// The play-on bars, and the rewarded bars of the rewarded road's second step (one for each hard
// state), each with its watch button and a play button that takes 3 moves without the ad.
void AddPlayOnBars(ombrix::ui::popups::PopupCatalog& catalog, const PlayOnBarServices& services);

struct RewardedPlayOnBarNames {
    static constexpr const char* Watch = "WatchPlayOn";
    static constexpr const char* Play = "PlayRewarded";
    static const std::vector<std::string>& Bars();
};

// The continue button of an open bar's window (normal or light); none when the popup has no window
// or is no bar.
platform::Button* PlayOnContinueButton(const ombrix::ui::popups::Popup& popup);

}  // namespace ombrix::playon
