/*
 * Decides on enable whether the crown tutorial shows. The level and the crown's opening level are
 * compared, and the shown mark in the crown model makes it a one-time event. Until Construct has
 * supplied the three models, nothing changes.
 */
#include "features/challenges/crown/CrownTutorial.h"

#include <utility>

#include "features/challenges/crown/CrownDataModel.h"
#include "features/challenges/crown/CrownManager.h"
#include "foundation/data/CoreDataModel.h"
#include "platform/scene/GameObject.h"

namespace ombrix::features::challenges {

void CrownTutorial::Construct(std::shared_ptr<CrownManager> crownManager,
                              std::shared_ptr<data::CoreDataModel> coreDataModel,
                              std::shared_ptr<CrownDataModel> crownDataModel) {
    _crownManager = std::move(crownManager);
    _coreDataModel = std::move(coreDataModel);
    this->crownDataModel = std::move(crownDataModel);
}

void CrownTutorial::TutorialAction() {
    if (!_crownManager || !_coreDataModel || !crownDataModel) return;
    if (_coreDataModel->currentLevel() == _crownManager->MinOpeningLevel() && !crownDataModel->TutorialShown()) {
        gameObject().setActive(true);
        crownDataModel->SetTutorialShown(true);
        // Leaves before the hide check below: the mark was just set, so falling through would hide
        // the object again at once.
        return;
    }
    if (crownDataModel->TutorialShown()) gameObject().setActive(false);
}

}  // namespace ombrix::features::challenges
