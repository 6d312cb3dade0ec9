#pragma once
// Facts about the running application that engine code asks for: which platform it plays as
// (a desktop build can pose as a phone for testing touch). Whether it is playing is the main
// frame loop's to say.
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
    static const ApplicationInfo& current() { return ProcessRecord<ApplicationInfo>::value(); }
    static void set(const ApplicationInfo& info) { ProcessRecord<ApplicationInfo>::value() = info; }
};

using ScopedApplication = ScopedRecord<ApplicationInfo>;

}  // namespace platform
