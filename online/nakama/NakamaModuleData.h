#pragma once
// The connection settings of one game server and the names of the preferences that hold the
// session. Both are read from the settings group "gameserver" (assets/settings/gameserver.json,
// overridable by the environment): "<server>Scheme", "<server>Host", "<server>Port" and
// "<server>ServerKey" for the servers "test" and "production", and "authTokenKey",
// "refreshTokenKey", "deviceIdKey", "userIdKey" for the preference names. The server key is a
// setting, never a literal; its default is the server's own default key.
#include <array>
#include <memory>
#include <string>

#include "platform/base/Clock.h"
#include "platform/net/HttpClient.h"
#include "platform/services/GameServerClient.h"

namespace ombrix::nakama {

struct NakamaModuleData {
    static constexpr std::array<const char*, 2> ValidSchemes{"http", "https"};
    static constexpr int DefaultPort = 7350;

    std::string scheme = "http";
    std::string serverKey;
    std::string host;
    int port = DefaultPort;

    // The record of the server named "test" or "production". A scheme outside ValidSchemes or a
    // port outside 1..65535 is logged and replaced by the default.
    static NakamaModuleData FromSettings(const std::string& server);
    // A new client of this server, sending through `http` and timing sessions by `clock`.
    std::shared_ptr<::nakama::IClient> CreateClient(platform::net::HttpClient& http,
                                                    const platform::Clock& clock) const;
};

struct NakamaAuthTokens {
    std::string AuthTokenKey;
    std::string RefreshTokenKey;
    std::string DeviceIdKey;
    std::string UserIdKey;

    static NakamaAuthTokens FromSettings();
};

}  // namespace ombrix::nakama
