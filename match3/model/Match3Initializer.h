#pragma once
// The engine's one-time set-up of the match-3 scene, run when the container makes it: the
// repaint service is prepared and the prototype storage of level contents is made ready.
#include <memory>

namespace platform {
class Instantiator;
}

namespace ombrix::gameplay::match3 {

class Match3Initializer {
public:
    explicit Match3Initializer(std::shared_ptr<platform::Instantiator> instantiator);

    bool IsInitialized() const { return isInitialized_; }

private:
    void Initialize();

    std::shared_ptr<platform::Instantiator> _instantiator;
    bool isInitialized_ = false;
};

}  // namespace ombrix::gameplay::match3
