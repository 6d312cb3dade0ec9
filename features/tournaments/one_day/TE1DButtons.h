#pragma once
// The one-day tournament's button handlers on its popups and screens.
// - TE1DPlayButtonListener (start popup): a joined player closes every popup and goes to level
//   play; otherwise the map step's completion popup becomes the level-play popup of the current
//   level's hard state, the join is armed for the next win (JoinOnTick), the start popup closes
//   and level play opens once it has.
// - TE1DStartPopupCloseButtonListener (start popup): arms the join when not joined, then closes
//   the popup.
// - TE1DClaimRewardButtonListener ("Screen_TE1D_ClaimRewards"): grants the reached steps from
//   RewardIndex up to CurrentProgressIndex in one transaction; RewardIndex moves only once the
//   transaction has committed, so a refused commit loses no step. Their flight follows.
// - TE1DFinishedClaimButtonListener (finished screen): collects the rank reward; once granted,
//   the chest flies exactly the bundle the server credited, then the claim screen opens when
//   reached steps still wait, and the one-day model is reset. A refused grant logs
//   "Failed to claim reward" and changes nothing. Without a bundle to fly the claim screen and
//   the reset still follow.
// - TE1DFinishedContinueButtonListener: closes the finished screen and resets the model.
// - TE1DInfoButtonListener / TE1DProgressBarButtonListener: open "Popup_TE1D_Info" over the
//   current popup / the bar popup.
#include <functional>
#include <memory>
#include <string>

#include "foundation/common/CoroutineRunner.h"
#include "foundation/data/ConsumableData.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"
#include "platform/task/Task.h"
#include "ui/buttons/AbstractButtonListener.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::data {
class PlayerData;
}  // namespace ombrix::data

namespace ombrix::systems::levels {
class ILevelPlayOpener;
class HardLevelPlayVariant;
}  // namespace ombrix::systems::levels

namespace ombrix::features::tournaments::endless1d {

class TE1DController;
class TE1DDataController;
class TE1DMapSequence;

inline constexpr const char* TE1DClaimRewardsScreen = "Screen_TE1D_ClaimRewards";
inline constexpr const char* TE1DInfoPopup = "Popup_TE1D_Info";
inline constexpr const char* TE1DBarPopup = "Popup_TE1D_Bar";

class TE1DPlayButtonListener final : public platform::Cloneable<TE1DPlayButtonListener, ui::AbstractButtonListener> {
public:
    // A copy acts on the same services.
    TE1DPlayButtonListener() = default;
    TE1DPlayButtonListener(const TE1DPlayButtonListener& other)
        : Cloneable(other),
          popupName(other.popupName),
          _popupManager(other._popupManager),
          _opener(other._opener),
          _controller(other._controller),
          _levelPlayVariant(other._levelPlayVariant),
          _currentLevel(other._currentLevel),
          _mapSequence(other._mapSequence),
          _runner(other._runner) {}

    // The level's number, for the hard state of the level-play popup.
    using CurrentLevel = std::function<int()>;
    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<systems::levels::ILevelPlayOpener> opener,
                   std::shared_ptr<TE1DController> controller,
                   std::shared_ptr<const systems::levels::HardLevelPlayVariant> levelPlayVariant,
                   CurrentLevel currentLevel, std::shared_ptr<TE1DMapSequence> mapSequence,
                   platform::Ref<utilities::common::CoroutineRunner> runner);
    void OnClickListener() override;

    // The popup it sits on.
    std::string popupName;

private:
    // Runs on the scene's runner: the button goes with its popup.
    static platform::Routine CloseThenPlay(std::shared_ptr<ui::popups::PopupManager> popups,
                                           std::shared_ptr<systems::levels::ILevelPlayOpener> opener, std::string own);

private:
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<systems::levels::ILevelPlayOpener> _opener;
    std::shared_ptr<TE1DController> _controller;
    std::shared_ptr<const systems::levels::HardLevelPlayVariant> _levelPlayVariant;
    CurrentLevel _currentLevel;
    std::weak_ptr<TE1DMapSequence> _mapSequence;
    platform::Ref<utilities::common::CoroutineRunner> _runner;
};

class TE1DStartPopupCloseButtonListener final
    : public platform::Cloneable<TE1DStartPopupCloseButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager, std::shared_ptr<TE1DController> controller);
    void OnClickListener() override;

    std::string popupName;

private:
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<TE1DController> _controller;
};

class TE1DClaimRewardButtonListener final
    : public platform::Cloneable<TE1DClaimRewardButtonListener, ui::AbstractButtonListener> {
public:
    // Starts the flight of the granted bundle (layer order 20); may be empty.
    using Flight = std::function<void(const data::ConsumableData&, int layerOrder)>;
    static constexpr int FlightLayerOrder = 20;

    void Construct(std::shared_ptr<TE1DDataController> dataController,
                   std::shared_ptr<ui::popups::PopupManager> popupManager, std::shared_ptr<data::PlayerData> playerData,
                   Flight flight);
    void OnClickListener() override;
    const data::ConsumableData& reward() const { return _reward; }

private:
    std::shared_ptr<TE1DDataController> _dataController;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<data::PlayerData> _playerData;
    Flight _flight;
    data::ConsumableData _reward;
};

class TE1DFinishedClaimButtonListener final
    : public platform::Cloneable<TE1DFinishedClaimButtonListener, ui::AbstractButtonListener> {
public:
    static constexpr int FlightLayerOrder = -1;
    // Flies the bundle, then calls the end callback (at once when there is nothing to fly).
    using ChestFlight = std::function<void(const data::ConsumableData&, int layerOrder, std::function<void()>)>;

    void Construct(std::shared_ptr<TE1DController> controller, std::shared_ptr<TE1DDataController> dataController,
                   std::shared_ptr<ui::popups::PopupManager> popupManager, ChestFlight flight);
    void OnClickListener() override;
    platform::Task<> ClaimRewardAsync();

    // The finished screen it sits on.
    std::string popupName;

private:
    std::shared_ptr<TE1DController> _controller;
    std::shared_ptr<TE1DDataController> _dataController;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    ChestFlight _flight;
};

class TE1DFinishedContinueButtonListener final
    : public platform::Cloneable<TE1DFinishedContinueButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(std::shared_ptr<TE1DDataController> dataController,
                   std::shared_ptr<ui::popups::PopupManager> popupManager);
    void OnClickListener() override;

    std::string popupName;

private:
    std::shared_ptr<TE1DDataController> _dataController;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
};

class TE1DInfoButtonListener final : public platform::Cloneable<TE1DInfoButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager) { _popupManager = std::move(popupManager); }
    void OnClickListener() override;

private:
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
};

class TE1DProgressBarButtonListener final
    : public platform::Cloneable<TE1DProgressBarButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager) { _popupManager = std::move(popupManager); }
    void OnClickListener() override;

    std::string BarPopupName = TE1DBarPopup;

private:
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
};

}  // namespace ombrix::features::tournaments::endless1d
