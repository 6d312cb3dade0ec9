#pragma once
// Starting a loopback HTTP server for tests: bound first, then its accept loop on a thread of its
// own, the port handed out only once it accepts (a stop before the loop began would be lost).
#include <string>
#include <thread>

namespace httplib {
class Server;
}  // namespace httplib

namespace velmora::tools {

// Binds the host and port (0: a free one) and runs the accept loop on `thread`. Answers the port,
// or 0 when it cannot bind or the loop has not started within 5 s.
int StartHttpServerThread(httplib::Server& server, std::thread& thread, const std::string& host, int port);

}  // namespace velmora::tools
