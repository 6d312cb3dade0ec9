#pragma once
// Opens a web page in the player's browser. Only http and https addresses are opened, and only as
// one argument of "xdg-open" started without a shell, so an address can never become a command;
// anything else is refused and logged. The recording substitute notes each address it accepts.
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace platform {

class UrlOpener {
public:
    static constexpr size_t MaxUrlLength = 2048;

    virtual ~UrlOpener() = default;
    // False (logged) when the address is refused or could not be handed to the browser.
    virtual bool OpenURL(const std::string& url) = 0;
    // An http or https address of printable ASCII without spaces, within MaxUrlLength.
    static bool IsOpenable(std::string_view url);
};

class XdgUrlOpener final : public UrlOpener {
public:
    XdgUrlOpener() = default;
    ~XdgUrlOpener() override;
    XdgUrlOpener(const XdgUrlOpener&) = delete;
    XdgUrlOpener& operator=(const XdgUrlOpener&) = delete;
    bool OpenURL(const std::string& url) override;

private:
    void ReapFinished();
    std::vector<pid_t> started_;
};

class RecordingUrlOpener final : public UrlOpener {
public:
    bool OpenURL(const std::string& url) override;
    const std::vector<std::string>& opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

}  // namespace platform
