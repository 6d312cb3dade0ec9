// An ad holds game time and every sound and lets them go again, in a fixed order on one timeline
// (the sound interface and the audio middleware write into the same journal); each dismissed
// interstitial is counted once; a disposed bridge hears nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/middlemen/AdsMiddleMen.h"
#include "platform/audio/RecordingAudioEngine.h"
#include "platform/loop/FrameLoop.h"
#include "tests/support/RecordingAudio.h"

namespace velmora_test {
namespace {

namespace loop = ombrix::gameplay::loop;

// Showing an ad does nothing here: the tests raise the controller's signals themselves and so
// decide when an ad starts, ends or is dismissed.
class AdsTestAds final : public loop::AdsController {
public:
    void ShowInterstitialAds(std::function<void()>, std::function<void()>, const std::string&,
                             const std::string&) override {}
};

class AdsTestShownModel final : public loop::InterstitialShownModel {
public:
    int32_t ShownInterstitialCount() const override { return count; }
    // The new count is stored before the signal is raised, so a listener that reads the model back
    // sees the same value it is handed. The arguments are the new count first, then the old: going
    // from 1 to 2 raises (2, 1).
    void SetShownInterstitialCount(int32_t value) override {
        const int32_t old = std::exchange(count, value);
        OnChanged.raise(count, old);
    }
    int32_t count = 0;
};

// The engine and the audio share the engine's journal, which is what makes the order between them
// visible. The bridge comes last because it is built from the members above it, and so it is the
// first to be destroyed.
struct AdsMiddleMen : ::testing::Test {
    platform::FrameLoop frames;
    platform::audio::RecordingAudioEngine engine;
    std::shared_ptr<AdsTestAds> ads = std::make_shared<AdsTestAds>();
    std::shared_ptr<RecordingGameAudio> audio = std::make_shared<RecordingGameAudio>(engine.journal);
    velmora::app::SoundControllerForAdsMiddleMan bridge{ads, audio, frames.time(), engine};
};

TEST_F(AdsMiddleMen, AnAdHoldsTimeAndSoundInOrderAndItsEndReleasesThemInTheSameOrder) {
    ads->OnAdStarted.raise();
    EXPECT_EQ(frames.time().timeScale(), 0.0f);
    EXPECT_EQ(engine.journal,
              (std::vector<std::string>{"pauseListener", "muteStatus on", "pauseEvents", "suspendMixer"}));
    // Emptied so that the next comparison holds only what the end of the ad wrote.
    engine.journal.clear();
    ads->OnAdCompleted.raise();
    EXPECT_EQ(frames.time().timeScale(), 1.0f);
    // The release runs listener, mute, events, mixer, the same order as the hold and not its
    // reverse.
    EXPECT_EQ(engine.journal,
              (std::vector<std::string>{"resumeListener", "muteStatus off", "resumeEvents", "resumeMixer"}));
}

TEST_F(AdsMiddleMen, ADisposedBridgeLeavesTimeAndSoundAlone) {
    // The fixture's bridge is already listening at this point, so the untouched time scale and
    // empty journal below come from Dispose alone.
    bridge.Dispose();
    ads->OnAdStarted.raise();
    EXPECT_EQ(frames.time().timeScale(), 1.0f);
    EXPECT_TRUE(engine.journal.empty());
}

TEST(InterstitialShownActions, EachDismissedInterstitialAddsOneOnce) {
    auto ads = std::make_shared<AdsTestAds>();
    auto model = std::make_shared<AdsTestShownModel>();
    std::vector<std::pair<int32_t, int32_t>> changes;
    auto watch = model->OnChanged.connect([&](int32_t now, int32_t old) { changes.emplace_back(now, old); });
    velmora::app::OnInterstitialShownActions counter(model, ads);
    ads->OnInterstitialAdShown.raise();
    ads->OnInterstitialAdShown.raise();
    // A start signal is mixed in to show that it does not count: two dismissals and one start
    // leave the model at 2.
    ads->OnAdStarted.raise();
    EXPECT_EQ(model->count, 2);
    EXPECT_EQ(changes, (std::vector<std::pair<int32_t, int32_t>>{{1, 0}, {2, 1}}));
}

}  // namespace
}  // namespace velmora_test
