#pragma once
// The content server fixture with the game's timers on its loop, the settings that point the
// game at the server, and the catalog fetched, for the tests of the downloaders.
#include <stdlib.h>
#include <string>

#include "platform/base/Settings.h"
#include "platform/task/FrameTasks.h"
#include "tests/support/ContentServerFixture.h"
#include "tests/support/ScopedSetting.h"

namespace velmora_test {

struct BundleFixture : ContentServerFixture {
    explicit BundleFixture(int levels = 5) : ContentServerFixture(levels) {}

    std::string bundleOf(const std::string& key) const { return server->catalog().bundlesOf(key)->front(); }
    bool cached(const std::string& key) const {
        return std::filesystem::exists(system->bundleFolder() / bundleOf(key));
    }
    // Waits (bounded) until the server has been asked for the key's bundle.
    bool asked(const std::string& key) {
        return realWaitUntil([&] { return server->countRequests(bundleOf(key)) > 0; });
    }

    // Lets real I/O end the download (frames of no time), then steps the one second to the
    // wait's next check, at which a run sees its download done.
    bool endAtNextCheck(const std::shared_ptr<platform::ContentDownload>& handle) {
        const bool ended = realWaitUntil([&] { return handle->isDone(); });
        loop.step(1.0f);
        return ended;
    }

    platform::FrameTasks tasks{loop};
};

}  // namespace velmora_test
