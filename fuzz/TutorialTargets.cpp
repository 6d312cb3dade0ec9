// The fuzz targets of the tutorial data: the schedule from its cache and the remote record, and
// the containers and tutorial assets as a content folder holds them.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzTargets.h"
#include "map/tutorials/TutorialControllers.h"
#include "map/tutorials/containers/TutorialsContainerLoader.h"
#include "map/tutorials/containers/TutorialsContainerRemoteInitializer.h"
#include "map/tutorials/steps/AllTutorialStepKinds.h"
#include "platform/content/ContentStore.h"
#include "platform/content/TextAsset.h"
#include "platform/files/TextFile.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Resources.h"
#include "platform/task/FrameTasks.h"
#include "tests/support/FakeRemoteConfig.h"
#include "tests/support/TempDataFolder.h"

namespace velmora::fuzz {

namespace {

namespace fs = std::filesystem;
namespace tut = ombrix::map::tutorials;

// Flags in the first input byte. The two schedule flags belong to one entry function and the
// container flags to the other, so their equal values do not clash. Schedule flags combine: 0x03
// puts the same text in the cache and in the remote record.
constexpr uint8_t ScheduleCacheRoad = 0x01;
constexpr uint8_t ScheduleRemoteRoad = 0x02;
constexpr uint8_t ContainerIsMeta = 0x01;
constexpr uint8_t TextIsTutorial = 0x02;
// The text is the step record the tutorial lists (one of the board's step kinds, or any other).
constexpr uint8_t TextIsStep = 0x04;

// The sound schedule used as the shipped resource. Tutorial A appears at two levels, so looking up
// its entry level meets a repeated name.
constexpr const char* ShippedTutorialSchedule =
    R"({"version": 1, "tutorialsRemoteData": [{"level": 2, "tutorials": ["A"]}, {"level": 5, "tutorials": ["B", "A"]}]})";

// The folder is made on the first call and kept for the process, so the returned reference stays
// valid between inputs.
const fs::path& TutorialDataFolder() {
    static const velmora_test::TempDataFolder folder;
    return folder.path();
}

// Removes what the folder holds but keeps the folder itself, which later inputs reuse. Errors are
// ignored, and a folder that cannot be opened simply yields no entries.
void EmptyTutorialFolder(const fs::path& folder) {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) fs::remove_all(entry.path(), ignored);
}

// A step that ends at once: co_return finishes the routine without waiting for a frame, so a
// tutorial can be built from it without any scene.
class FuzzTutorialStep final : public tut::TutorialStepAbstract {
public:
    platform::Routine ShowTutorialStep(std::shared_ptr<tut::TutorialReferences>) override { co_return; }
    void CloseTutorialStep() override {}
};

}  // namespace

// Offers the text as the cached schedule, the remote one, both or neither, settles the initializer
// and then searches whatever schedule came out.
int TutorialScheduleInput(const uint8_t* data, size_t size) {
    Quiet();
    if (size == 0) return 0;
    const fs::path& folder = TutorialDataFolder();
    static platform::FrameLoop loop;
    static platform::FrameTasks timers{loop};
    // Answers just the schedule's path and gives null for others. Being static, it stays installed
    // for later inputs too.
    static const platform::ScopedResources shipped{platform::ResourcesInfo{[](const std::string& path) {
        return path == "TutorialsContainerRemote" ? std::make_shared<platform::TextAsset>(ShippedTutorialSchedule)
                                                  : nullptr;
    }}};
    platform::LogCapture quiet;
    const std::string text(TextOf(data + 1, size - 1));
    const uint8_t roads = data[0];
    const auto path =
        ombrix::config::PathData{"tutorialsContainerRemote", "TutorialsContainerRemote", "TutorialsContainerRemote"};
    // The cache file must be written before InitializeAsync, which is where the initializer starts
    // looking for a schedule.
    if (roads & ScheduleCacheRoad) platform::files::writeTextFileAtomically(path.PersistentFilePath(), text);
    auto remote = std::make_shared<velmora_test::FakeRemoteConfig>();
    if (roads & ScheduleRemoteRoad) remote->strings["TutorialsContainerRemote"] = text;
    const auto schedule = std::make_shared<tut::TutorialsContainerRemoteInitializer>(timers, path, remote);
    schedule->InitializeAsync();
    // The fetch ends after initialization has begun, so the record arrives while the initializer
    // is already at work. Without the remote flag it ends as a failure, which leaves the cache or
    // the shipped schedule.
    remote->finish((roads & ScheduleRemoteRoad) != 0);
    if (const auto& record = schedule->CurrentData()) {
        schedule->TutorialEntryLevel("A");
        std::vector<std::string> names;
        for (const auto& entry : record->GetAllTutorials()) record->TryGetGivenLevelTutorials(entry.level, names);
        // The meta controller's search over the schedule, at the levels it names.
        auto meta = std::make_shared<tut::MetaTutorialsContainer>();
        // The names match those in the shipped schedule, so the search can find real tutorials;
        // other names in a fuzzed schedule have no tutorial behind them.
        for (const char* name : {"A", "B"}) {
            auto tutorial = std::make_shared<tut::TutorialMultiSteps>();
            tutorial->tutorialName = name;
            tutorial->shouldOnlyBeShownOnItsLevel = false;
            meta->tutorials.emplace_back(name, tutorial);
        }
        auto core = std::make_shared<ombrix::data::CoreDataModel>();
        tut::MetaTutorialController controller;
        controller.Construct(core, std::make_shared<tut::TutorialDataModel>(), nullptr, schedule, meta);
        tut::TutorialControllerBase::TutorialList tutorials;
        // The cap keeps a schedule with thousands of entries from making one input slow.
        for (size_t i = 0; i < record->GetAllTutorials().size() && i < 64; ++i) {
            core->SetCurrentLevel(record->GetAllTutorials()[i].level + 1);
            controller.GetCurrentLevelTutorials(tutorials);
        }
    }
    // Otherwise a cached schedule from this input would be there for the next one, even without
    // its cache flag.
    EmptyTutorialFolder(folder);
    return 0;
}

// Writes a step, a tutorial and a container that name each other in a chain, with the fuzzed text
// in place of one of them and sound records for the other two. The loader then has to follow the
// chain from the container down.
int TutorialContainerInput(const uint8_t* data, size_t size) {
    Quiet();
    if (size == 0) return 0;
    static const velmora_test::TempDataFolder content;
    platform::LogCapture quiet;
    const std::string text(TextOf(data + 1, size - 1));
    // The step flag wins over the tutorial flag. 0x07 makes the text a step under a meta
    // container, 0x03 a tutorial under a meta container, and 0x00 the game container itself.
    const uint8_t roads = data[0];
    const bool meta = (roads & ContainerIsMeta) != 0;
    const std::string key = meta ? "MetaTutorialsContainer" : "GameTutorialsContainer";
    const auto write = [&](const std::string& name, const std::string& body) {
        platform::files::writeTextFileAtomically(content.path() / (name + ".json"), body);
    };
    const bool textIsStep = (roads & TextIsStep) != 0;
    // Step_Fuzz is written in all cases, because the sound tutorial below lists it by that name.
    write("Step_Fuzz", textIsStep ? text : std::string(R"({"$type": "FuzzTutorialStep"})"));
    if ((roads & TextIsTutorial) && !textIsStep) {
        write("Tutorial_Fuzz", text);
        write(
            key,
            meta
                ? R"({"$type": "MetaTutorialsContainer", "tutorials": {"keyData": ["F"], "valueData": ["Tutorial_Fuzz"]}})"
                : R"({"$type": "GameTutorialsContainer", "tutorials": {"keyData": [1], "valueData": [{"Tutorials": ["Tutorial_Fuzz"]}]}})");
    } else {
        // Here the tutorial is sound. The container is sound as well when the text is the step,
        // and otherwise is the text.
        write("Tutorial_Fuzz",
              R"({"$type": "TutorialMultiStepsSoft", "tutorialName": "F", "tutorialSteps": ["Step_Fuzz"]})");
        write(
            key,
            textIsStep
                ? (meta
                       ? R"({"$type": "MetaTutorialsContainer", "tutorials": {"keyData": ["F"], "valueData": ["Tutorial_Fuzz"]}})"
                       : R"({"$type": "GameTutorialsContainer", "tutorials": {"keyData": [1], "valueData": [{"Tutorials": ["Tutorial_Fuzz"]}]}})")
                : text);
    }
    auto kinds = std::make_shared<tut::TutorialStepKinds>();
    // The sound step file names this kind, so it has to be registered before anything is loaded.
    // The factory ignores the JSON it is given.
    kinds->Register("FuzzTutorialStep", [](const platform::Json&, platform::JsonReadIssues*) {
        return std::make_shared<FuzzTutorialStep>();
    });
    tut::RegisterAllTutorialSteps(*kinds);
    // The store, assets and loader are new for each input and come after the files are written, so
    // no asset from an earlier input is reused.
    const auto store = std::make_shared<platform::ContentStore>(std::vector<fs::path>{content.path()});
    tut::TutorialsContainerLoader loader(key, std::make_shared<tut::TutorialAssets>(store, kinds));
    // A refused container gives null and skips the lookups, but the folder is still emptied.
    if (const auto container = loader.LoadContainer()) {
        std::shared_ptr<tut::TutorialAbstract> tutorial;
        container->TryGetTutorial("F", tutorial);
        // Lookups by level exist on the game container; for a meta container the cast gives null
        // and they are skipped. The tutorial passed on may still be null if no F was found.
        if (const auto game = std::dynamic_pointer_cast<tut::GameTutorialsContainer>(container)) {
            int level = 0;
            game->TryGetTutorialLevel(tutorial.get(), level);
            const std::vector<std::shared_ptr<tut::TutorialAbstract>>* list = nullptr;
            for (const auto& entry : game->Tutorials()) game->TryGetTutorials(entry.first, list);
        }
    }
    EmptyTutorialFolder(content.path());
    return 0;
}

}  // namespace velmora::fuzz
