// The loopback game server for local play: serves the game-server routes the game uses until it
// is killed (or the process --parent-pid names ends), keeping its accounts, storage objects and
// records in the SQLite file given with --db. The server key, the token signing key and the
// token lifetimes are the settings "gameserver.serverKey", "gameserver.signingKey",
// "gameserver.tokenLifetime" and "gameserver.refreshTokenLifetime" (seconds), so tokens it signed
// stay valid across restarts.
// --tournaments names the tournaments' schedule (kinds, cycles, tiers), without which the
// tournament procedures answer as unknown ones.
// An address other machines reach is refused while either key is the built-in one.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include <sys/types.h>

#include "platform/base/Settings.h"
#include "tools/game_server/GameServer.h"
#include "tools/loopback/ParentWatch.h"

namespace {

int usage() {
    std::cerr << "usage: game_server --db <file> [--port <port>] [--host <address>] [--tournaments <schedule.json>]\n"
                 "                   [--parent-pid <pid>]\n";
    return 2;
}

// 127.0.0.0/8, ::1 and the name that means them: addresses only this machine reaches.
bool isLoopback(const std::string& host) { return host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0; }

int64_t secondsSetting(const std::string& key, int64_t fallback) {
    const auto text = platform::Settings::get(key);
    if (!text) return fallback;
    const int64_t value = std::atoll(text->c_str());
    return value > 0 ? value : fallback;
}

}  // namespace

int main(int argc, char** argv) {
    std::string host = "127.0.0.1";
    int port = 7350;
    std::string database;
    std::string schedule;
    pid_t parent = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--db" && hasValue)
            database = argv[++i];
        else if (arg == "--host" && hasValue)
            host = argv[++i];
        else if (arg == "--tournaments" && hasValue)
            schedule = argv[++i];
        else if (arg == "--port" && hasValue)
            port = std::atoi(argv[++i]);
        else if (arg == velmora::tools::ParentPidOption && hasValue) {
            if (!velmora::tools::ParseParentPid(argv[++i], parent)) return usage();
        } else
            return usage();
    }
    if (database.empty() || port <= 0 || port > 65535) return usage();
    if (parent != 0 && !velmora::tools::EndWithParent(parent)) {
        std::cerr << "game_server: the process " << parent << " that started it has ended\n";
        return 1;
    }
    velmora::tools::GameServerOptions options;
    options.database = database;
    options.serverKey = platform::Settings::getOr("gameserver.serverKey", options.serverKey);
    options.signingKey = platform::Settings::getOr("gameserver.signingKey", options.signingKey);
    options.tokenLifetimeSeconds = secondsSetting("gameserver.tokenLifetime", options.tokenLifetimeSeconds);
    options.refreshTokenLifetimeSeconds =
        secondsSetting("gameserver.refreshTokenLifetime", options.refreshTokenLifetimeSeconds);
    if (!schedule.empty()) {
        std::ifstream file(schedule, std::ios::binary);
        std::ostringstream text;
        // A schedule is a few kilobytes; a larger file is not one.
        constexpr std::streamsize MaxScheduleBytes = 1024 * 1024;
        if (file) text << std::string(std::istreambuf_iterator<char>(file), {}).substr(0, MaxScheduleBytes + 1);
        std::string why = "the file cannot be read";
        if (file && text.str().size() > static_cast<size_t>(MaxScheduleBytes)) why = "the file is larger than 1 MiB";
        auto parsed = file && text.str().size() <= static_cast<size_t>(MaxScheduleBytes)
                          ? velmora::tools::TournamentSchedule::Parse(text.str(), &why)
                          : std::nullopt;
        if (!parsed) {
            std::cerr << "game_server: the tournament schedule " << schedule << " is refused: " << why << "\n";
            return 2;
        }
        options.tournaments = std::move(*parsed);
    }
    const velmora::tools::GameServerOptions builtIn;
    if (!isLoopback(host) && (options.serverKey == builtIn.serverKey || options.signingKey == builtIn.signingKey)) {
        // Anyone who reads this program could sign in to it or sign their own tokens.
        std::cerr << "game_server: refusing to listen on " << host
                  << " with the built-in keys; set gameserver.serverKey and gameserver.signingKey first\n";
        return 2;
    }
    velmora::tools::GameServer server(options);
    if (!server.ready()) return 1;
    std::cout << "game_server: http://" << host << ":" << port << ", data in " << database << std::endl;
    if (!server.serve(host, port)) {
        std::cerr << "game_server: cannot listen on " << host << ":" << port << "\n";
        return 1;
    }
    return 0;
}
