#pragma once
// The rows of the battle pass's screen: each of the 31 steps is a free reward cell, a segment of
// the vertical progress bar and a paid reward cell, side by side; the screen gives each its row
// index, the step it displays (the step the already shown keys reach) and its scroll view before
// they are enabled.
//
// A row counts as reached for display below the displayed step, and as reached for claiming below
// the step of the temporary key count. A cell shows its reward, a claim button while the reward
// can be taken, a tick once taken, and a popover when tapped; a paid cell wears a padlock while the
// pass is not owned (or was bought in this run and has not played its unlock yet).
//
// A claim asks the rules to grant; only a granted reward ticks, plays "InOutAndTick" and flies,
// so a refused grant shows nothing the player did not get. A cell enabled again (a popup above
// the screen closed) keeps its one tap listener: a second one would claim twice.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/data/ConsumableData.h"
#include "platform/base/Event.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/ScrollWidgets.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/routine/Routine.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "ui/buttons/AbstractButtonListener.h"

namespace platform {
class Animator;
class SignalBus;
class SignalSubscription;
class Tween;
}  // namespace platform

namespace ombrix::audio {
class AudioController;
}
namespace ombrix::economy::flights {
class ConsumableItemUIHelper;
class InOutController;
class InOutControllerReferences;
}  // namespace ombrix::economy::flights
namespace ombrix::store {
class IAPStore;
}
namespace ombrix::ui::popovers {
class PopoverProvider;
class PopoverUI;
}  // namespace ombrix::ui::popovers
namespace ombrix::ui::popups {
class PopupManager;
}
namespace ombrix::utilities::common {
class CoroutineRunner;
}

namespace ombrix::features::liveevents {

class BattlePassController;
class BattlePassDataModel;
class BattlePassIAPSuccessPopupHandler;
struct BattlePassConfig;

// What the pass's screens use. The stack, the popovers and the purchase follow-up are held
// weakly: the screens' templates live in the stack's own catalogue.
struct BattlePassScreenServices {
    std::shared_ptr<BattlePassController> battlePassController;
    std::shared_ptr<BattlePassDataModel> battlePassDataModel;
    std::shared_ptr<const BattlePassConfig> battlePassConfig;
    std::shared_ptr<audio::AudioController> audioController;
    std::weak_ptr<ui::popups::PopupManager> popupManager;
    std::weak_ptr<ui::popovers::PopoverProvider> popoverProvider;
    std::shared_ptr<economy::flights::InOutControllerReferences> inOutControllerReferences;
    // The rows' claims float their reward into the counters; the bank flies its coins.
    std::shared_ptr<economy::flights::InOutController> floatInOutController;
    std::shared_ptr<economy::flights::InOutController> bankInOutController;
    std::shared_ptr<const economy::flights::ConsumableItemUIHelper> uiHelper;
    std::shared_ptr<platform::SignalBus> signalBus;
    std::shared_ptr<store::IAPStore> iapController;
    std::weak_ptr<BattlePassIAPSuccessPopupHandler> successHandler;
    // The scene's long-lived runner, on which a stopped flight is killed.
    utilities::common::CoroutineRunner* coroutineRunner = nullptr;
};

struct BattlePassTexts {
    static constexpr const char* SoundBank = "BattlePassSounds";
    static constexpr const char* ClaimSound = "InOutAndTick";
    static constexpr const char* WobbleSound = "PadlockWobble";
    static constexpr const char* UnlockSound = "PadlockUnlock";
    static constexpr const char* LockedReached = "Description_Popover_BattlePass";
    static constexpr const char* Unreached = "Description_Popover_BattlePass_2";
    static constexpr const char* LockedUnreached = "Description_Popover_BattlePass_3";
    static constexpr const char* NotYet = "Description_Popover_BattlePass_4";
    static constexpr const char* Claimed = "Description_Popover_BattlePass_5";
    static constexpr const char* UnlockTrigger = "Unlock";
    static constexpr const char* ShakeTrigger = "LockShake";
    static constexpr int FlightLayerOrder = 20;
    static constexpr float ClaimTweenSeconds = 0.5f;
};

// A connection that a copied component does not take over: the copy subscribes for itself.
struct BattlePassOwnConnection {
    BattlePassOwnConnection() = default;
    BattlePassOwnConnection(const BattlePassOwnConnection&) {}
    BattlePassOwnConnection& operator=(const BattlePassOwnConnection&) = delete;
    platform::Connection connection;
};

// Where a popover of a row goes: under the bottom anchor as a top popover while the row lies
// within one row height of the visible area's top edge (or above it), else under the top anchor.
bool BattlePassRowPopoverOnTop(const platform::RectTransform& row, const platform::ScrollRect* scroll);

class BattlePassRowButtonListener final
    : public platform::Cloneable<BattlePassRowButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(const BattlePassScreenServices& services) { services_ = services; }
    void SetButton(int32_t rowIndex, bool paidReward) {
        _rowIndex = rowIndex;
        _paidReward = paidReward;
    }
    void OnClickListener() override;
    void onCloned(const platform::CloneMap& map) override { _tickObject = map.map(_tickObject); }
    int32_t rowIndex() const { return _rowIndex; }
    bool paidReward() const { return _paidReward; }

    bool _isForTutorial = false;
    platform::Ref<platform::GameObject> _tickObject;

private:
    static void KillInoutSequence(const std::string& closedPopup,
                                  const std::shared_ptr<economy::flights::InOutController>& flight,
                                  utilities::common::CoroutineRunner* runner, platform::Connection& connection);

    BattlePassScreenServices services_;
    int32_t _rowIndex = 0;
    bool _paidReward = false;
};

class BattlePassRow : public platform::Component {
public:
    void Construct(const BattlePassScreenServices& services) { services_ = services; }
    void SetRowProperties(int32_t index, int32_t uiStep, platform::Ref<platform::ScrollRect> scrollRect);
    // A claim from a tap; answers whether the rules granted it.
    bool GiveReward(bool paidReward);
    platform::Routine OpenClaimButtonAnimation(float duration);
    platform::Routine OpenTickImage(float duration);
    void onCloned(const platform::CloneMap& map) override;

    int32_t RowIndex = 0;
    int32_t UIStep = 0;
    platform::Ref<platform::ScrollRect> ScrollRect;
    std::shared_ptr<const data::ConsumableData> Reward;
    bool IsTutorialStep = false;
    platform::Ref<platform::Image> RewardImage;
    platform::Ref<platform::UIText> RewardCount;
    platform::Ref<platform::Image> ChestImage;
    platform::Ref<BattlePassRowButtonListener> RewardClaimButton;
    platform::Ref<platform::GameObject> _tickImage;
    platform::Ref<ui::popovers::PopoverUI> popoverTemplate;
    platform::Ref<platform::RectTransform> rowRect;
    platform::Ref<platform::Transform> TopPopoverPosition;
    platform::Ref<platform::Transform> BotPopoverPosition;
    platform::Ref<platform::Button> PopoverButton;

protected:
    BattlePassRow() = default;
    BattlePassRow(const BattlePassRow& other) = default;

    void onEnable() override;
    virtual void SetStepUI() = 0;
    virtual void SetStepButton() = 0;
    virtual void OpenPopover() = 0;
    virtual void SetPopoverButton();
    // One item as its sprite and amount; anything else hides the image (the caller shows a chest).
    bool ShowSingleItem();
    void ShowChest(const std::string& sprite);
    void ShowTextPopover(const std::string& key);
    void ShowContentsPopover();
    bool Claimed(bool paidReward) const;

    BattlePassScreenServices services_;
    bool tapAttached_ = false;
};

class BattlePassFreeStep final : public platform::Cloneable<BattlePassFreeStep, BattlePassRow> {
public:
    BattlePassFreeStep() = default;
    BattlePassFreeStep(const BattlePassFreeStep& other) : Cloneable(other) {}

protected:
    void onEnable() override;
    void onDisable() override;
    void SetStepUI() override;
    void SetStepButton() override;
    void OpenPopover() override;
    void SetPopoverButton() override;

private:
    std::shared_ptr<platform::SignalSubscription> tutorialClaim_;
};

class BattlePassPaidStep final : public platform::Cloneable<BattlePassPaidStep, BattlePassRow> {
public:
    BattlePassPaidStep() = default;
    BattlePassPaidStep(const BattlePassPaidStep& other) : Cloneable(other), _lockAnimator(other._lockAnimator) {}
    void onCloned(const platform::CloneMap& map) override;
    void PlayUnlockAnimation();

    platform::Ref<platform::Animator> _lockAnimator;

protected:
    void SetStepUI() override;
    void SetStepButton() override;
    void OpenPopover() override;
    void SetPopoverButton() override;
};

class BattlePassRowProgressBar final : public platform::Cloneable<BattlePassRowProgressBar> {
public:
    BattlePassRowProgressBar() = default;
    BattlePassRowProgressBar(const BattlePassRowProgressBar& other);
    void Construct(const BattlePassScreenServices& services) { services_ = services; }
    void SetRowProperties(int32_t index, int32_t uiStep, platform::Ref<platform::ScrollRect> scrollRect);
    void OpenPopover();
    void OpenCompleteGroup();
    platform::Routine GlowImageAnimation(float targetScale, float duration);
    platform::Routine ProgressBarFillAnimation(float targetAmount, float duration);
    void onCloned(const platform::CloneMap& map) override;
    int32_t rowIndex() const { return _rowIndex; }

    platform::Ref<platform::Image> _fillImage;
    platform::Ref<platform::GameObject> _glowImage;
    platform::Ref<platform::GameObject> _firstGroup;
    platform::Ref<platform::GameObject> _notCompGroup;
    platform::Ref<platform::UIText> _notCompStepText;
    platform::Ref<platform::GameObject> _compGroup;
    platform::Ref<platform::UIText> _compStepText;
    platform::Ref<ui::popovers::PopoverUI> popoverTemplate;
    platform::Ref<platform::RectTransform> rowRect;
    platform::Ref<platform::Button> _popoverButton;
    platform::Ref<platform::Transform> _topPopoverPosition;
    platform::Ref<platform::Transform> _botPopoverPosition;

protected:
    void onEnable() override;

private:
    void SetStepUI();

    BattlePassScreenServices services_;
    int32_t _rowIndex = 0;
    int32_t _uiStep = 0;
    platform::Ref<platform::ScrollRect> _scrollRect;
    bool tapAttached_ = false;
};

}  // namespace ombrix::features::liveevents
