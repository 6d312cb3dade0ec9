/*
 * Drives the bank-based audio controller against a recording engine and compares the engine's
 * journal, a list of lines such as "play GameEmitter game", with what should have reached it. A
 * rig fills the banks, names the events, builds the controller and announces a scene, then empties
 * the journal so that a test sees only its own effects. From there a test acts through controller
 * calls, scene announcements or a change of the stub settings. Scene events are shared by the
 * whole process, so rigs reset them before and after use. The last tests cover adding sounds to a
 * dictionary and the controller that only logs.
 */
#include <gtest/gtest.h>

#include "foundation/audio/BankAudioController.h"
#include "foundation/utility/SceneManagerEvents.h"
#include "platform/audio/RecordingAudioEngine.h"
#include "platform/base/Log.h"

using namespace ombrix::audio;
using ombrix::utility::SceneManagerEvents;
using platform::audio::EventReference;
using Journal = std::vector<std::string>;

namespace {

// Both volumes start at 100, so nothing is muted until a test calls set.
class StubSettings final : public IAudioSettings {
public:
    float MusicVolume() const override { return music; }
    float SoundVolume() const override { return sound; }
    platform::Event<>& OnChanged() override { return changed; }
    void set(float musicVolume, float soundVolume) {
        music = musicVolume;
        sound = soundVolume;
        // Raised once, after both volumes are stored, so a listener that reads them sees the new
        // pair and not one new and one old value.
        changed.raise();
    }
    float music = 100.0f;
    float sound = 100.0f;
    platform::Event<> changed;
};

// If a name is given twice, the later number replaces the earlier one.
std::shared_ptr<BankAudioDictionary> bank(std::vector<std::pair<std::string, uint8_t>> sounds) {
    auto dictionary = std::make_shared<BankAudioDictionary>();
    for (const auto& [name, number] : sounds)
        dictionary->soundDictionary.insert_or_assign(name, EventReference::FromNumber(number));
    return dictionary;
}

struct BankRig {
    // The order matters. The banks must be filled and the events named before the controller is
    // built, and the scene is announced again afterwards, when the controller can hear it.
    // Clearing the journal comes last and drops the lines of this setup, but the music keeps
    // playing: for "Map" the rig starts with MapEmitter on.
    explicit BankRig(const std::string& scene = "Map") {
        SceneManagerEvents::Reset();
        SceneManagerEvents::LoadedAndActivated(scene);
        audio->audioListDictionary.insert_or_assign(
            "BackgroundSounds", bank({{"mapBackgroundDefaultMusic", 1}, {"gamePlayBackgroundMusic", 2}}));
        audio->audioListDictionary.insert_or_assign("UISounds", bank({{"click", 3}, {"adLoop", 4}}));
        // The numbers must match those in the banks above, since the journal shows an event by the
        // name given here: event 2, "gamePlayBackgroundMusic", appears as "game".
        for (const auto& [name, number] :
             std::vector<std::pair<std::string, uint8_t>>{{"map", 1}, {"game", 2}, {"click", 3}, {"adLoop", 4}})
            engine.Name(EventReference::FromNumber(number), name);
        controller.emplace(audio, engine, settings);
        SceneManagerEvents::LoadedAndActivated(scene);
        engine.journal.clear();
    }
    // The body runs before the members are destroyed, so the scene events are reset while the
    // controller still exists.
    ~BankRig() { SceneManagerEvents::Reset(); }

    std::shared_ptr<GameAudio> audio = std::make_shared<GameAudio>();
    platform::audio::RecordingAudioEngine engine;
    StubSettings settings;
    // Optional, so that it can be built in the constructor's body once the banks are ready.
    // Declared last, it is destroyed first, before the engine and the settings it was given.
    std::optional<BankAudioController> controller;
};

}  // namespace

TEST(BankAudioController, SceneLoadsStartTheirOwnMusic) {
    BankRig rig;
    EXPECT_TRUE(rig.engine.IsEmitterPlaying("MapEmitter"));
    SceneManagerEvents::LoadedAndActivated("Game");
    // The old scene's emitter is stopped before the new one starts, so the two pieces of music do
    // not overlap.
    EXPECT_EQ(rig.engine.journal, (Journal{"stopEmitter MapEmitter", "play GameEmitter game"}));
    rig.engine.journal.clear();
    SceneManagerEvents::LoadedAndActivated("LevelCommon");
    EXPECT_TRUE(rig.engine.journal.empty()) << "no other scene changes the music";
    rig.controller->StopGameSceneSounds();
    rig.controller->StartGameSceneSounds();
    EXPECT_EQ(rig.engine.journal, (Journal{"stopEmitter GameEmitter", "play GameEmitter game"}));
    // Still one listener after several scene loads; they do not add more.
    EXPECT_EQ(rig.engine.listeners, 1);
}

TEST(BankAudioController, SoundVolumeZeroSilencesSoundsWhileMusicGoesOn) {
    BankRig rig;
    rig.settings.set(100, 0);
    rig.controller->PlayOneShot("UISounds", "click");
    rig.controller->PlayLoopedSound("UISounds", "adLoop");
    // A sound at volume 0 is not started at all, neither as a one-shot nor as a loop. The empty
    // journal also shows that the settings change left the music untouched.
    EXPECT_TRUE(rig.engine.journal.empty());
    EXPECT_TRUE(rig.controller->SoundMuted());
    EXPECT_TRUE(rig.engine.IsEmitterPlaying("MapEmitter"));

    rig.settings.set(100, 80);
    rig.controller->PlayOneShot("UISounds", "click");
    EXPECT_EQ(rig.engine.journal, (Journal{"oneShot click"}));
}

TEST(BankAudioController, LoopedSoundKeepsPlayingWhenSoundGoesOff) {
    BankRig rig;
    rig.controller->PlayLoopedSound("UISounds", "adLoop");
    rig.settings.set(100, 0);
    // Volume 0 keeps new sounds from starting but does not end a loop that is already running: the
    // journal has its start and no stop.
    EXPECT_EQ(rig.engine.LiveInstances(), 1u);
    EXPECT_EQ(rig.engine.journal, (Journal{"start adLoop"}));
}

TEST(BankAudioController, MusicVolumeZeroStopsTheMusicAndFiftyRestartsIt) {
    BankRig rig;
    rig.settings.set(0, 100);
    EXPECT_FALSE(rig.engine.IsEmitterPlaying("MapEmitter"));
    EXPECT_TRUE(rig.controller->MusicMuted());
    // Going from 0 to 50 plays the current scene's music again without a new scene load.
    rig.settings.set(50, 100);
    EXPECT_TRUE(rig.engine.IsEmitterPlaying("MapEmitter"));
    EXPECT_EQ(rig.engine.journal, (Journal{"stopEmitter MapEmitter", "play MapEmitter map"}));

    rig.engine.journal.clear();
    // From 50 to 30 the music stays audible and its emitter is already playing, so nothing is sent
    // to the engine.
    rig.settings.set(30, 30);
    EXPECT_TRUE(rig.engine.journal.empty()) << "an emitter already playing is not restarted";
    EXPECT_FALSE(rig.controller->MusicMuted());
}

TEST(BankAudioController, UnknownBankIsReportedOnEachLookupAndPlaysNothing) {
    platform::LogCapture log;
    BankRig rig;
    rig.controller->PlayOneShot("NoSuchSounds", "click");
    rig.controller->PlayLoopedSound("NoSuchSounds", "click");
    rig.controller->StopLoopedSound("NoSuchSounds", "click");
    // The two plays and the stop each look the bank up and each log the miss, so a wrong bank name
    // is reported on every call.
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Audio Manager || Audio dictionary cannot found"), 3u);
    EXPECT_TRUE(rig.engine.journal.empty());
    EXPECT_EQ(rig.engine.LiveInstances(), 0u);
}

TEST(BankAudioController, UnknownSoundIsReportedAndPlaysNothing) {
    platform::LogCapture log;
    BankRig rig;
    rig.controller->PlayOneShot("UISounds", "boom");
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Audio Manager || Sound does not contains in the dictionary boom"),
              1u);
    EXPECT_TRUE(rig.engine.journal.empty());
}

TEST(BankAudioController, LoopedSoundIsOneInstanceUntilStopped) {
    BankRig rig;
    rig.controller->StopLoopedSound("UISounds", "adLoop");
    EXPECT_TRUE(rig.engine.journal.empty()) << "stopping a sound never started does nothing";
    rig.controller->PlayLoopedSound("UISounds", "adLoop");
    // The second play starts the same instance again: the journal gets a second "start", but there
    // is still one live instance, so a single stop is enough to end and release it.
    rig.controller->PlayLoopedSound("UISounds", "adLoop");
    EXPECT_EQ(rig.engine.LiveInstances(), 1u);
    rig.controller->StopLoopedSound("UISounds", "adLoop");
    EXPECT_EQ(rig.engine.journal, (Journal{"start adLoop", "start adLoop", "stop adLoop", "release adLoop"}));
    EXPECT_EQ(rig.engine.LiveInstances(), 0u);
}

TEST(BankAudioController, MuteStatusDoesNothingWhenEverythingIsOff) {
    BankRig rig;
    rig.controller->MuteStatus(true);
    rig.controller->MuteStatus(false);
    EXPECT_EQ(rig.engine.journal, (Journal{"mute", "unmute"}));
    // With both volumes at 0 the request does not reach the engine. The journal is cleared after
    // this change because turning the music off writes a line of its own.
    rig.settings.set(0, 0);
    rig.engine.journal.clear();
    rig.controller->MuteStatus(true);
    EXPECT_TRUE(rig.engine.journal.empty());
}

TEST(BankAudioController, EmittersAreMadeOncePerName) {
    platform::LogCapture log;
    BankRig rig;
    // The controller already has this emitter, so the second request is refused with an error line
    // and a null result.
    EXPECT_FALSE(rig.controller->CreateEmitter("MapEmitter"));
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Audio Manager || MapEmitter Emitter already exist"), 1u);
    EXPECT_TRUE(rig.controller->GetEmitter("GameEmitter"));
    EXPECT_FALSE(rig.controller->GetEmitter("Other"));
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Audio Manager || Other Emitter not exist returning null"), 1u);
    rig.controller->StopAllEmitters();
    EXPECT_FALSE(rig.engine.IsEmitterPlaying("MapEmitter"));
}

TEST(BankAudioController, DisposedControllerNoLongerFollowsSettingsOrScenes) {
    BankRig rig;
    rig.controller->Dispose();
    // Both sources are raised after Dispose. A subscription left behind would show up as a stopped
    // MapEmitter or a started GameEmitter.
    rig.settings.set(0, 0);
    SceneManagerEvents::LoadedAndActivated("Game");
    EXPECT_TRUE(rig.engine.journal.empty());
}

TEST(BankAudioDictionary, AddingSoundsChecksNameReferenceAndDuplicates) {
    platform::LogCapture log;
    BankAudioDictionary dictionary;
    // The name is fine and no reference has been set, so only the reference check can fail. The
    // next call turns this round, with a valid reference and an empty name.
    dictionary.AddSoundToDictionary("pop");
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Event reference cannot be null"), 1u);
    dictionary.itemEventReference = EventReference::FromNumber(9);
    dictionary.AddSoundToDictionary("");
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Sound name cannot be empty"), 1u);
    dictionary.AddSoundToDictionary("pop");
    EXPECT_EQ(std::any_cast<EventReference>(dictionary.GetSound("pop")), EventReference::FromNumber(9));
    // A duplicate name throws, unlike the two earlier mistakes, which are only logged.
    EXPECT_THROW(dictionary.AddSoundToDictionary("pop"), std::invalid_argument);
}

TEST(NullAudioController, OnlyLogs) {
    platform::LogCapture log;
    // Built with null, since its calls write log lines and play nothing.
    NullAudioController controller(nullptr);
    controller.PlayOneShot("UISounds", "click");
    controller.MuteStatus(true);
    controller.PlayLoopedSound("UISounds", "adLoop");
    controller.StopGameSceneSounds();
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Play sound : click"), 1u);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Set Muted :True"), 1u);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Play looped sound : adLoop"), 1u);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Stop game scene sounds "), 1u);
}
