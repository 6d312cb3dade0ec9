#pragma once
// The device's unique identifier for the device account: the setting "gameserver.deviceId" when
// it is set (a deployment or a test fixes it), else the SHA-256 of the operating system's machine
// id and the app salt "gameserver.deviceIdSalt" as hex, so it is stable for the installation and
// across a reinstall and says nothing of the machine id itself. It is a secret: never logged.
#include <filesystem>
#include <string>

namespace ombrix::nakama {

class DeviceUniqueIdentifier {
public:
    static constexpr size_t MinLength = 10;
    static constexpr size_t MaxLength = 128;

    // Empty when no identifier of 10 to 128 characters can be made (logged once, without it).
    static std::string Get();
    // The derivation from a machine-id file's first line; empty when it cannot be read.
    static std::string FromMachineId(const std::filesystem::path& machineIdFile, const std::string& salt);
};

}  // namespace ombrix::nakama
