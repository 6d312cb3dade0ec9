/*
 * Passes the carrier's record through the initializer's storing callable, which has to happen
 * before the initializer's Start; a missing carrier and an empty one both arrive as null.
 */
#include "gameplay/integration/Match3LevelInitializerMiddleMan.h"

#include <utility>

namespace ombrix::gameplay::integration {

void Match3LevelInitializerMiddleMan::Constructor(
    std::shared_ptr<match3::DataCarrier<match3::ScriptableLevel>> levelCarrier,
    std::shared_ptr<Match3LevelInitializer> levelInitializer) {
    _levelCarrier = std::move(levelCarrier);
    _levelInitializer = std::move(levelInitializer);
    if (!_levelInitializer) return;
    _levelInitializer->ScriptableLevel()(_levelCarrier ? _levelCarrier->Data : nullptr);
}

}  // namespace ombrix::gameplay::integration
