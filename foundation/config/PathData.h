#pragma once
// The three names of one configuration record, set by the feature's installer that creates
// the record's initializer: the cache file it is kept in between runs, the shipped default it
// starts from, and its key in remote configuration.
#include <filesystem>
#include <string>

namespace ombrix::config {

class PathData final {
public:
    // The cache file's name, without extension.
    std::string PersistentFileName;
    // The shipped text resource that holds the default record as plain JSON.
    std::string ResourcesFilePath;
    std::string RemoteConfigKey;

    // The persistent data folder + "/" + PersistentFileName: the cache lies in the folder itself,
    // not beside the model files, and has no extension.
    std::filesystem::path PersistentFilePath() const;
};

}  // namespace ombrix::config
