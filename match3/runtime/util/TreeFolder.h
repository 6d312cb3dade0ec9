#pragma once
// A folder path record: a parent path and a name, read and written as one "a/b/c" path.
#include <cstddef>
#include <string>

namespace ombrix::gameplay::match3 {

class TreeFolder {
public:
    std::string path;
    std::string name;

    std::string fullPath() const { return path.empty() ? name : path + "/" + name; }
    void setFullPath(const std::string& value);
    size_t GetHashCode() const;
};

}  // namespace ombrix::gameplay::match3
