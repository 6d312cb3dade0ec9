#pragma once
// The ticks that give the main loop its shape: wait until a named group of interactions has
// ended, judge a finished field (the win when it was the level's last and its goals are complete,
// otherwise the next field's creation), turn a loss into a win when the goals turn out complete
// after all, and let the board take input again. The loss itself is not decided here: the shown
// field's fail event starts the lose list.
#include <memory>
#include <string>

#include "gameplay/integration/LevelDataProvider.h"
#include "gameplay/loop/TickRegistry.h"
#include "gameplay/loop/ports/InteractionServices.h"
#include "gameplay/loop/ticks/WaitTicks.h"

namespace platform {
class SignalBus;
}

namespace ombrix::gameplay::match3 {
class AudioController;
}

namespace ombrix::gameplay::loop {

class GameLooperManager;

// Holds its list while the group `interactionString` runs; an idle group ends it in its first step.
class TickWaitForInteraction final : public TickBase, public ITickSettings {
public:
    std::string interactionString;
    void Construct(std::shared_ptr<InteractionGroups> interactionManager);
    platform::Routine Tick() override;
    void ReadSettings(const platform::Json& entry) override;

private:
    std::shared_ptr<InteractionGroups> _interactionManager;
};

// A finished field: the win when the level is complete, else the next field with its swipe sound.
class TickCheckLevelWin : public TickBase {
public:
    void Construct(std::shared_ptr<FieldDataCarrier> fieldDataCarrier,
                   std::shared_ptr<integration::ILevelDataProvider> levelDataProvider,
                   std::shared_ptr<loop::GameLooperManager> gameLooperManager,
                   std::shared_ptr<platform::SignalBus> signalBus,
                   std::shared_ptr<match3::AudioController> audioController);
    platform::Routine Tick() override;

    // The field in play is the level's last and its goal list (possibly empty) is all complete;
    // a field with no goal list at all is not complete.
    bool IsLevelComplete() const;

protected:
    std::shared_ptr<FieldDataCarrier> _fieldDataCarrier;
    std::shared_ptr<integration::ILevelDataProvider> _levelDataProvider;
    std::weak_ptr<loop::GameLooperManager> GameLooperManager;
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<match3::AudioController> _audioController;
};

// In the lose list: a level complete after all wins, and the lose list it stands in stops.
class TickCheckIfLoseToWin final : public TickCheckLevelWin {
public:
    platform::Routine Tick() override;
};

// Lets the field's play take input again.
class TickFireContinueGameplayEvent final : public TickBase {
public:
    void Construct(std::shared_ptr<platform::SignalBus> signalBus);
    platform::Routine Tick() override;

private:
    std::shared_ptr<platform::SignalBus> _signalBus;
};

}  // namespace ombrix::gameplay::loop
