#include "online/nakama/DeviceUniqueIdentifier.h"

#include <fstream>

#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/crypto/Sha256.h"

namespace ombrix::nakama {

std::string DeviceUniqueIdentifier::FromMachineId(const std::filesystem::path& machineIdFile, const std::string& salt) {
    std::ifstream in(machineIdFile);
    std::string line;
    if (!in || !std::getline(in, line)) return {};
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (line.empty() || line.size() > 256) return {};
    return platform::crypto::sha256Hex(salt + ":" + line);
}

std::string DeviceUniqueIdentifier::Get() {
    std::string id = platform::Settings::getOr("gameserver.deviceId", "");
    if (id.empty()) {
        const std::string salt = platform::Settings::getOr("gameserver.deviceIdSalt", "velmora-device");
        for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
            id = FromMachineId(file, salt);
            if (!id.empty()) break;
        }
    }
    if (id.size() < MinLength || id.size() > MaxLength) {
        platform::Log::error("DeviceUniqueIdentifier | no device identifier of 10 to 128 characters is available.");
        return {};
    }
    return id;
}

}  // namespace ombrix::nakama
