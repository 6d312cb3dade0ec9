#pragma once
// The week's ladder in the piggy-bank popup: one cell per step in a horizontal strip, the broken
// piggies of past steps with their tick, the current piggy, and locked future steps whose tap
// answers with a floating text. After a break the new step's cell plays its unlock and the strip
// slides to it in 0.8 s.
//
// A completed week has no current cell: the strip's position and its slide take the last cell,
// so the strip is never asked for a cell beyond the ladder.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/audio/AudioController.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace platform {
class Tween;
}

namespace ombrix::ui::texts {
class FloatingTextProvider;
}

namespace ombrix::features::liveevents {

class PiggyBankController;
class PiggyBankDataModel;

struct PiggyBankCellData {
    int32_t Index = 0;
    bool IsOpened = false;
};

class PiggyBankCellView final : public platform::Cloneable<PiggyBankCellView> {
public:
    static constexpr const char* AnimUnlock = "Unlock";
    static constexpr const char* LockedKey = "Description_Popup_InOut_2_PiggyBank";

    PiggyBankCellView() = default;
    PiggyBankCellView(const PiggyBankCellView& other) : Cloneable(other) {}

    void Construct(std::shared_ptr<PiggyBankController> controller, std::shared_ptr<PiggyBankDataModel> model,
                   std::shared_ptr<ui::texts::FloatingTextProvider> texts,
                   std::shared_ptr<audio::AudioController> audio);
    void SetData(PiggyBankCellData& cellData);
    void SetUI();
    void RefreshCellView();
    void PiggyCellButtonAction();
    // The lock's last animation trigger ("Unlock" after a break); empty before.
    const std::string& lockTrigger() const { return lockTrigger_; }

    platform::Ref<platform::Image> _piggy;
    platform::Ref<platform::Image> _mainCrackedPiggyImage;
    platform::Ref<platform::GameObject> _tickObject;
    platform::Ref<platform::GameObject> _lock;
    platform::Ref<platform::GameObject> _arrowImages;
    platform::Ref<platform::UIText> _piggyStepText;
    std::vector<std::string> _crackedPiggyImages{"PiggyBank_Cracked_Free", "PiggyBank_Cracked_Paid",
                                                 "PiggyBank_Cracked_Big"};

private:
    void CompleteStepAnimation();

    std::shared_ptr<PiggyBankController> _controller;
    std::shared_ptr<PiggyBankDataModel> _model;
    std::shared_ptr<ui::texts::FloatingTextProvider> _texts;
    std::shared_ptr<audio::AudioController> _audio;
    PiggyBankCellData* _piggyBankCellData = nullptr;
    std::string lockTrigger_;
};

class PiggyBankScrollerController final : public platform::Cloneable<PiggyBankScrollerController> {
public:
    static constexpr float JumpSeconds = 0.8f;
    static constexpr float LeadingOffset = 300.0f;

    PiggyBankScrollerController() = default;
    PiggyBankScrollerController(const PiggyBankScrollerController& other) : Cloneable(other) {}

    // Builds one cell per step under `content` and scrolls to the current step's cell at once.
    void SetUI(platform::GameObject& content, std::shared_ptr<PiggyBankController> controller,
               std::shared_ptr<PiggyBankDataModel> model, std::shared_ptr<ui::texts::FloatingTextProvider> texts,
               std::shared_ptr<audio::AudioController> audio);
    void RefreshCellViewsForLockAnimation();
    void JumpScrollerAnimation();
    int32_t GetNumberOfCells() const { return static_cast<int32_t>(_data.size()); }
    // The strip's x for the current step's cell (the last cell once the week is complete).
    float ScrollPositionOfCurrentStep() const;
    PiggyBankCellView* Cell(int32_t index) const;

    float _piggyBankCellViewWidth = 90.0f;

protected:
    void onDestroy() override;

private:
    std::shared_ptr<PiggyBankController> _controller;
    std::shared_ptr<PiggyBankDataModel> _model;
    std::vector<PiggyBankCellData> _data;
    std::vector<platform::Ref<PiggyBankCellView>> cells_;
    platform::Ref<platform::GameObject> content_;
    std::shared_ptr<platform::Tween> jump_;
};

}  // namespace ombrix::features::liveevents
