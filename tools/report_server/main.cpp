// The user-report server for local play: takes the game's support reports until it is killed and
// prints each one's record. The game finds it through the settings "support.reportEndpoint" and
// "support.pingEndpoint" (or VELMORA_SUPPORT_REPORTENDPOINT and VELMORA_SUPPORT_PINGENDPOINT) set
// to the addresses it prints.
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "tools/report_server/ReportServer.h"

int main(int argc, char** argv) {
    int port = 8770;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--port") port = std::atoi(argv[++i]);
    velmora::tools::ReportServer server;
    if (server.start("127.0.0.1", port) == 0) {
        std::cerr << "report_server: cannot listen on port " << port << "\n";
        return 1;
    }
    std::cout << "reports: " << server.url(velmora::tools::ReportServer::ReportPath) << "\n"
              << "ping:    " << server.url(velmora::tools::ReportServer::PingPath) << std::endl;
    size_t shown = 0;
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const auto reports = server.reports();
        for (; shown < reports.size(); ++shown)
            std::cout << "report " << shown + 1 << ": " << reports[shown].recordJson << " ("
                      << reports[shown].attachments.size() << " attachments)" << std::endl;
    }
}
