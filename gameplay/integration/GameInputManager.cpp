/*
 * Marks the first input as received before raising the event, so a listener that asks during the
 * event already reads true; each call raises it again.
 */
#include "gameplay/integration/GameInputManager.h"

#include "foundation/data/CoreDataModel.h"

namespace ombrix::gameplay::integration {

void GameInputManager::OnFirstInputReceived() {
    FirstInputReceived = true;
    OnFirstInput.raise();
}

void GameInputManager::Update(bool mainButtonWentDown) {
    if (!_coreDataModel || !_coreDataModel->isTestUser()) return;
    if (!_isRightClickDebugToggleOn || !mainButtonWentDown) return;
    OnDebugClick.raise();
}

}  // namespace ombrix::gameplay::integration
