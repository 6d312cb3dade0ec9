/*
 * Lets the play-on offer show a run's progress: one detached stage line is built up front as a
 * template, and a copy of it reads the stage from the shared model whenever it is enabled.
 */
#include "features/challenges/challenge/C7L1DPlayOn.h"

#include "features/challenges/challenge/C7L1DData.h"
#include "platform/canvas/UIText.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"

namespace ombrix::features::challenges {

namespace {

constexpr float C7L1DPlayOnStageFont = 22.0f;

}  // namespace

std::string C7L1DPlayOnLoseItemsUI::StatusText(int32_t stage) {
    return std::to_string(stage) + "/" + std::to_string(TotalStages);
}

void C7L1DPlayOnLoseItemsUI::onEnable() {
    if (statusText && _dataModel) statusText->text = StatusText(_dataModel->CurrentStage());
}

// A copied view still refers to the template's text; this swaps in the copy's own, so that
// enabling a copy does not write into the template.
void C7L1DPlayOnLoseItemsUI::onCloned(const platform::CloneMap& map) { statusText = map.map(statusText); }

C7L1DPlayOnLoss::C7L1DPlayOnLoss(std::shared_ptr<const C7L1DDataModel> dataModel) : _dataModel(std::move(dataModel)) {
    // The stage line under the offer's "Challenge" title.
    std::shared_ptr<platform::GameObject> line = platform::GameObject::createDetached("C7L1DStage");
    auto& rect = ui::AnchorScreenPart(*line, {0.0f, 0.0f}, {1.0f, 0.5f});
    rect.anchoredPosition = {0.0f, -4.0f};
    auto& view = line->addComponent<C7L1DPlayOnLoseItemsUI>();
    view.Construct(_dataModel);
    view.statusText = &ui::ScreenLabel(*line, "", C7L1DPlayOnStageFont, ui::palette::TitleInk);
    template_ = std::move(line);
}

int32_t C7L1DPlayOnLoss::State() const {
    // Without a model the offer is told there is no run: state None here, stage 0 below.
    return _dataModel ? static_cast<int32_t>(_dataModel->CurrentState()) : static_cast<int32_t>(C7L1DState::None);
}

int32_t C7L1DPlayOnLoss::Stage() const { return _dataModel ? _dataModel->CurrentStage() : 0; }

}  // namespace ombrix::features::challenges
