#pragma once
// The game scene's tutorial controller as the level-start steps ask it: a kind of tutorial due,
// start the level's first pending one, and its finish passed on.
#include "gameplay/loop/ports/LevelTutorials.h"
#include "map/tutorials/TutorialControllers.h"

namespace ombrix::map::tutorials {

class LevelTutorialsBridge final : public gameplay::loop::LevelTutorials {
public:
    // The controller must outlive the bridge (both live with the game scene).
    explicit LevelTutorialsBridge(TutorialControllerBase& controller) : controller_(controller) {
        finished_ = controller_.OnTutorialFinished.connect([this] { OnTutorialFinished(); });
    }
    ~LevelTutorialsBridge() override { finished_.disconnect(); }
    LevelTutorialsBridge(const LevelTutorialsBridge&) = delete;
    LevelTutorialsBridge& operator=(const LevelTutorialsBridge&) = delete;

    bool WillShowTutorial(gameplay::loop::LevelTutorialKind kind) const override {
        std::shared_ptr<TutorialAbstract> due;
        return controller_.WillShowTutorial(kind == gameplay::loop::LevelTutorialKind::TutorialMultiStepsHard
                                                ? TutorialKindFilter::Hard
                                                : TutorialKindFilter::Soft,
                                            due);
    }
    void TryShowCurrentLevelTutorial() override { controller_.TryShowCurrentLevelTutorial(); }
    bool IsTutorialRunning() const override { return controller_.GetCurrentTutorial() != nullptr; }

private:
    TutorialControllerBase& controller_;
    platform::Connection finished_;
};

}  // namespace ombrix::map::tutorials
