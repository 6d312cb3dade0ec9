/*
 * Builds the play-on services over one temp folder, one frame loop and one signal bus, so that a
 * bar test can drive them without the game. Members are initialised in declaration order, which
 * puts the resource lookup in place before the constructor body creates the two records that load
 * through it. The body then fills in the shipped texts, declares and subscribes the signals,
 * starts both loads and joins the move controller and the price provider to the results. A test
 * changes the counters, lets signals go over the shared bus, and reads the failures, the successes
 * or the sound log.
 */
#pragma once
// A game scene's play-on services for the bar's tests: the counters, the move and price records
// from shipped resources, a signal bus with the play-on signals declared, a sound log and the
// UI scene the bar is built in.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/localization/LocalizationEditorClasses.h"
#include "foundation/signals/GameSignals.h"
#include "gameplay/integration/playon/Match3PlayOnExtraMoveController.h"
#include "gameplay/integration/playon/PlayOnCommonDataModel.h"
#include "gameplay/integration/playon/PlayOnRecords.h"
#include "match3/model/ports/PlayOnSignals.h"
#include "platform/content/TextAsset.h"
#include "platform/di/SignalBus.h"
#include "platform/json/Json.h"
#include "platform/scene/Resources.h"
#include "platform/task/FrameTasks.h"
#include "tests/support/FakeRemoteConfig.h"
#include "tests/support/RecordingAudio.h"
#include "tests/support/TempDataFolder.h"
#include "tests/ui/UiScene.h"

namespace velmora_test {

// With these numbers the installer test expects 5 moves from GetMoveAmountToAdd(false, 1), so a
// change here has to be carried over to that test.
inline constexpr const char* playOnTestConfig =
    R"({"_version":1,"ExtraMoveStartFailCount":3,"ExtraMoveMultiplier":1,"MaxFailPlayOnSequenceCount":3,)"
    R"("MoveAmountWithCoin":5,"MaxExtraMoveCount":5})";
// The prices rise by 300 a step, from 900 to 2100, so a wrong step shows as a wrong price. The
// first one, 900, is what the installer test expects with fresh counters.
inline constexpr const char* playOnTestPrice =
    R"({"version":1,"_playOn1Price":900,"_playOn2Price":1200,"_playOn3Price":1500,"_playOn4Price":1800,)"
    R"("_playOn5Price":2100})";

struct PlayOnServices {
    // Other move rules have to be passed in here: both loads are started before the constructor
    // returns, so changing the shipped text afterwards is too late for them.
    explicit PlayOnServices(std::string config = playOnTestConfig) {
        shipped["PlayOnConfig"] = std::move(config);
        shipped["Editor/Localization.English"] = EnglishTable();
        // The localization table is static and outlives a fixture. It is dropped here so that no
        // earlier test's texts remain, and again in the destructor so that these do not reach the
        // next test.
        ombrix::localization::LocalizationEditorClasses::Unload();
        // The signals are declared before the subscriptions below and before any service can fire
        // them on this bus.
        bus->DeclareSignal<ombrix::signals::SignalPlayOnFail>();
        bus->DeclareSignal<ombrix::gameplay::match3::SignalPlayOnSuccess>();
        bus->DeclareSignal<ombrix::gameplay::match3::SignalPlayOnSuccessWithRewarded>();
        bus->DeclareSignal<ombrix::gameplay::match3::SignalPlayOnBannerPurchaseSuccess>();
        bus->DeclareSignal<ombrix::signals::IPlayOnTapToSee::TapToSee>();
        bus->DeclareSignal<ombrix::signals::IAnalyticVirtualCurrencyEvent::SpendVirtualCurrency>();
        failed = bus->Subscribe<ombrix::signals::SignalPlayOnFail>([this] { ++failures; });
        succeeded = bus->Subscribe<ombrix::gameplay::match3::SignalPlayOnSuccess>(
            [this](const ombrix::gameplay::match3::SignalPlayOnSuccess&) { ++successes; });
        // Made in the body and not as member initialisers, because the record's text is put into
        // shipped only at the top of this constructor.
        configs = std::make_shared<ombrix::gameplay::integration::PlayOnConfigInitializer>(
            timers, ombrix::gameplay::integration::PlayOnConfigInitializer::DefaultPath(), remote);
        prices = std::make_shared<ombrix::gameplay::integration::PlayOnInitializer>(
            timers, ombrix::gameplay::integration::PlayOnInitializer::DefaultPath(), remote);
        // The tasks are kept in a member for the fixture's lifetime; nothing here waits for them.
        started.push_back(configs->InitializeAsync());
        started.push_back(prices->InitializeAsync());
        // The controller was created empty with the other members. It gets its counters and config
        // before the price provider is built on it, as the price depends on the same controller.
        moves->Construct(counts, configs);
        priceProvider = std::make_shared<ombrix::gameplay::integration::Match3PlayOnPriceProvider>(prices, moves);
    }
    ~PlayOnServices() { ombrix::localization::LocalizationEditorClasses::Unload(); }
    // The resource lookup and the failure subscription capture this, so a copy would hold
    // callbacks that still point at the first object.
    PlayOnServices(const PlayOnServices&) = delete;
    PlayOnServices& operator=(const PlayOnServices&) = delete;

    // The texts of the bar's keys in the tests: "Text of <key>".
    static std::string EnglishTable() {
        // Keys and values are two parallel arrays joined by index: the entry at 0 pairs
        // Description_Item0 with "Text of Description_Item0". Both have to be pushed in the same
        // loop step.
        platform::Json keys = platform::Json::array(), values = platform::Json::array();
        for (const char* key :
             {"Description_Item0", "Description_Item1", "Description_Item2", "Description_PlayOn_FreePlayOn_Speech"}) {
            keys.push_back(key);
            values.push_back(std::string("Text of ") + key);
        }
        constexpr int english = 10;
        return platform::Json{{"language", english}, {"data", {{"keyData", keys}, {"valueData", values}}}}.dump();
    }
    // A player who has had the free play-on and fails now for the `failCount`-th time.
    void PaidPlayer(int32_t failCount = 1) {
        counts->SetHasPlayerGetFreePlayOn(true);
        counts->SetGameFailCount(failCount);
    }

    // Record caches go to a folder of the test's own.
    TempDataFolder folder;
    UiScene ui;
    // Declared before the resource lookup that reads it, so it is also destroyed after it.
    std::map<std::string, std::string> shipped{{"PlayOnPrice", playOnTestPrice}};
    // Each lookup reads the map at the time of the call and makes a new asset from the text. A
    // path that is not in the map gives null, as for a resource that was not shipped.
    platform::ScopedResources resources{platform::ResourcesInfo{[this](const std::string& path) {
        const auto found = shipped.find(path);
        return found == shipped.end() ? nullptr : std::make_shared<platform::TextAsset>(found->second);
    }}};
    platform::FrameTasks timers{ui.loop};
    std::shared_ptr<FakeRemoteConfig> remote = std::make_shared<FakeRemoteConfig>();
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    std::vector<std::string> sounds;
    std::shared_ptr<RecordingGameAudio> audio = std::make_shared<RecordingGameAudio>(sounds);
    std::shared_ptr<ombrix::gameplay::integration::PlayOnCommonDataModel> counts =
        std::make_shared<ombrix::gameplay::integration::PlayOnCommonDataModel>();
    std::shared_ptr<ombrix::gameplay::integration::PlayOnConfigInitializer> configs;
    std::shared_ptr<ombrix::gameplay::integration::PlayOnInitializer> prices;
    std::shared_ptr<ombrix::gameplay::integration::Match3PlayOnExtraMoveController> moves =
        std::make_shared<ombrix::gameplay::integration::Match3PlayOnExtraMoveController>();
    std::shared_ptr<ombrix::gameplay::integration::Match3PlayOnPriceProvider> priceProvider;
    std::vector<platform::Task<>> started;
    int failures = 0;
    int successes = 0;
    // Declared last, so the subscriptions are destroyed first, while the bus and the two counts
    // their callbacks change still exist.
    platform::SignalSubscription failed;
    platform::SignalSubscription succeeded;
};

}  // namespace velmora_test
