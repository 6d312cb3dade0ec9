#pragma once
// The error a room download that the player dismissed, or that failed, is logged as: its message
// and, when the download gave a reason, that reason as the inner error. The text it logs reads as
// the engine writes an exception with its inner one.
#include <stdexcept>
#include <string>

namespace ombrix::decoration {

class DownloadDismissedException final : public std::runtime_error {
public:
    static constexpr const char* TypeName = "DownloadDismissedException";

    explicit DownloadDismissedException(const std::string& message) : std::runtime_error(message) {}
    DownloadDismissedException(const std::string& message, std::string innerException)
        : std::runtime_error(message), inner_(std::move(innerException)) {}

    const std::string& InnerException() const { return inner_; }
    // "DownloadDismissedException: <message>", then " ---> <inner>" when there is one.
    std::string ToString() const {
        std::string text = std::string(TypeName) + ": " + what();
        if (!inner_.empty()) text += " ---> " + inner_;
        return text;
    }

private:
    std::string inner_;
};

}  // namespace ombrix::decoration
