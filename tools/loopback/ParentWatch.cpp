#include "tools/loopback/ParentWatch.h"

#include <charconv>
#include <csignal>
#include <unistd.h>

#include <sys/prctl.h>

namespace velmora::tools {

bool ParseParentPid(std::string_view text, pid_t& parent) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 1 || value > 0x3fffffff) return false;
    parent = static_cast<pid_t>(value);
    return true;
}

bool EndWithParent(pid_t parent) {
    if (::prctl(PR_SET_PDEATHSIG, SIGTERM) != 0) return false;
    // The parent may have gone between the fork and the request: the death signal then never
    // comes, and the process was handed to another parent already.
    return ::getppid() == parent;
}

}  // namespace velmora::tools
