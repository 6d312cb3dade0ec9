/*
 * Listens to the difficulty model and passes a changed level on to the analytics. The constructor
 * does all the work by connecting one handler; it writes nothing itself, so the first write comes
 * with the first change of level.
 */
#include "gameplay/integration/difficulty/FirebaseUserPropertyMiddleMan.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "gameplay/integration/difficulty/LevelDifficultyDataModel.h"
#include "gameplay/integration/ports/AnalyticsUserProperty.h"

namespace ombrix::gameplay::integration {

FirebaseUserPropertyMiddleMan::FirebaseUserPropertyMiddleMan(
    std::shared_ptr<LevelDifficultyDataModel> levelDifficultyDataModel,
    std::shared_ptr<AnalyticsUserProperty> analytics)
    : _levelDifficultyDataModel(std::move(levelDifficultyDataModel)), _analytics(std::move(analytics)) {
    if (!_levelDifficultyDataModel || !_analytics)
        throw std::invalid_argument("FirebaseUserPropertyMiddleMan needs the difficulty model and the analytics");
    // The handler holds a plain pointer, kept valid by the _analytics member. changed_ is declared
    // after that member and is therefore destroyed before it.
    changed_ = _levelDifficultyDataModel->OnChanged().connect(
        [analytics = _analytics.get()](LevelDifficultyDataModel& now, const LevelDifficultyDataModel& old) {
            // Other changes of the model arrive here too; a move from 3 to 4 writes "4".
            if (now.DifficultyLevel() == old.DifficultyLevel()) return;
            analytics->SetUserProperty(DifficultyLevelProperty, std::to_string(now.DifficultyLevel()));
        });
}

}  // namespace ombrix::gameplay::integration
