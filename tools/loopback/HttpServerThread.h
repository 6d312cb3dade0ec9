#pragma once
// Starting a loopback HTTP server: bound first, with room for a burst of connections waiting to
// be accepted, then its accept loop on the calling thread (a program) or on a thread of its own
// (tests), the port handed out only once it accepts (a stop before the loop began would be lost).
#include <functional>
#include <string>
#include <thread>

namespace httplib {
class Server;
}  // namespace httplib

namespace velmora::tools {

// Binds the host and port (0: a free one). Answers the port, or 0 when it cannot bind.
int BindHttpServer(httplib::Server& server, const std::string& host, int port);

// Binds as above and runs the accept loop on `thread`. Answers the port, or 0 when it cannot
// bind or the loop has not started within 5 s.
int StartHttpServerThread(httplib::Server& server, std::thread& thread, const std::string& host, int port);

// Binds as above, tells `bound` the port, and runs the accept loop until the server stops; false
// when it cannot bind.
bool ServeHttp(httplib::Server& server, const std::string& host, int port, const std::function<void(int)>& bound = {});

}  // namespace velmora::tools
