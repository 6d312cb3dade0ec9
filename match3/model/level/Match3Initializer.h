#pragma once
// The engine's one-time set-up of the match-3 scene, run when the container makes it: a new
// prototype storage of level contents becomes the process's one and is loaded, and the repaint
// service is prepared. A later set-up replaces the storage again.
//
// The storage holds the instantiator of the container that made the set-up, so it must not
// outlive that container: when the container ends (Dispose) the storage in force before this
// set-up is put back, and nothing of a scene that has gone stays reachable from the next one.
#include <memory>

#include "platform/di/Installer.h"
#include "platform/di/Lifecycle.h"

namespace platform {
class Instantiator;
}

namespace ombrix::gameplay::match3 {

class LevelContentStorage;

class Match3Initializer final : public platform::IDisposable {
public:
    explicit Match3Initializer(std::shared_ptr<platform::Instantiator> instantiator);
    ~Match3Initializer() override;
    Match3Initializer(const Match3Initializer&) = delete;
    Match3Initializer& operator=(const Match3Initializer&) = delete;

    bool IsInitialized() const { return isInitialized_; }
    // Puts the storage in force before this set-up back, when this set-up's is still the one in
    // force (a later set-up's is left alone, and will put back what this one would have), and
    // lets go of the storage and the instantiator. The end of the set-up does the same.
    void Dispose() override;

private:
    void Initialize();
    std::shared_ptr<LevelContentStorage> MakeStorage() const;

    std::shared_ptr<platform::Instantiator> _instantiator;
    std::shared_ptr<LevelContentStorage> storage_;
    std::shared_ptr<LevelContentStorage> previous_;
    bool isInitialized_ = false;
};

// `Match3Initializer` as itself, one per container, made when the container is complete with
// the container's own instantiator; the container disposes it when it ends.
class Match3InitializerInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace ombrix::gameplay::match3
