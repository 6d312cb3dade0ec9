#pragma once
// The bonus bank: below the 31 rows, coins that fill ten keys at a time once every step is
// reached, and that only an owner of the paid pass takes, once.
//   BattlePassRowBonusBank               the row: its description, the padlock, and once all
//                                        steps are reached the bar of coins collected out of the
//                                        bank's total; the screen's bank animation opens and
//                                        fills it.
//   BattlePassBonusBankClaimController   "Screen_BattlePass_BonusBank": pays the bank, flies the
//                                        coins from the world origin and closes the screen by
//                                        name after the flight. A bank the rules refuse (not
//                                        the owner's, not full, already paid) shows no flight:
//                                        one line in the log and the screen closes at once, so
//                                        an enabling again pays and shows nothing.
#include <cstdint>
#include <memory>

#include "features/live_events/battle_pass/BattlePassRows.h"
#include "platform/canvas/Slider.h"

namespace ombrix::features::liveevents {

class BattlePassRowBonusBank final : public platform::Cloneable<BattlePassRowBonusBank> {
public:
    static constexpr const char* ActiveDescription = "Description_BonusBank_Active";
    static constexpr const char* Description = "Description_BonusBank";
    static constexpr float CountSeconds = 0.4f;

    BattlePassRowBonusBank() = default;
    BattlePassRowBonusBank(const BattlePassRowBonusBank& other) = default;

    void Construct(const BattlePassScreenServices& services) { services_ = services; }
    // The window's construction (the screen asks it before any change): the step and the coins
    // already shown.
    void Prepare();
    void onCloned(const platform::CloneMap& map) override;

    void ProgressBarFill(float duration);
    platform::Routine OpenProgressBar(float duration);
    void PlayUnlockAnimation();
    void OpenPopover();
    int32_t uiProgress() const { return _uiProgress; }

    platform::Ref<ui::popovers::PopoverUI> popoverTemplate;
    platform::Ref<platform::UIText> _descriptionText;
    platform::Ref<platform::GameObject> _progressBarGroup;
    platform::Ref<platform::Slider> _progressBarSlider;
    platform::Ref<platform::UIText> _progressBarText;
    platform::Ref<platform::Button> _popoverButton;
    platform::Ref<platform::Transform> _popoverPosition;
    platform::Ref<platform::Animator> _lockAnimator;

protected:
    void onEnable() override;

private:
    void SetUI();
    void SetProgressBarUI();

    BattlePassScreenServices services_;
    int32_t _uiProgress = 0;
    int32_t _uiStep = 0;
    bool tapAttached_ = false;
};

class BattlePassBonusBankClaimController final : public platform::Cloneable<BattlePassBonusBankClaimController> {
public:
    static constexpr int FlightLayerOrder = -1;

    void Construct(const BattlePassScreenServices& services) { services_ = services; }
    bool flying() const { return flying_; }

protected:
    void onEnable() override;

private:
    void Close();

    BattlePassScreenServices services_;
    bool flying_ = false;
};

}  // namespace ombrix::features::liveevents
