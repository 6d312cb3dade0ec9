#pragma once
// The game scene's level-start bridge: once the scene's container is complete it hands the scene's
// level initialiser the record that the level loader left in the application-wide "ScriptableLevel"
// carrier, so the initialiser starts the level with it when the scene's components start. It acts
// once, subscribes to nothing and has nothing to dispose; an empty carrier hands over no record,
// and the initialiser then refuses to start the level.
#include <memory>

#include "gameplay/integration/LevelInitializer.h"
#include "match3/model/level/ScriptableLevel.h"
#include "match3/model/ports/SceneCarrierPort.h"

namespace ombrix::gameplay::integration {

class Match3LevelInitializerMiddleMan {
public:
    void Constructor(std::shared_ptr<match3::DataCarrier<match3::ScriptableLevel>> levelCarrier,
                     std::shared_ptr<Match3LevelInitializer> levelInitializer);

private:
    std::shared_ptr<match3::DataCarrier<match3::ScriptableLevel>> _levelCarrier;
    std::shared_ptr<Match3LevelInitializer> _levelInitializer;
};

}  // namespace ombrix::gameplay::integration
