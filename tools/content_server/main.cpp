// The content server for local play: serves the catalog and bundles built from an asset folder
// until it is killed, or until the process --parent-pid names ends. The game finds it through the
// setting "content.serverUrl" (or VELMORA_CONTENT_SERVERURL) set to the address it prints, and its
// remote configuration (a JSON object from key to value text, given with --config) through
// "content.remoteConfigUrl".
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include <sys/types.h>

#include "tools/content_server/ContentServer.h"
#include "tools/loopback/ParentWatch.h"

namespace {

int usage() {
    std::cerr << "usage: content_server --version <app version> [--assets <folder>]... [--platform Android|IOS]\n"
                 "                      [--port <port, 0 for a free one>] [--host <address>] [--test]\n"
                 "                      [--config <file of the remote configuration>] [--parent-pid <pid>]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string version;
    std::string platform = "Android";
    std::string host = "127.0.0.1";
    int port = 8765;
    bool test = false;
    std::vector<std::string> folders;
    std::string configFile;
    pid_t parent = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--version" && hasValue)
            version = argv[++i];
        else if (arg == "--assets" && hasValue)
            folders.push_back(argv[++i]);
        else if (arg == "--platform" && hasValue)
            platform = argv[++i];
        else if (arg == "--host" && hasValue)
            host = argv[++i];
        else if (arg == "--port" && hasValue) {
            const std::string text = argv[++i];
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
            if (error != std::errc() || end != text.data() + text.size()) return usage();
        } else if (arg == "--config" && hasValue)
            configFile = argv[++i];
        else if (arg == velmora::tools::ParentPidOption && hasValue) {
            if (!velmora::tools::ParseParentPid(argv[++i], parent)) return usage();
        } else if (arg == "--test")
            test = true;
        else
            return usage();
    }
    if (version.empty() || port < 0 || port > 65535) return usage();
    if (parent != 0 && !velmora::tools::EndWithParent(parent)) {
        std::cerr << "content_server: the process " << parent << " that started it has ended\n";
        return 1;
    }
    velmora::tools::ContentServer server(platform, version);
    for (const auto& folder : folders) {
        if (!server.addAssetFolder(folder)) {
            std::cerr << "content_server: cannot read the asset folder " << folder << "\n";
            return 1;
        }
    }
    if (!configFile.empty()) {
        std::ifstream in(configFile, std::ios::binary);
        if (!in) {
            std::cerr << "content_server: cannot read the configuration " << configFile << "\n";
            return 1;
        }
        std::ostringstream text;
        text << in.rdbuf();
        server.setConfigText(text.str());
    }
    server.setTestVariant(test);
    // Printed once bound, so that with --port 0 the line names the port chosen.
    const auto announce = [&](int bound) {
        std::cout << "content_server: " << server.catalog().keys().size() << " assets at http://" << host << ":"
                  << bound << server.folder(false) << (test ? " (and _Test)" : "") << ", configuration at http://"
                  << host << ":" << bound << velmora::tools::ContentServer::ConfigPath << std::endl;
    };
    if (!server.serve(host, port, announce)) {
        std::cerr << "content_server: cannot listen on " << host << ":" << port << "\n";
        return 1;
    }
    return 0;
}
