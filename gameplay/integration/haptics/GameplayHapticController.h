#pragma once
// The board's haptics. A board event names its pattern and its kind; the controller plays the
// pattern when the player has vibration on, at most one pattern of each kind at a time (a later
// one of a running kind is dropped; kinds play alongside). It drives no motor: every entry that is
// no pause is raised through OnHapticPlayed, and the haptic bridge of the game scene plays it.
//
// 1. StartConstant reads the vibration switch once; off, or no pattern, starts nothing.
// 2. The routine on the shared runner takes its kind, raises each entry, waits its duration
//    (a pause only waits), and frees its kind.
// Patterns named by key are read once from the content store; an unknown key plays nothing and is
// logged once. The held kinds and the event outlive the controller while a routine still runs,
// and a routine that is dropped mid-pattern (its runner went with the scene) frees its kind.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/common/CoroutineRunner.h"
#include "foundation/data/SettingsDataModel.h"
#include "match3/model/ports/HapticsPort.h"
#include "platform/base/Event.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"
#include "platform/services/Haptics.h"
#include "ui/haptics/HapticPattern.h"

namespace platform {
class ContentStore;
}  // namespace platform

namespace ombrix::gameplay::integration {

class GameplayHapticController final : public match3::GameplayHapticController {
public:
    using Kind = match3::GameplayHapticSource;
    using Pattern = std::shared_ptr<const ui::haptics::GameHapticConstantScriptableObject>;

    explicit GameplayHapticController(std::shared_ptr<const platform::ContentStore> patterns = nullptr);

    void Construct(std::shared_ptr<data::SettingsDataModel> settingsDataModel,
                   utilities::common::CoroutineRunner* coroutineRunner);

    void StartConstant(const std::string& preset, Kind kind) override;
    void StartConstant(const Pattern& pattern, Kind kind);
    platform::Routine PlayConstant(Pattern pattern, Kind kind);

    bool IsHeld(Kind kind) const;

private:
    struct State {
        std::vector<Kind> hapticLockList;
        platform::Event<const platform::HapticConstant&> played;
    };
    static platform::Routine Play(std::shared_ptr<State> state, Pattern pattern, Kind kind);
    Pattern PatternOf(const std::string& key);

    std::shared_ptr<State> state_ = std::make_shared<State>();
    // A pattern's routine raises on the state it holds, which may outlive this controller; while
    // the controller lives each entry is raised again on the board's port.
    platform::Connection forward_;
    std::shared_ptr<const platform::ContentStore> patterns_;
    std::unordered_map<std::string, Pattern> loaded_;
    std::shared_ptr<data::SettingsDataModel> _settingsDataModel;
    platform::Ref<utilities::common::CoroutineRunner> _coroutineRunner;
};

}  // namespace ombrix::gameplay::integration
