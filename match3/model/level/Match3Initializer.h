#pragma once
// The engine's one-time set-up of the match-3 scene, run when the container makes it: a new
// prototype storage of level contents becomes the process's one and is loaded, and the repaint
// service is prepared. A later set-up replaces the storage again.
#include <memory>

namespace platform {
class Instantiator;
}

namespace ombrix::gameplay::match3 {

class LevelContentStorage;

class Match3Initializer {
public:
    explicit Match3Initializer(std::shared_ptr<platform::Instantiator> instantiator);

    bool IsInitialized() const { return isInitialized_; }

private:
    void Initialize();
    std::shared_ptr<LevelContentStorage> MakeStorage() const;

    std::shared_ptr<platform::Instantiator> _instantiator;
    bool isInitialized_ = false;
};

}  // namespace ombrix::gameplay::match3
