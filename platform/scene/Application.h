#pragma once
// Facts about the running application that engine code asks for: which platform it plays as
// (a desktop build can pose as a phone for testing touch), and whether it is playing.
#include "platform/loop/FrameLoop.h"
#include "platform/scene/ProcessRecord.h"

namespace platform {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer };

struct ApplicationInfo {
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
};

class Application {
public:
    static RuntimePlatform platform() { return current().platform; }
    static bool isMobilePlatform() {
        return platform() == RuntimePlatform::Android || platform() == RuntimePlatform::IPhonePlayer;
    }
    // The game has no edit mode: it plays until its main frame loop is stopped. Code that runs
    // before any loop exists (start-up, tests of plain classes) counts as playing.
    static bool isPlaying() {
        const FrameLoop* loop = FrameLoop::main();
        return !loop || loop->isPlaying();
    }
    static const ApplicationInfo& current() { return ProcessRecord<ApplicationInfo>::value(); }
    static void set(const ApplicationInfo& info) { ProcessRecord<ApplicationInfo>::value() = info; }
};

using ScopedApplication = ScopedRecord<ApplicationInfo>;

}  // namespace platform
