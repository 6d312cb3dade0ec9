#pragma once
// The daily reward popup's big-reward parts beside its track:
//   DailyRewardPopover                   on each chest button of the track: a tap shows the big
//                                        reward's items in a popover that opens toward the middle
//                                        (under the left anchor when the arrow's anchor lies in
//                                        the right half of the screen, its screen x in whole
//                                        pixels at least half the width; else the right one);
//   DailyRewardBigRewardSliderController a slider of its own that shows the streak when enabled;
//   DailyRewardBigRewardClaimController  inactive until a claim pays a big reward; enabled, it
//                                        sends the paid bundles' chest from the reward's widget
//                                        into the chest screen;
//   DailyRewardChestInOutController      that chest flight: the chest of the reward's place grows
//                                        from a fifth of its size and jumps from the widget onto
//                                        the screen's chest parent, eased as a whole, then waits
//                                        for the tap as every chest does. It lands on the chest
//                                        screen's own parent: the screen's opening and closing
//                                        clips play there.
#include <memory>
#include <vector>

#include "economy/flights/ChestInOutController.h"
#include "foundation/data/ConsumableData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"

namespace platform {
class Button;
class Slider;
class Transform;
class Tween;
}  // namespace platform

namespace ombrix::economy::flights {
class InOutScreenAssets;
}  // namespace ombrix::economy::flights

namespace ombrix::ui::popovers {
class PopoverProvider;
class PopoverUI;
}  // namespace ombrix::ui::popovers

namespace ombrix::features::liveevents::dailyreward {

class DailyRewardBigPackageController;
class DailyRewardBigRewardUIManager;
class DailyRewardConsumableDataHandler;
class DailyRewardDataModel;

class DailyRewardPopover final : public platform::Cloneable<DailyRewardPopover> {
public:
    void Construct(std::shared_ptr<ui::popovers::PopoverProvider> popoverProvider,
                   std::shared_ptr<const DailyRewardConsumableDataHandler> dataHandler);
    void onCloned(const platform::CloneMap& map) override;
    // The anchor the popover opens under.
    platform::Transform* PopoverParent() const;
    void OpenPopover();

    platform::Ref<platform::Button> chestButtons;
    platform::Ref<ui::popovers::PopoverUI> dailyRewardChestPopover;
    platform::Ref<platform::Transform> popoverArrowPosition;
    platform::Ref<platform::Transform> popoverRightTransform;
    platform::Ref<platform::Transform> popoverLeftTransform;
    int _index = 0;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    std::shared_ptr<ui::popovers::PopoverProvider> _popoverProvider;
    std::shared_ptr<const DailyRewardConsumableDataHandler> _dataHandler;
    uint64_t listener_ = 0;
};

class DailyRewardBigRewardSliderController final : public platform::Cloneable<DailyRewardBigRewardSliderController> {
public:
    void Construct(std::shared_ptr<const DailyRewardDataModel> model) { _dailyRewardDataModel = std::move(model); }

protected:
    void awake() override;
    void onEnable() override;

private:
    std::shared_ptr<const DailyRewardDataModel> _dailyRewardDataModel;
    platform::Ref<platform::Slider> _slider;
};

class DailyRewardChestInOutController final : public economy::flights::ChestInOutController {
public:
    // A fifth: the arrival grows the chest from 10 to 50 of its units.
    static constexpr float ArrivalStartScale = 0.2f;
    static constexpr float ArrivalScaleSeconds = 1.0f;

    // The chest templates from the shipped chest screen's landed chest, one per big-reward place.
    static std::shared_ptr<DailyRewardChestInOutController> FromScreens(
        const economy::flights::InOutScreenAssets& screens,
        std::shared_ptr<economy::flights::ConsumableItemDataHelper> visuals, int places);

    // Where the chest starts and lands (none: the screen's chest parent), the screen it is for
    // (none: the flight opens its own), and the big reward's place, which picks its chest.
    void SetChestData(platform::Transform* start, platform::Transform* end,
                      economy::flights::ChestScreenReferenceHolder* screen, int chestIndex);
    void KillSequence(ombrix::utilities::common::CoroutineRunner* coroutineRunner) override;

    std::vector<const platform::GameObject*> chestObjectPrefabs;
    platform::Ease _chestAnimationCurve = platform::Ease::OutQuad;
    float chestJumpPower = 160.0f;
    float chestJumpDuration = 1.0f;

protected:
    void ArriveChest(const std::shared_ptr<ChestRun>& run) override;

private:
    platform::Ref<platform::Transform> _chestStartTransform;
    platform::Ref<platform::Transform> _chestEndTransform;
    int _chestIndex = 0;
    std::shared_ptr<platform::Tween> arrival_;
};

class DailyRewardBigRewardClaimController final : public platform::Cloneable<DailyRewardBigRewardClaimController> {
public:
    static constexpr int ChestLayerOrder = 21;

    void Construct(std::shared_ptr<DailyRewardBigPackageController> bigPackageController,
                   std::shared_ptr<economy::flights::InOutControllerReferences> references) {
        _dailyRewardBigPackageController = std::move(bigPackageController);
        _inOutControllerReferences = std::move(references);
    }
    void onCloned(const platform::CloneMap& map) override;
    const data::ConsumableData& ChestInOutData() const { return _chestInOutData; }

    std::shared_ptr<economy::flights::InOutController> _chestInOutControllerReferences;
    platform::Ref<DailyRewardBigRewardUIManager> _dailyRewardBigRewardUIManager;
    platform::Ref<platform::Transform> _chestEndPosition;

protected:
    void onEnable() override { StartChestInOut(); }

private:
    void StartChestInOut();

    std::shared_ptr<DailyRewardBigPackageController> _dailyRewardBigPackageController;
    std::shared_ptr<economy::flights::InOutControllerReferences> _inOutControllerReferences;
    data::ConsumableData _chestInOutData;
};

}  // namespace ombrix::features::liveevents::dailyreward
