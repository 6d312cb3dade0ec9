#pragma once
// The one-day tournament's leaderboard on "Screen_TE1D": one row per player of the group, in the
// order the server sent them (or the locally sorted board offline), with rank, avatar, name, score
// and the look of what the rank pays, the player's own row highlighted.
//
// The board is laid out as the player last saw it: the player's row sits in its holder at the
// place of the rank shown last (PlayerRankUI) with that rank, and the rows it has overtaken since
// sit one place higher with their previous ranks; every other row is in its own place. A player
// who dropped, or one absent from the board, sees every row in its own place.
//
// - TE1DUserData: the data of one row.
// - TE1DPlayerRankUI: one row; its parts switch by the row's owner and rank (ranks 1 to 3 show
//   their chest and rank badge, 4 and 5 the reward group, 6 and beyond neither).
// - TE1DUserManager: builds the rows (SetActiveUsersData), sizes the scrolled content for eight
//   rows or more and raises OnUsersCreated then.
// - TE1DPlayerListCloseButtonListener: the screen's close button; records the rank now seen and
//   opens "Screen_TE1D_ClaimRewards" when reached steps wait.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/tournaments/common/TournamentRecords.h"
#include "foundation/data/ConsumableData.h"
#include "platform/base/Event.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Ref.h"
#include "ui/buttons/AbstractButtonListener.h"

namespace ombrix::utilities::connectivity {
class INetworkConnectionChecker;
}  // namespace ombrix::utilities::connectivity

namespace ombrix::ui::popups {
class PopupManager;
}  // namespace ombrix::ui::popups

namespace ombrix::features::tournaments::endless1d {

class TE1DController;
class TE1DDataModel;

// The board a screen shows and the player's 0-based index in it (-1 when absent): offline the
// locally sorted board; online the result's board once the joined tournament has finished, else
// the last reply's. Server boards keep the server's order.
struct TE1DShownBoard {
    std::vector<User> rows;
    int32_t index = -1;
};
TE1DShownBoard TE1DShownLeaderboard(const TE1DController& controller,
                                    utilities::connectivity::INetworkConnectionChecker* connection);

// The name a row shows: the display name, or the user name when that is empty.
std::string TE1DShownName(const User& user);

// Where each row of a board of n sits before the climb, for the player at index u who last saw
// himself at index s: each row's rank and vertical place, and the holder of the player's row.
struct TE1DPreviousStandings {
    std::vector<int32_t> ranks;
    std::vector<float> positions;
    float holderPosition = 0.0f;
};
TE1DPreviousStandings TE1DLayoutPreviousStandings(int32_t n, int32_t u, int32_t s, float pitch);

class TE1DUserData {
public:
    TE1DUserData(bool isMainUser, int32_t rank, std::string username, platform::Sprite avatar, int32_t score,
                 std::shared_ptr<const data::ConsumableData> rewards)
        : IsMainUser(isMainUser),
          Username(std::move(username)),
          Avatar(std::move(avatar)),
          Score(score),
          Rewards(std::move(rewards)),
          Rank(rank) {}

    bool IsMainUser = false;
    std::string Username;
    platform::Sprite Avatar;
    int32_t Score = 0;
    // None when the row's position pays nothing.
    std::shared_ptr<const data::ConsumableData> Rewards;
    int32_t Rank = 0;
};

// The colour a text takes by its role (the text's material).
struct TE1DTextLooks {
    platform::Color rank1, rank2, rank3, rankDefault;
    platform::Color mainName, defaultName;
    platform::Color mainScore;
};

class TE1DPlayerRankUI final : public platform::Cloneable<TE1DPlayerRankUI> {
public:
    static constexpr int32_t TOP_FIVE = 5;
    static constexpr int32_t TOP_Three = 3;

    void SetUI(const TE1DUserData& data);
    void IsPlayerHighRanked(const TE1DUserData& data);
    void SetChangedDatasUI(const TE1DUserData& data);
    void SetChangedDataUI(const TE1DUserData& data);
    void SetRewardUI(const TE1DUserData& data);
    void SetRectTransformAnchorsToNormal();
    void SetRectTransformAnchorsToBottom();
    float GetBottomPosition() const;
    const std::shared_ptr<const data::ConsumableData>& GetConsumableData() const { return _consumableData; }
    platform::RectTransform* GetUserRectTransform() const;

    // The row's parts.
    platform::Ref<platform::GameObject> PlayerScorebackground, NonPlayerScorebackground, NonPlayerBackground,
        PlayerBackground;
    platform::Ref<platform::Image> PlayerScoreBackground;
    platform::Sprite MainPlayerScoreBackground, DefaultPlayerScoreBackground;
    platform::Ref<platform::UIText> _playerNameText, _playerRankText, _playerScoreText;
    platform::Ref<platform::Image> _playerImage;
    platform::Ref<platform::GameObject> RewardGroup;
    platform::Ref<platform::Image> ChestImage;
    std::vector<platform::Sprite> ChestImages;
    std::vector<platform::Sprite> RankBackgroundImages;
    platform::Ref<platform::Image> PlayerRankbackgroundImage;
    TE1DTextLooks looks{};

private:
    std::shared_ptr<const data::ConsumableData> _consumableData;
};

// Builds one row under a parent (the row template).
using TE1DRowMaker = std::function<TE1DPlayerRankUI&(platform::GameObject& parent)>;

class TE1DUserManager final : public platform::Cloneable<TE1DUserManager> {
public:
    static constexpr float ContainerSize = 180.0f;

    TE1DUserManager() = default;
    TE1DUserManager(const TE1DUserManager& other);
    void onCloned(const platform::CloneMap& map) override;

    void Construct(std::shared_ptr<TE1DController> controller,
                   std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connection,
                   std::shared_ptr<TE1DDataModel> model, TE1DRowMaker rowMaker);
    void GetUserIndex();
    void SetActiveUsersData();
    void SetSizeContentRect(const platform::RectTransform& lastContainerRect, int32_t userSize);

    // Raised with (content position, bottom scroll position) once a board of 8 rows or more is
    // sized.
    platform::Event<float, float> OnUsersCreated;
    int32_t UserCellIndex = -1;
    float bottomPos = 0.0f;

    platform::Ref<platform::GameObject> _containerParent;
    platform::Ref<platform::RectTransform> _containerParentRect;
    platform::Ref<platform::RectTransform> _playerRectParent;

    const std::vector<std::pair<std::shared_ptr<TE1DUserData>, TE1DPlayerRankUI*>>& UsersDataDictionary() const {
        return _userDataDictionary;
    }
    const std::map<int32_t, TE1DPlayerRankUI*>& UsersPrefabDictionary() const { return _userPrefabDictionary; }
    const std::vector<TE1DPlayerRankUI*>& UserContainer() const { return _userContainers; }
    const std::shared_ptr<TE1DUserData>& MainPlayerData() const { return _mainPlayerData; }

private:
    std::shared_ptr<TE1DController> _te1DController;
    std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> _networkConnectionChecker;
    std::shared_ptr<TE1DDataModel> _te1DDataModel;
    TE1DRowMaker _rowMaker;
    std::vector<TE1DPlayerRankUI*> _userContainers;
    std::map<int32_t, TE1DPlayerRankUI*> _userPrefabDictionary;
    // In insertion (leaderboard) order.
    std::vector<std::pair<std::shared_ptr<TE1DUserData>, TE1DPlayerRankUI*>> _userDataDictionary;
    std::shared_ptr<TE1DUserData> _mainPlayerData;
    TE1DShownBoard _board;
    float _startIndex = 0.48f;
    int32_t _indexOffset = 1;
    float _containerPosition = 0.0f;
};

class TE1DPlayerListCloseButtonListener final
    : public platform::Cloneable<TE1DPlayerListCloseButtonListener, ui::AbstractButtonListener> {
public:
    static constexpr const char* TE1DClaimRewardScreen = "Screen_TE1D_ClaimRewards";

    void Construct(std::shared_ptr<TE1DDataModel> model, std::shared_ptr<TE1DController> controller,
                   std::shared_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connection);
    void GetUserIndex();
    void OnClickListener() override;

    int32_t UserCellIndex = -1;
    // The popup the button closes.
    std::string popupName;

protected:
    void onEnable() override;

private:
    std::shared_ptr<TE1DDataModel> _te1DDataModel;
    std::shared_ptr<TE1DController> _te1DController;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> _networkConnectionChecker;
};

// Records, on demand, the player's place as seen on the one-day board (the previous standings the
// next board starts from): online only once the joined tournament has finished, from its result;
// offline from the stored board.
class TE1DPlayerIndex final : public platform::Cloneable<TE1DPlayerIndex> {
public:
    void Construct(std::shared_ptr<TE1DDataModel> model, std::shared_ptr<TE1DController> controller,
                   std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connection);
    void SetPlayerRankUI();

    int32_t UserCellIndex = -1;

private:
    std::shared_ptr<TE1DDataModel> _te1DDataModel;
    std::shared_ptr<TE1DController> _te1DController;
    std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> _networkConnectionChecker;
};

}  // namespace ombrix::features::tournaments::endless1d
