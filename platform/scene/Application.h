#pragma once
// Facts about the running application that engine code asks for: which platform it plays as
// (a desktop build can pose as a phone for testing touch) and whether it is playing (the
// editor-only "not playing" state never occurs in this game, but code that asks stays honest).
#include "platform/scene/ProcessRecord.h"

namespace platform {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer };

struct ApplicationInfo {
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    bool isPlaying = true;
};

class Application {
public:
    static RuntimePlatform platform() { return current().platform; }
    static bool isMobilePlatform() {
        return platform() == RuntimePlatform::Android || platform() == RuntimePlatform::IPhonePlayer;
    }
    static bool isPlaying() { return current().isPlaying; }
    static const ApplicationInfo& current() { return ProcessRecord<ApplicationInfo>::value(); }
    static void set(const ApplicationInfo& info) { ProcessRecord<ApplicationInfo>::value() = info; }
};

using ScopedApplication = ScopedRecord<ApplicationInfo>;

}  // namespace platform
