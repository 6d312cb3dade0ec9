#pragma once
// The week's ladder in the piggy-bank popup: one cell per step on a horizontal recycling list (only
// the cells in view exist), the broken piggies of past steps with their tick, the current piggy,
// and locked future steps whose tap answers with a floating text. It opens with the current
// step's cell 300 units from the list's left edge (or as near as the list's start allows); after
// a break the new step's cell plays its unlock and the list slides to it in 0.8 s.
//
// A completed week has no current cell: the list's position and its slide take the last cell,
// so the list is never asked for a cell beyond the ladder.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/audio/AudioController.h"
#include "platform/canvas/ScrollWidgets.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class Tween;
}  // namespace platform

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

class PiggyBankCellView final : public platform::Cloneable<PiggyBankCellView, platform::RecyclingCellView> {
public:
    static constexpr const char* AnimUnlock = "Unlock";
    static constexpr const char* LockedKey = "Description_Popup_InOut_2_PiggyBank";

    void onCloned(const platform::CloneMap& map) override;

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
    platform::Ref<platform::Button> _cellButton;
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

class PiggyBankScrollerController final : public platform::Cloneable<PiggyBankScrollerController>,
                                          public platform::IRecyclingScrollerDelegate {
public:
    static constexpr float JumpSeconds = 0.8f;
    static constexpr float LeadingOffset = 300.0f;

    PiggyBankScrollerController() = default;
    PiggyBankScrollerController(const PiggyBankScrollerController& other)
        : Cloneable(other),
          platform::IRecyclingScrollerDelegate(),
          _scroller(other._scroller),
          _piggyBankCellViewPrefab(other._piggyBankCellViewPrefab),
          _piggyBankCellViewWidth(other._piggyBankCellViewWidth) {}
    void onCloned(const platform::CloneMap& map) override;

    // One cell per step on the list, scrolled at once to the current step's cell.
    void SetUI(std::shared_ptr<PiggyBankController> controller, std::shared_ptr<PiggyBankDataModel> model,
               std::shared_ptr<ui::texts::FloatingTextProvider> texts, std::shared_ptr<audio::AudioController> audio);
    void RefreshCellViewsForLockAnimation();
    void JumpScrollerAnimation();
    // The list's position for the current step's cell (the last cell once the week is complete),
    // before the list holds it inside its range.
    float ScrollPositionOfCurrentStep() const;
    // The cell showing step index + 1, while it is in view.
    PiggyBankCellView* Cell(int32_t index) const;

    int GetNumberOfCells(platform::RecyclingScroller&) override { return static_cast<int>(_data.size()); }
    float GetCellViewSize(platform::RecyclingScroller&, int) override { return _piggyBankCellViewWidth; }
    platform::RecyclingCellView* GetCellView(platform::RecyclingScroller& scroller, int dataIndex,
                                             int cellIndex) override;
    int32_t GetNumberOfCells() const { return static_cast<int32_t>(_data.size()); }

    platform::Ref<platform::RecyclingScroller> _scroller;
    platform::Ref<PiggyBankCellView> _piggyBankCellViewPrefab;
    float _piggyBankCellViewWidth = 90.0f;

protected:
    void onDestroy() override;

private:
    int32_t CurrentCellIndex() const;

    std::shared_ptr<PiggyBankController> _controller;
    std::shared_ptr<PiggyBankDataModel> _model;
    std::shared_ptr<ui::texts::FloatingTextProvider> _texts;
    std::shared_ptr<audio::AudioController> _audio;
    std::vector<PiggyBankCellData> _data;
    std::shared_ptr<platform::Tween> jump_;
};

// The ladder under `parent`: a window of `size` that clips its horizontal list, the cell template
// waiting inactive beside it, and the list's source.
PiggyBankScrollerController& AddPiggyBankLadder(platform::GameObject& parent, platform::Vector2 at,
                                                platform::Vector2 size);

}  // namespace ombrix::features::liveevents
