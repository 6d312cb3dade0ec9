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

// Empties the data folder VELMORA_DATA points at, so the next game built reads no saved model: for
// a test or a benchmark that plays many games in one folder, each of which must start from a new
// player's models. The preferences, which live in the process, are left to the caller.
// The models' folder "PD" itself stays: the data layer makes it once per run.
inline void StartAsNewPlayer() {
    const char* folder = std::getenv("VELMORA_DATA");
    if (!folder) return;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        if (entry.path().filename() != "PD") {
            std::filesystem::remove_all(entry.path(), ignored);
            continue;
        }
        for (const auto& model : std::filesystem::directory_iterator(entry.path(), ignored))
            std::filesystem::remove_all(model.path(), ignored);
    }
}

// The data folder of a benchmark program: a temporary one for the whole run, made when the first
// game asks for it and removed at the program's end, so no benchmark reads or writes a player's
// own save.
inline void UseTemporaryDataFolder() { static const TempDataFolder folder; }

}  // namespace velmora_test
