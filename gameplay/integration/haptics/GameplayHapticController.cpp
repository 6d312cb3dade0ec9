/*
 * Plays haptic patterns as routines, entry by entry, with at most one running routine for each
 * kind. A preset name is turned into a pattern by PatternOf and then takes the same way as a ready
 * pattern. Play raises the entries on the shared state, and the constructor forwards them to
 * OnHapticPlayed. Construct has to come first: without settings or a runner, start requests are
 * dropped silently.
 */
#include "gameplay/integration/haptics/GameplayHapticController.h"

#include <algorithm>
#include <utility>

#include "foundation/common/WaitFor.h"
#include "platform/base/Log.h"
#include "platform/content/ContentStore.h"

namespace ombrix::gameplay::integration {

namespace {
// Held by a playing routine: its kind is free again however the routine ends.
class HeldHapticKind {
public:
    // The list is held by reference and must outlive this object. In Play the state is a coroutine
    // parameter, which is destroyed after the locals, so the list is still there for the
    // destructor.
    HeldHapticKind(std::vector<match3::GameplayHapticSource>& held, match3::GameplayHapticSource kind)
        : held_(held), kind_(kind) {
        held_.push_back(kind_);
    }
    ~HeldHapticKind() {
        if (const auto at = std::find(held_.begin(), held_.end(), kind_); at != held_.end()) held_.erase(at);
    }
    // A copy would release the kind a second time and could end the hold of another routine.
    HeldHapticKind(const HeldHapticKind&) = delete;
    HeldHapticKind& operator=(const HeldHapticKind&) = delete;

private:
    std::vector<match3::GameplayHapticSource>& held_;
    match3::GameplayHapticSource kind_;
};
}  // namespace

GameplayHapticController::GameplayHapticController(std::shared_ptr<const platform::ContentStore> patterns)
    : patterns_(std::move(patterns)) {
    forward_ = state_->played.connect([this](const platform::HapticConstant& entry) { OnHapticPlayed.raise(entry); });
}

void GameplayHapticController::Construct(std::shared_ptr<data::SettingsDataModel> settingsDataModel,
                                         utilities::common::CoroutineRunner* coroutineRunner) {
    _settingsDataModel = std::move(settingsDataModel);
    _coroutineRunner = coroutineRunner;
}

void GameplayHapticController::StartConstant(const std::string& preset, Kind kind) {
    // Tested before PatternOf, so with vibration off no pattern is loaded. Missing settings count
    // as off.
    if (preset.empty() || !_settingsDataModel || !_settingsDataModel->vibration()) return;
    StartConstant(PatternOf(preset), kind);
}

void GameplayHapticController::StartConstant(const Pattern& pattern, Kind kind) {
    // The settings are tested again because callers can come here directly with a pattern.
    if (!pattern || !_settingsDataModel || !_settingsDataModel->vibration() || !_coroutineRunner) return;
    _coroutineRunner->TryStartCoroutine(PlayConstant(pattern, kind).share());
}

platform::Routine GameplayHapticController::PlayConstant(Pattern pattern, Kind kind) {
    return Play(state_, std::move(pattern), kind);
}

platform::Routine GameplayHapticController::Play(std::shared_ptr<State> state, Pattern pattern, Kind kind) {
    // A kind that is already playing drops the new request instead of queueing it. No suspension
    // lies between this check and the hold, so another routine cannot slip in between.
    if (std::find(state->hapticLockList.begin(), state->hapticLockList.end(), kind) != state->hapticLockList.end())
        co_return;
    const HeldHapticKind hold(state->hapticLockList, kind);
    for (const platform::HapticConstant& entry : pattern->hapticConstants) {
        // A pause raises nothing but still takes its time: with entries of 0.1 s, a pause of 0.2 s
        // and 0.1 s, the events come at about 0 and 0.3 s, and the kind is free at about 0.4 s.
        if (!entry.IsPause()) state->played.raise(entry);
        const auto wait = utilities::common::WaitFor::Seconds(entry.duration);
        co_yield wait;
    }
}

bool GameplayHapticController::IsHeld(Kind kind) const {
    const auto& held = state_->hapticLockList;
    return std::find(held.begin(), held.end(), kind) != held.end();
}

GameplayHapticController::Pattern GameplayHapticController::PatternOf(const std::string& key) {
    if (const auto known = loaded_.find(key); known != loaded_.end()) return known->second;
    // A miss is kept too, so an unknown key is logged once rather than at every tap.
    Pattern pattern = patterns_ ? ui::haptics::LoadHapticPattern(*patterns_, key) : nullptr;
    if (!patterns_) platform::Log::warning("Haptics | no pattern store for \"" + key + "\"");
    loaded_.emplace(key, pattern);
    return pattern;
}

}  // namespace ombrix::gameplay::integration
