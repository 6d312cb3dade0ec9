#pragma once
// The motion of the one-day board on "Screen_TE1D" (TE1DUserListAnimations).
//
// The board opens as the player last saw it (TE1DUserManager). When he has climbed since, his row
// lifts out of the list under the middle of the view and grows a little, the list scrolls towards
// his new place, the rows he overtook step down one place each (the nearest to his old place
// first) while his rank counts down, and his row drops into its new place and shrinks back. When
// he has not climbed, the first six rows and the bottom bar slide in from the right instead.
//
// While the player browses, his row docks at the bottom of the view whenever its place is
// scrolled out of view below; a tap on the docked row scrolls back towards it. Docking waits while
// the climb runs, so the climb's own scrolling never docks the moving row.
//
// The parts that wait (the slide-in, the climb) take a callback run once when they end.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "features/tournaments/one_day/TE1DLeaderboard.h"
#include "platform/base/Event.h"
#include "platform/base/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class Image;
class RectTransform;
class ScrollRect;
class Tween;
}  // namespace platform

namespace ombrix::features::tournaments::endless1d {

class TE1DDataModel;

class TE1DUserListAnimations final : public platform::Cloneable<TE1DUserListAnimations> {
public:
    using Done = std::function<void()>;
    using UserPair = std::pair<std::shared_ptr<TE1DUserData>, TE1DPlayerRankUI*>;

    static constexpr float StartPositions[7] = {862, 1052, 1152, 1252, 1350, 1500, 1550};
    static constexpr float Durations[7] = {0.3f, 0.32f, 0.36f, 0.4f, 0.45f, 0.5f, 0.5f};

    TE1DUserListAnimations() = default;
    // A copy is a fresh component: its listeners and tweens belong to the original.
    TE1DUserListAnimations(const TE1DUserListAnimations& other) : Cloneable(other) {}

    void Construct(std::shared_ptr<TE1DDataModel> model);

    // Before the rows are built: hears where the top and the bottom of the list are.
    void AddSubscribedUser();
    void SetTopBottomPosition(float top, float bottom);
    // After the rows are built: finds the player's row and wires the docked row's tap and the
    // scrolling.
    void FirstActions();
    // The player has climbed since he last looked (and is on the board).
    bool CanMoveUpAnimation() const;

    void SetStickyScrollPos() { SetStickyContainerPosition(); }
    void SetStickyContainerPosition();
    void ScrollRectMovementToPlayer();
    void ContainersSlideAnimationsNoMoveUp(Done done);
    void SetPositionContentContainerToPlayer();
    void StartScrollRectMovementToUp(Done done);

    float TOP = 0.0f;
    float BOTTOM = 0.0f;
    platform::Ref<platform::RectTransform> _mainContentTransform;
    platform::Ref<platform::Image> _contentImage;
    platform::Ref<platform::RectTransform> _contentTransform;
    platform::Ref<platform::ScrollRect> _scrollRect;
    platform::Ref<platform::RectTransform> _playerParentRectTransform;
    platform::Ref<platform::RectTransform> _midPosition;
    platform::Ref<platform::RectTransform> _bottomPosition;
    platform::Ref<platform::RectTransform> _bottomStickyContainer;
    platform::Ref<platform::Button> _stickyButton;
    platform::Ref<platform::Image> _buttonImage;
    platform::Ref<TE1DUserManager> _te1DUserManager;

    bool isMoving() const { return _isMoving; }
    bool isSticky() const { return _isSticky; }
    int32_t playerContainerIndex() const { return _playerContainerIndex; }
    float movementPosition() const { return _movementPosition; }
    float parentContainerInitPosY() const { return _parentContainerInitPosY; }
    TE1DPlayerRankUI* player() const { return _te1DPlayer; }

protected:
    void onDisable() override;
    void onDestroy() override { StopTweens(); }

private:
    int32_t RowCount() const { return static_cast<int32_t>(_totalUsersList.size()); }
    int32_t NewIndex() const;
    int32_t SeenIndex() const;
    void SetPlayerContainer();
    void SetMainContentRectTransformBottomPosY();
    void SetPlayerParentRectTransformBottomPosY();
    void ScrollContentTo(float y, float duration, bool linear);
    void ScrollMovementToPlayer(float duration);
    void NonPlayerContainerMovements(const std::vector<UserPair>& rows, Done done);
    void DataChange(size_t k, const TE1DUserData& next, bool isLast);
    void Keep(const std::shared_ptr<platform::Tween>& tween);
    void StopTweens();

    std::shared_ptr<TE1DDataModel> _te1DDataModel;
    float _movementPosition = 0.0f;
    float _parentContainerInitPosY = 0.0f;
    float _playerContainerInitPosY = 0.0f;
    bool _isMoving = false;
    bool _isSticky = false;
    float _mainContentBottomY = 0.0f;
    float _playerParentBottomY = 0.0f;
    platform::Vector2 _upmovement{0.0f, 0.0f};
    bool _contentPlaced = false;
    TE1DPlayerRankUI* _te1DPlayer = nullptr;
    platform::Ref<platform::RectTransform> _playerRectContainer;
    int32_t _playerContainerIndex = 0;
    std::vector<UserPair> _slideableUsersList, _totalUsersList, _firstUsers;
    std::vector<std::shared_ptr<TE1DUserData>> _userDatas;
    std::vector<TE1DPlayerRankUI*> _userUIs;
    std::vector<std::shared_ptr<platform::Tween>> _tweens;
    platform::Connection _usersCreated;
    platform::Connection _scrolled;
    bool _tapWired = false;
};

}  // namespace ombrix::features::tournaments::endless1d
