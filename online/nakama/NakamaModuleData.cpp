#include "online/nakama/NakamaModuleData.h"

#include <charconv>

#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/services/HttpGameServerClient.h"

namespace ombrix::nakama {

NakamaModuleData NakamaModuleData::FromSettings(const std::string& server) {
    NakamaModuleData data;
    const std::string prefix = "gameserver." + server;
    data.scheme = platform::Settings::getOr(prefix + "Scheme", "http");
    bool valid = false;
    for (const char* scheme : ValidSchemes) valid = valid || data.scheme == scheme;
    if (!valid) {
        platform::Log::error("NakamaModuleData | scheme \"" + data.scheme + "\" of the " + server +
                             " server is not http or https; http is used.");
        data.scheme = "http";
    }
    data.host = platform::Settings::getOr(prefix + "Host", "");
    data.serverKey = platform::Settings::getOr(prefix + "ServerKey", "defaultkey");
    const std::string port = platform::Settings::getOr(prefix + "Port", std::to_string(DefaultPort));
    int value = 0;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
    if (error != std::errc() || end != port.data() + port.size() || value <= 0 || value > 65535) {
        platform::Log::error("NakamaModuleData | port of the " + server + " server is not a port; " +
                             std::to_string(DefaultPort) + " is used.");
        value = DefaultPort;
    }
    data.port = value;
    return data;
}

std::shared_ptr<::nakama::IClient> NakamaModuleData::CreateClient(platform::net::HttpClient& http,
                                                                  const platform::Clock& clock) const {
    return std::make_shared<::nakama::Client>(scheme, host, port, serverKey, http, clock);
}

NakamaAuthTokens NakamaAuthTokens::FromSettings() {
    return {platform::Settings::getOr("gameserver.authTokenKey", "nakamaAuthToken"),
            platform::Settings::getOr("gameserver.refreshTokenKey", "nakamaRefreshToken"),
            platform::Settings::getOr("gameserver.deviceIdKey", "nakamaDeviceId"),
            platform::Settings::getOr("gameserver.userIdKey", "nakamaUserId")};
}

}  // namespace ombrix::nakama
