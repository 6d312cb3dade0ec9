/*
 * Runs the mixer engine on SDL's dummy audio driver, so no sound device is needed, and judges it
 * by its channel counts and playing flags. The fixture opens a new engine for each test and
 * registers the same ten seconds of silence under two references, long enough that no sound should
 * run out during a test. Emitters, one-shots and instances then take channels, which three
 * separate pause holds can freeze.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "platform/audio/MixerAudioEngine.h"

namespace velmora_test {

using platform::audio::EventReference;
using platform::audio::MixerAudioEngine;

namespace {

// A WAV file of `frames` frames of 16-bit stereo silence at 44.1 kHz.
std::vector<uint8_t> silentWav(uint32_t frames) {
    // A frame is two channels of two bytes each, so ten seconds take 441000 * 4 = 1764000 bytes.
    const uint32_t dataBytes = frames * 4;
    std::vector<uint8_t> wav;
    // Copies exactly four bytes, so each tag needs four characters; "fmt " carries a space for
    // that reason.
    auto text = [&](const char* s) { wav.insert(wav.end(), s, s + 4); };
    // WAV numbers are little-endian. Shifting writes the low byte first on any host: 44100, or
    // 0xAC44, becomes 44 AC 00 00.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) wav.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        wav.push_back(static_cast<uint8_t>(v));
        wav.push_back(static_cast<uint8_t>(v >> 8));
    };
    text("RIFF");
    // The size covers what follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for
    // the data header, then the samples.
    u32(36 + dataBytes);
    text("WAVE");
    text("fmt ");
    // A 16-byte format chunk: PCM, two channels, sample rate, bytes per second, bytes per frame,
    // bits per sample. The derived fields must agree with the others.
    u32(16);
    u16(1);
    u16(2);
    u32(44100);
    u32(44100 * 4);
    u16(4);
    u16(16);
    text("data");
    u32(dataBytes);
    wav.resize(wav.size() + dataBytes, 0);
    return wav;
}

class MixerAudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads this when audio is initialised, so it must be set before Open; the 1 replaces
        // a value already in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        engine = MixerAudioEngine::Open(&error);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use engine
        // without checking it.
        ASSERT_TRUE(engine) << error;
        const auto wav = silentWav(44100 * 10);
        ASSERT_TRUE(engine->RegisterSound(Music, wav, &error)) << error;
        ASSERT_TRUE(engine->RegisterSound(Click, wav, &error)) << error;
    }

    const EventReference Music = EventReference::FromNumber(1);
    const EventReference Click = EventReference::FromNumber(2);
    std::unique_ptr<MixerAudioEngine> engine;
};

}  // namespace

TEST_F(MixerAudioEngineTest, EmitterLoopsItsEventUntilStopped) {
    const auto emitter = engine->CreateEmitter("MapEmitter");
    EXPECT_FALSE(engine->EmitterHasEvent(emitter));
    engine->PlayEmitter(emitter);
    EXPECT_FALSE(engine->IsEmitterPlaying(emitter)) << "no event, no sound";
    engine->SetEmitterEvent(emitter, Music);
    engine->PlayEmitter(emitter);
    EXPECT_TRUE(engine->IsEmitterPlaying(emitter));
    engine->PlayEmitter(emitter);
    EXPECT_EQ(engine->PlayingChannels(), 1) << "playing again starts over on one channel";
    engine->StopEmitter(emitter);
    EXPECT_FALSE(engine->IsEmitterPlaying(emitter));
}

TEST_F(MixerAudioEngineTest, OneShotsAndInstancesTakeChannels) {
    engine->PlayOneShot(Click);
    engine->PlayOneShot(EventReference{});
    engine->PlayOneShot(EventReference::FromNumber(99));
    EXPECT_EQ(engine->PlayingChannels(), 1) << "only the registered event sounds";
    const auto instance = engine->CreateInstance(Music);
    engine->StartInstance(instance);
    EXPECT_TRUE(engine->IsInstancePlaying(instance));
    // The flag asks for a fade-out, yet the instance must count as stopped at once.
    engine->StopInstance(instance, true);
    EXPECT_FALSE(engine->IsInstancePlaying(instance)) << "fading out";
    engine->ReleaseInstance(instance);
    EXPECT_FALSE(engine->IsInstancePlaying(instance));
}

TEST_F(MixerAudioEngineTest, WhileAnyAdHoldStandsTheChannelsWaitAndNewOneShotsAreDropped) {
    const auto emitter = engine->CreateEmitter("MapEmitter");
    engine->SetEmitterEvent(emitter, Music);
    engine->PlayEmitter(emitter);
    engine->SetListenerPaused(true);
    engine->SetAllEventsPaused(true);
    engine->SetMixerSuspended(true);
    // This counts channels, not holds: three holds on one channel still give 1, and it resumes
    // only when the last is lifted.
    EXPECT_EQ(engine->PausedChannels(), 1);
    engine->PlayOneShot(Click);
    EXPECT_EQ(engine->PlayingChannels(), 1) << "a click during the ad is not heard, nor kept for later";
    engine->SetListenerPaused(false);
    engine->SetAllEventsPaused(false);
    EXPECT_EQ(engine->PausedChannels(), 1) << "the suspended mixer still holds the music";
    engine->SetMixerSuspended(false);
    EXPECT_EQ(engine->PausedChannels(), 0);
    EXPECT_TRUE(engine->IsEmitterPlaying(emitter));
    engine->PlayOneShot(Click);
    // The music and this click make two; a click kept from the pause would make three.
    EXPECT_EQ(engine->PlayingChannels(), 2);
}

TEST_F(MixerAudioEngineTest, NotASoundFileIsRefused) {
    std::string error;
    const std::vector<uint8_t> junk = {'n', 'o', 'p', 'e'};
    EXPECT_FALSE(engine->RegisterSound(EventReference::FromNumber(3), junk, &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace velmora_test
