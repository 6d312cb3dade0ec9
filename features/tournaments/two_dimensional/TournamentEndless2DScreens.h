#pragma once
// The two-dimensional tournament's leaderboard ("Screen_TournamentEndless2D_Leaderboard"): the
// group on its recycling list (rank, name, score, the rank's chest while the rank pays), the own
// row green and the others blue, ranks 1 to 3 with their badges; an own row below the rows in
// view is pinned at the bottom. With no data yet it shows its loading content, whose
// cancel button stops the pending request, until the controller's event; each later reply
// rebuilds the rows. A finished tournament shows "#N" and, when the rank pays, the claim; a rank
// that pays nothing clears the tournament at once. The claim collects the reward from the server
// and closes the screen; a refused one floats "No Connection" and restores the button.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/flights/ConsumableVisuals.h"
#include "features/tournaments/common/TournamentRecords.h"
#include "features/tournaments/common/TournamentRewardFlights.h"
#include "features/tournaments/two_dimensional/TournamentEndless2DScroller.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/ConsumableItem.h"
#include "platform/base/Event.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/task/Task.h"
#include "ui/buttons/AbstractButtonListener.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::ui::texts {
class FloatingTextProvider;
}  // namespace ombrix::ui::texts

namespace ombrix::utilities::connectivity {
class INetworkConnectionChecker;
}  // namespace ombrix::utilities::connectivity

namespace ombrix::features::tournaments {

class TournamentEndless2DController;

class TournamentEndless2DClaimRewardButtonListener final
    : public platform::Cloneable<TournamentEndless2DClaimRewardButtonListener, ui::AbstractButtonListener> {
public:
    static constexpr const char* NoConnectionKey = "No Connection";
    static constexpr int FlightLayerOrder = -1;

    // `flight` carries what the collect credited, without the dimming.
    void Construct(std::shared_ptr<TournamentEndless2DController> controller,
                   std::shared_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<ui::texts::FloatingTextProvider> floatingTextProvider,
                   TournamentRewardFlights::Items flight = {});
    void OnClickListener() override;
    platform::Task<> ClaimAsync();
    ~TournamentEndless2DClaimRewardButtonListener() override { *_alive = false; }

    platform::Ref<platform::GameObject> loadingObject;
    platform::Ref<platform::GameObject> buttonText;

private:
    std::shared_ptr<TournamentEndless2DController> _tournamentController;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<ui::texts::FloatingTextProvider> _floatingTextProvider;
    TournamentRewardFlights::Items _multipleInOutController;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class TournamentEndless2DScreenUI final : public platform::Cloneable<TournamentEndless2DScreenUI> {
public:
    static constexpr float RunningHeight = 1196.0f;
    static constexpr float UnpaidHeight = 1450.0f;
    static constexpr platform::Color Green = TournamentEndless2DRowLooks::Green;
    static constexpr platform::Color Blue = TournamentEndless2DRowLooks::Blue;

    TournamentEndless2DScreenUI() = default;
    TournamentEndless2DScreenUI(const TournamentEndless2DScreenUI& other) : Cloneable(other) {}

    void Construct(std::shared_ptr<TournamentEndless2DController> controller,
                   std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connection);
    void GetUserIndex();
    void InitializeScroller();
    void UpdateUIForTournamentStatus();
    bool loading() const { return loadingContent && loadingContent->activeSelf(); }
    bool stickyShown() const { return scroller && scroller->stickyShown(); }

    // The finished layout's list heights are in units of which the screen's panel is this many
    // high: the list's rectangle becomes that share of the panel, from its bottom up, so that the
    // unpaid list ends below the rank line and the paid one leaves the claim row free.
    static constexpr float DesignHeight = 2300.0f;

    int32_t UserCellIndex = -1;
    // The list's height in the finished layout (1196 with pay, 1450 without), in design units;
    // 0 while the normal layout shows.
    float listHeight() const { return _listHeight; }

    platform::Ref<TournamentEndless2DScrollerController> scroller;
    platform::Ref<platform::GameObject> loadingContent;
    platform::Ref<platform::GameObject> scrollerContent;
    platform::Ref<platform::GameObject> finishedGroupParent;
    platform::Ref<platform::GameObject> normalGroupParent;
    platform::Ref<platform::UIText> finishedGroupRankText;
    platform::Ref<platform::GameObject> claimGroupParent;
    platform::Ref<platform::Image> chestImage;
    platform::Ref<platform::GameObject> lineObject;
    platform::Sprite defaultChestSprite;
    platform::Sprite firstRankChestSprite;
    platform::Sprite secondRankChestSprite;
    platform::Sprite thirdRankChestSprite;
    platform::Ref<platform::RectTransform> scrollerRectTransform;

private:
    const std::vector<User>& Shown() const;
    void Ready();
    // The list's rectangle keeps its bottom and width and takes this height.
    void SetListHeight(float height);

    std::shared_ptr<TournamentEndless2DController> _tournamentController;
    std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> _networkConnectionChecker;
    std::vector<User> _local;
    float _listHeight = 0.0f;
    platform::ConnectionList subscriptions_;
};

// The waiting list's cancel: the pending server request is given up (the list keeps waiting).
class TournamentEndless2DCancelRequestButtonListener final
    : public platform::Cloneable<TournamentEndless2DCancelRequestButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(std::shared_ptr<TournamentEndless2DController> controller) {
        _tournamentController = std::move(controller);
    }
    void OnClickListener() override;

private:
    std::shared_ptr<TournamentEndless2DController> _tournamentController;
};

// One reward row of the entry-reward screen: the item's picture and its amount.
class TournamentEndless2DStartedScreenRewardUI final
    : public platform::Cloneable<TournamentEndless2DStartedScreenRewardUI> {
public:
    platform::Ref<platform::Image> rewardImage;
    platform::Ref<platform::UIText> rewardText;
};

// The entry-reward screen ("Screen_TournamentEndless2D_Started"), shown once after the join: it
// grants the entry reward when it opens (a refused grant closes it at once, the reward kept as
// unclaimed) and lists the bundle, one row per item from the row template with the item's
// picture and its amount, an unlimited item's amount as its duration ("1h"); its claim flies the
// bundle into the counters from the reward rows and closes the screen.
class TournamentEndless2DStartedScreenUI final : public platform::Cloneable<TournamentEndless2DStartedScreenUI> {
public:
    // Makes one reward row under the layout group.
    using RewardRowMaker = std::function<TournamentEndless2DStartedScreenRewardUI&(platform::GameObject& parent)>;
    static constexpr int FlightLayerOrder = 20;

    TournamentEndless2DStartedScreenUI() = default;
    TournamentEndless2DStartedScreenUI(const TournamentEndless2DStartedScreenUI& other) : Cloneable(other) {}

    // The text of one reward row's amount.
    static std::string AmountText(const data::ConsumableItem& item);
    void Construct(std::shared_ptr<TournamentEndless2DController> controller,
                   std::shared_ptr<ui::popups::PopupManager> popupManager, TournamentRewardFlights::Single flight = {});
    // One row per item of the bundle under the layout group, the rows of an earlier call replaced.
    void SetRewardRows(const data::ConsumableData& reward);
    const std::vector<std::string>& shownAmounts() const { return _shown; }
    const std::vector<TournamentEndless2DStartedScreenRewardUI*>& rewardRows() const { return _rows; }

    std::shared_ptr<const economy::flights::ConsumableItemUIHelper> consumableItemUIHelper;
    platform::Ref<platform::GameObject> layoutGroupParent;
    RewardRowMaker rewardObjectPrefab;
    platform::Ref<platform::Button> claimButton;

private:
    std::shared_ptr<TournamentEndless2DController> _tournamentController;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::vector<std::string> _shown;
    std::vector<TournamentEndless2DStartedScreenRewardUI*> _rows;
};

// The entry-reward screen's row: a picture above its amount, side by side with the others.
TournamentEndless2DStartedScreenRewardUI& MakeEndless2DRewardRow(platform::GameObject& parent);

std::shared_ptr<ui::popups::Popup> Endless2DScreenPopup(const std::string& name);
std::shared_ptr<ui::popups::Popup> Endless2DStartedPopup(const std::string& name);
void WireEndless2DStarted(platform::GameObject& window, const std::shared_ptr<ui::popups::PopupManager>& popups,
                          std::shared_ptr<TournamentEndless2DController> controller,
                          TournamentRewardFlights::Single flight = {},
                          std::shared_ptr<const economy::flights::ConsumableItemUIHelper> visuals = nullptr);

// Gives the screen window's list its rows, its pinned copy and their popovers.
TournamentEndless2DScrollerController* WireEndless2DList(platform::GameObject& window,
                                                         const TournamentRewardPopovers& popovers);

void WireEndless2DScreen(platform::GameObject& window, const std::shared_ptr<ui::popups::PopupManager>& popups,
                         std::shared_ptr<TournamentEndless2DController> controller,
                         std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connection,
                         std::shared_ptr<ui::texts::FloatingTextProvider> notices, TournamentRewardFlights flights = {},
                         TournamentRewardPopovers popovers = {});

}  // namespace ombrix::features::tournaments
