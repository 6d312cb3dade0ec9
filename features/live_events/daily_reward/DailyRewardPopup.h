#pragma once
// "Popup_DailyReward": the seven days of the cycle as cells (each with its day's first bundle,
// today's cell highlighted, the earlier days of the cycle marked claimed), the big-reward track
// of 30 streak steps with a chest widget and a mark per big reward, and one button, named
// "Continue", that claims. The claim grants the day (DailyRewardClaim.h), lets the day's items
// rise from today's cell while the counters take them, and then: the button reads "Continue", the
// cells show the new day, 0.35 s later the track ticks the reached marks and, when a big reward
// was paid, 0.35 s after that its chest flies from its widget into the chest screen; only then
// does the button close the popup, without a click sound. A refused grant leaves the button as it
// was, to claim again.
//
// The track fills from empty to the streak over 1.5 s each time the popup opens, and once after a
// lost streak drains from the lost streak to empty instead (which clears the loss).
#include <memory>
#include <string>
#include <vector>

#include "features/live_events/daily_reward/DailyRewardClaim.h"
#include "platform/base/Color.h"
#include "platform/di/Installer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/buttons/AbstractButtonListener.h"

namespace platform {
class GameObject;
class Image;
class Slider;
class UIText;
}  // namespace platform

namespace ombrix::economy::flights {
class ConsumableItemUIHelper;
class InOutController;
class InOutControllerReferences;
}  // namespace ombrix::economy::flights

namespace ombrix::ui::popovers {
class PopoverProvider;
}  // namespace ombrix::ui::popovers

namespace ombrix::ui::popups {
class Popup;
class PopupManager;
}  // namespace ombrix::ui::popups

namespace ombrix::features::liveevents::dailyreward {

class DailyRewardBigRewardClaimController;
class DailyRewardBigRewardUIManager;
class DailyRewardPopupManager;

// What the popup's parts work with; the template carries it, as the stack builds windows through
// a container that does not reach the map's.
struct DailyRewardPopupServices {
    DailyRewardClaimServices claim;
    std::shared_ptr<economy::flights::ConsumableItemUIHelper> visuals;
    // Held weakly: the popup's template lives in the stack's own catalogue.
    std::weak_ptr<ui::popups::PopupManager> popups;
    std::shared_ptr<economy::flights::InOutControllerReferences> references;
    std::shared_ptr<economy::flights::InOutController> floatFlight;
    std::shared_ptr<economy::flights::InOutController> chestFlight;
    std::shared_ptr<ui::popovers::PopoverProvider> popovers;
};

struct DailyRewardPopupGrid {
    std::vector<platform::Ref<platform::Image>> RewardDataImage;
    std::vector<platform::Ref<platform::UIText>> RewardDataText;
    platform::Ref<platform::Image> RewardBackground;
    platform::Ref<platform::Image> RewardDarkBackground;
    platform::Ref<platform::Image> RewardTick;

    void CloseRewardDataImages();
    // Logs "DailyReward data is invalid" when the cell has fewer images than `count`.
    void OpenRewardDataImages(size_t count);
    void SetStateClaimedImages(bool state);
    void Remap(const platform::CloneMap& map);
};

class DailyRewardPopupManager final : public platform::Cloneable<DailyRewardPopupManager> {
public:
    static constexpr platform::Color DefaultRewardBackground{0.93f, 0.88f, 0.78f, 1.0f};
    static constexpr platform::Color CurrentRewardBackground{0.99f, 0.8f, 0.3f, 1.0f};

    void onCloned(const platform::CloneMap& map) override;
    void SetUIAfterClaim();
    const std::vector<DailyRewardPopupGrid>& GetRewardGrids() const { return _dailyRewardPopupGridList; }
    int CurrentDailyRewardIndex() const { return _currentDailyRewardIndex; }

    std::vector<DailyRewardPopupGrid> _dailyRewardPopupGridList;
    std::vector<platform::Ref<platform::UIText>> _dailyRewardDayIndexList;
    std::shared_ptr<const DailyRewardPopupServices> services;

protected:
    void onEnable() override;

private:
    void SetConsumableDatas();
    void SetRewardBackgrounds();
    void SetDayIndexText();

    int _dayIndex = 1;
    int _currentDailyRewardIndex = 0;
};

class DailyRewardBigRewardUIManager final : public platform::Cloneable<DailyRewardBigRewardUIManager> {
public:
    static constexpr float MaxDailyRewardIndex = 30.0f;
    static constexpr float FillSeconds = 1.5f;

    struct DailyRewardBigSlider {
        platform::Ref<platform::Image> Tick;
        platform::Ref<platform::Image> GreenBackground;
        platform::Ref<platform::Image> BlueBackground;
        platform::Ref<platform::GameObject> StreakIndexGO;
    };
    struct DailyRewardBigRewards {
        platform::Ref<platform::Image> RewardImage;
        platform::Ref<platform::UIText> RewardCountText;
        float SliderRewardProgress = 0.0f;
    };

    ~DailyRewardBigRewardUIManager() override;
    void onCloned(const platform::CloneMap& map) override;
    void SetTicks();
    void SetUIAfterClaim() { SetTicks(); }
    // The position in the big list of the first entry at the current streak; 0 when none, and
    // never past the widgets.
    int GetCurrentBigRewardChestIndex() const;
    const std::vector<DailyRewardBigRewards>& GetDailyBigRewardList() const { return _dailyRewardBigRewardsList; }
    float FillTarget() const { return _fillSliderValue; }

    platform::Ref<platform::Slider> _slider;
    std::vector<DailyRewardBigSlider> _sliderProperties;
    std::vector<platform::Ref<platform::UIText>> _streakIndex;
    std::vector<DailyRewardBigRewards> _dailyRewardBigRewardsList;
    // The track's length in canvas units, along which the widgets stand at their levels.
    float trackWidth = 0.0f;
    std::shared_ptr<const DailyRewardPopupServices> services;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void InitValues();
    void SetRewardSliderTargetValues();
    void SetStreakIndexes();
    void SetInitSliderValue();
    void FillSlider();

    std::vector<int> _bigRewardStreakIndexes;
    float _fillSliderValue = 0.0f;
};

class DailyRewardClaimButtonListener final
    : public platform::Cloneable<DailyRewardClaimButtonListener, ombrix::ui::AbstractButtonListener> {
public:
    static constexpr float StepSeconds = 0.35f;
    static constexpr int FlightLayerOrder = 20;

    ~DailyRewardClaimButtonListener() override;
    void onCloned(const platform::CloneMap& map) override;
    void OnClickListener() override { ClaimTreasureRewards(); }
    void OnInoutEnded();
    bool BigRewardAvailable() const { return _bigRewardAvailable; }

    platform::Ref<platform::UIText> _buttonText;
    platform::Ref<DailyRewardPopupManager> _dailyRewardPopupManager;
    platform::Ref<DailyRewardBigRewardUIManager> _dailyRewardBigRewardUIManager;
    platform::Ref<DailyRewardBigRewardClaimController> _dailyRewardBigRewardClaimController;
    std::shared_ptr<const DailyRewardPopupServices> services;

private:
    void ClaimTreasureRewards();
    void StartBigRewardChest();
    void AddCloseListener();
    // Runs `then` after `seconds` of game time, unless this button is gone by then.
    void After(float seconds, std::function<void()> then);

    bool _bigRewardAvailable = false;
};

// The popup's template over the services.
std::shared_ptr<ui::popups::Popup> MakeDailyRewardPopup(std::shared_ptr<const DailyRewardPopupServices> services);

// The map scene's part of the daily reward: "Popup_DailyReward" in the map's catalogue and the
// step "DailyReward" bound in the scene under its name, for the map's step list. Runs in the map's
// container, below the application's, once the map's stack and flight references are bound; a run
// without the daily reward's services binds nothing.
class DailyRewardMapInstaller final : public platform::Installer {
public:
    DailyRewardMapInstaller(std::shared_ptr<economy::flights::InOutController> floatFlight,
                            std::shared_ptr<economy::flights::InOutController> chestFlight,
                            std::shared_ptr<economy::flights::ConsumableItemUIHelper> visuals)
        : floatFlight_(std::move(floatFlight)), chestFlight_(std::move(chestFlight)), visuals_(std::move(visuals)) {}
    void InstallBindings(platform::DiContainer& container) override;

private:
    std::shared_ptr<economy::flights::InOutController> floatFlight_;
    std::shared_ptr<economy::flights::InOutController> chestFlight_;
    std::shared_ptr<economy::flights::ConsumableItemUIHelper> visuals_;
};

}  // namespace ombrix::features::liveevents::dailyreward
