// level_check <content root> [more roots...]
// Loads the gameplay templates container and every Level_<n> record under the roots the way the
// game does, and prints what loading would drop or refuse: board sizes, slots off the board or
// given twice, missing move limits, gameplay and physics records, content ids the container
// does not hold and variable type ids no kind answers to. Exit status 1 when anything is said.
#include <cstdio>
#include <string>
#include <vector>

#include "match3/model/ContentInfo.h"
#include "match3/model/GameplayPrefabsContainerLoader.h"
#include "match3/model/LevelValidation.h"
#include "platform/base/Log.h"

using namespace ombrix::gameplay::match3;

namespace {

struct Report {
    std::vector<std::string> lines;
    void add(std::string line) { lines.push_back(std::move(line)); }
};

// The checker links no content classes, so no placement gets a reference here: the line saying
// so is left out, and the container's own lookup report names an id it does not hold.
constexpr std::string_view NoReference = "Content Info is null for given data id = ";

void CheckContent(const ContentInfoData& data, const std::shared_ptr<GameplayPrefabsContainer>& container,
                  const std::string& where, Report& report) {
    platform::LogCapture capture;
    ContentInfo info;
    info.Construct(nullptr, container);
    info.LoadData(data);
    for (const auto& entry : capture.entries()) {
        if (entry.level >= platform::LogLevel::Error && !entry.text.starts_with(NoReference)) {
            report.add(where + ": " + entry.text);
        }
    }
}

void CheckContents(const std::vector<ContentInfoData>& contents, const std::shared_ptr<GameplayPrefabsContainer>& container,
                   const std::string& where, Report& report) {
    for (const auto& data : contents) {
        CheckContent(data, container, where, report);
    }
}

void CheckLevel(const platform::ContentStore& store, const std::shared_ptr<GameplayPrefabsContainer>& container,
                const std::string& key, Report& report) {
    const auto loaded = store.loadJson(key);
    if (!loaded.ok()) {
        report.add(key + ": " + loaded.error);
        return;
    }
    platform::LogCapture quiet;
    const auto result = LoadLevelFromJson(loaded.json, key, *container);
    for (const auto& line : result.validation.dropped) {
        report.add(key + ": would drop " + line);
    }
    for (const auto& line : result.validation.errors) {
        report.add(key + ": would refuse: " + line);
    }
    if (!result.level) {
        if (result.validation.errors.empty()) {
            report.add(key + ": " + result.error);
        }
        return;
    }
    const auto& level = *result.level;
    if (ScriptableLevel::GetAssetKeyFor(level.LevelNumber) != key) {
        report.add(key + ": carries the level number " + std::to_string(level.LevelNumber));
    }
    CheckContents(level.ExtensionsData, container, key + " level extensions", report);
    for (size_t f = 0; f < level.FieldsData.size(); ++f) {
        const auto& field = level.FieldsData[f];
        const std::string where = key + " field " + std::to_string(f);
        if (field.extensionsData) {
            CheckContents(*field.extensionsData, container, where + " extensions", report);
        }
        if (!field.slotsData) {
            continue;
        }
        for (const auto& slot : *field.slotsData) {
            CheckContents(slot.contentsInfoData, container,
                          where + " slot (" + std::to_string(slot.coordinates._x) + ", " +
                              std::to_string(slot.coordinates._y) + ")",
                          report);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: level_check <content root> [more roots...]\n");
        return 2;
    }
    platform::Log::setConsoleEnabled(false);
    std::vector<std::filesystem::path> roots(argv + 1, argv + argc);
    auto store = std::make_shared<platform::ContentStore>(roots);
    Report report;
    std::shared_ptr<GameplayPrefabsContainer> container;
    {
        platform::LogCapture capture;
        GameplayPrefabsContainerLoader loader(store);
        container = loader.Load();
        for (const auto& entry : capture.entries()) {
            if (entry.level >= platform::LogLevel::Warning) {
                report.add("GameplayPrefabsContainer: " + entry.text);
            }
        }
    }
    if (container) {
        for (const auto& [id, record] : container->scriptables) {
            if (!record) {
                report.add("GameplayPrefabsContainer: '" + id + "' holds no settings record");
            } else if (record->ID != id) {
                report.add("GameplayPrefabsContainer: '" + id + "' holds the record of '" + record->ID + "'");
            }
        }
        const auto keys = store->keys(ScriptableLevel::LevelFilePrefix);
        if (keys.empty()) {
            report.add("no level records found");
        }
        for (const auto& key : keys) {
            CheckLevel(*store, container, key, report);
        }
    }
    for (const auto& line : report.lines) {
        std::printf("%s\n", line.c_str());
    }
    std::printf("level_check: %zu report(s)\n", report.lines.size());
    return report.lines.empty() ? 0 : 1;
}
