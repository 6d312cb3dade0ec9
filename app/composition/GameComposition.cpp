#include "app/composition/GameComposition.h"

#include <chrono>
#include <cstdint>
#include <thread>

#include "app/composition/GameClockRecord.h"
#include "online/accounts/NakamaDataSynchronizerMain.h"
#include "online/nakama/NakamaSystem.h"
#include "platform/content/ContentSystem.h"

namespace velmora::app {

namespace {

// The boot waits a second for its services; far more frames than that mean it is stuck.
constexpr int64_t bootFrames = 1000;
// The map's session steps (tutorials, dialogues) take their time; the bound only stops a hang.
constexpr int64_t mapFrames = 15000;

}  // namespace

GameComposition::GameComposition(const std::filesystem::path& assets, int64_t seed,
                                 std::optional<int64_t> utcNowUnixSeconds, std::optional<int64_t> startUnixSeconds,
                                 std::optional<std::filesystem::path> clockRecord)
    : clock(utcNowUnixSeconds.value_or(startUnixSeconds.value_or(DefaultUtcNowUnixSeconds)) * 1'000'000),
      root(std::make_unique<GameRoot>(loop, GameRoot::Play{assets, seed, utcNowUnixSeconds.has_value()})),
      clockRecord_(std::move(clockRecord)) {
    KeepClock(true);
}

GameComposition::~GameComposition() {
    KeepClock(true);
    // The root goes before the rest of the composition: the game scene's installer lets go of an
    // active visit first, and the scene's container then finds nothing left to release.
    root.reset();
}

void GameComposition::KeepClock(bool now) {
    if (!clockRecord_) return;
    const int64_t seconds = clock.wallMicros() / 1'000'000;
    if (!now && seconds < clockWritten_ + GameClockRecord::WriteEverySeconds) return;
    GameClockRecord::Write(*clockRecord_, seconds);
    clockWritten_ = seconds;
}

bool GameComposition::BootToMap() {
    root->StartBoot();
    for (int64_t i = 0; i < bootFrames && !root->InMapScene() && !root->InGameScene(); ++i) {
        BootFrame();
        if (onBootFrame) onBootFrame();
    }
    return root->InMapScene();
}

bool GameComposition::EnterLevelFromMap() {
    mapPlayer.EnterLevel([this] { BootFrame(); }, mapFrames);
    frames_ = 0;
    return root->InGameScene();
}

bool GameComposition::Boot() { return BootToMap() && EnterLevelFromMap(); }

// The game's clock is faster than the network: while content is on its way, or the game server's
// sign-in and the cloud save's first read are, the boot's frames keep to real time, so the boot's
// waits measure the network and not the frames.
void GameComposition::BootFrame() {
    auto& project = root->Project();
    const auto content = project.tryResolve<platform::ContentSystem>();
    const auto session = project.tryResolve<ombrix::nakama::NakamaSystem>();
    const auto cloudStart = project.tryResolve<ombrix::nakama::NakamaDataSynchronizerMain>();
    const bool signingIn = session && (!session->IsAuthenticated() ||
                                       (session->IsInitialized() && cloudStart && !cloudStart->IsInitialized()));
    if ((content && content->busy()) || signingIn) std::this_thread::sleep_for(std::chrono::microseconds(frameMicros));
    Frame();
}

void GameComposition::Frame() {
    clock.advanceMicros(frameMicros);
    loop.step(frameSeconds);
    ++frames_;
    KeepClock(false);
    if (onFrame) onFrame();
}

}  // namespace velmora::app
