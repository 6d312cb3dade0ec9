#pragma once
// SDL, its image loader and its font library started for as long as this object lives. The
// video part is optional: a game drawn off-screen needs no display at all, so only a window asks
// for it. One session at a time; a failure leaves ok() false and the reason in error().
#include <string>

namespace platform::sdl {

class SdlSession {
public:
    explicit SdlSession(bool video);
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

private:
    bool sdl_ = false;
    bool image_ = false;
    bool fonts_ = false;
    std::string error_;
};

}  // namespace platform::sdl
