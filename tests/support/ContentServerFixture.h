#pragma once
// A content server on 127.0.0.1 with a few level records, a data folder of its own, and a frame
// loop driving a content system that reaches the server through the placeholder of its load
// paths. Real network I/O ends when it ends, so waits for it are bounded loops of frames of no
// time; the game's own clock moves only by the frames a test steps.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/content/ContentStore.h"
#include "platform/content/ContentSystem.h"
#include "platform/loop/FrameLoop.h"
#include "tests/support/NetTestSupport.h"
#include "tests/support/TempDataFolder.h"
#include "tools/content_server/ContentServer.h"

namespace velmora_test {

inline std::string LevelBody(int level) { return "{\"LevelNumber\":" + std::to_string(level) + "}"; }

class ContentServerFixture {
public:
    static constexpr const char* Version = "1.4.0";
    static constexpr const char* Placeholder = "CustomUrlEvaluator.RemotePath";

    explicit ContentServerFixture(int levels = 5)
        : server(std::make_unique<velmora::tools::ContentServer>("Android", Version)) {
        for (int level = 1; level <= levels; ++level)
            server->setAsset("Level_" + std::to_string(level), LevelBody(level));
        server->start();
        std::filesystem::create_directories(shippedFolder());
        makeSystem();
    }
    virtual ~ContentServerFixture() {
        system.reset();
        server->stop();
    }

    std::filesystem::path shippedFolder() const { return data.path() / "shipped"; }
    std::string remotePath(bool test = false) const {
        return "http://127.0.0.1:" + std::to_string(server->port()) + server->folder(test);
    }

    // A content system as a fresh start of the game would make it, over the same data folder.
    void makeSystem() {
        system.reset();
        shipped = std::make_shared<platform::ContentStore>(std::vector{shippedFolder()});
        system = std::make_unique<platform::ContentSystem>(loop, data.path(), *shipped, "catalog_velmora",
                                                           std::string(Placeholder) + "\\catalog_velmora");
        system->setInternalIdTransform([this](const std::string& id) {
            const std::string prefix = Placeholder;
            if (remote.empty() || id.rfind(prefix, 0) != 0) return id;
            std::string rest = id.substr(prefix.size());
            for (char& c : rest)
                if (c == '\\') c = '/';
            return remote + rest;
        });
        remote = remotePath();
    }

    bool realWaitUntil(const std::function<bool()>& done) {
        loop.step(0.0f);
        return velmora_test::stepUntilNetwork(loop, done);
    }

    // Runs the catalog check and update to their end; false when they failed.
    bool updateCatalog() {
        auto check = system->CheckForCatalogUpdates();
        if (!realWaitUntil([&] { return check.isCompleted(); }) || !check.isCompletedSuccessfully()) return false;
        auto update = system->UpdateCatalogs(check.result());
        return realWaitUntil([&] { return update.isCompleted(); }) && update.isCompletedSuccessfully();
    }

    // Files left in the folder where bundles arrive before they are checked.
    size_t incomingFiles() const {
        std::error_code error;
        const auto folder = system->bundleFolder() / platform::ContentSystem::IncomingFolderName;
        if (!std::filesystem::exists(folder, error)) return 0;
        size_t count = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error))
            count += entry.is_regular_file() ? 1 : 0;
        return count;
    }

    TempDataFolder data;
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    std::unique_ptr<velmora::tools::ContentServer> server;
    std::shared_ptr<platform::ContentStore> shipped;
    std::unique_ptr<platform::ContentSystem> system;
    // What the placeholder of a load path stands for; empty leaves load paths unchanged.
    std::string remote;
};

}  // namespace velmora_test
