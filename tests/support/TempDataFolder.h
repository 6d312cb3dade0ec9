#pragma once
// A fresh temporary folder that stands in for the player's data folder while it lives: it
// points VELMORA_DATA at itself, and puts the previous value back and removes itself with all
// it holds when it dies.
#include <filesystem>
#include <optional>
#include <stdlib.h>
#include <string>
#include <system_error>

namespace velmora_test {

class TempDataFolder {
public:
    TempDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velmora-data-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
        if (const char* previous = std::getenv("VELMORA_DATA")) previous_ = previous;
        ::setenv("VELMORA_DATA", path_.c_str(), 1);
    }
    ~TempDataFolder() {
        if (previous_) {
            ::setenv("VELMORA_DATA", previous_->c_str(), 1);
        } else {
            ::unsetenv("VELMORA_DATA");
        }
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::optional<std::string> previous_;
};

}  // namespace velmora_test
