#pragma once
// The build's commit identifier, read once from the shipped text "commit-hash"; a missing text
// is logged and leaves it empty.
#include <string>

namespace ombrix::utilities::common {

class CommitHashLoader {
public:
    CommitHashLoader();
    const std::string& commitHash() const { return commitHash_; }

private:
    std::string commitHash_;
};

}  // namespace ombrix::utilities::common
