#include "platform/services/UrlOpener.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <string>

#include <sys/wait.h>

#include "platform/base/Log.h"

extern char** environ;

namespace platform {

namespace {
bool OpenerRefuses(const std::string& url) {
    if (UrlOpener::IsOpenable(url)) return false;
    Log::warning("UrlOpener | refused the address \"" + url.substr(0, 80) + "\"");
    return true;
}
}  // namespace

bool UrlOpener::IsOpenable(std::string_view url) {
    if (url.empty() || url.size() > MaxUrlLength) return false;
    const bool http = url.starts_with("http://") || url.starts_with("https://");
    if (!http) return false;
    const size_t scheme = url.find("://") + 3;
    if (scheme >= url.size()) return false;
    return std::all_of(url.begin(), url.end(), [](char c) { return c > 0x20 && c < 0x7f; });
}

bool XdgUrlOpener::OpenURL(const std::string& url) {
    if (OpenerRefuses(url)) return false;
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int failed = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (failed != 0) {
        Log::warning(std::string("UrlOpener | could not start xdg-open: ") + std::strerror(failed));
        return false;
    }
    started_.push_back(child);
    ReapFinished();
    return true;
}

XdgUrlOpener::~XdgUrlOpener() { ReapFinished(); }

// The opener hands the page to the browser and ends, maybe much later: the frame never waits for
// it, finished ones are collected at the next call so none stays behind as a zombie for long.
void XdgUrlOpener::ReapFinished() {
    std::erase_if(started_, [](pid_t child) {
        int status = 0;
        const pid_t done = waitpid(child, &status, WNOHANG);
        return done == child || (done < 0 && errno != EINTR);
    });
}

bool RecordingUrlOpener::OpenURL(const std::string& url) {
    if (OpenerRefuses(url)) return false;
    opened_.push_back(url);
    return true;
}

}  // namespace platform
