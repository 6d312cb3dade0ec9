#pragma once
// The content bundle downloaders of the whole run, put into the application container by the
// first scene that runs this installer: the level, room-list and room downloaders (each also as a
// bundle downloader), the collection over them (serial, and the boot's start-up contract without
// an id, so the start-up checker waits for it) and the room list. They are made when first asked
// for, in the application container, and live for the run.
//
// Once per run: a scene that runs the installer after the bindings were made binds nothing more.
// The mark of it is held by the application container, so a new run (a new container) binds
// again. A scene container without a parent logs an error and binds nothing, and the next scene
// tries again.
#include <functional>
#include <memory>

#include "platform/di/Installer.h"
#include "platform/net/HttpDownloader.h"

namespace platform {
class FrameTasks;
}

namespace ombrix::decoration {
class ConceptReferenceHolder;
}

namespace velmora::app {

class BundleSystemInstaller final : public platform::Installer {
public:
    static constexpr const char* NoParentLine = "Cannot find parent container. Abort initializing bundle downloaders.";
    static constexpr const char* RebindLine = "BundleSystemInstaller | ConceptReferenceHolder rebind.";
    static constexpr const char* LevelKeyPrefix = "Level_";

    // `conceptReferenceHolder` is the room list the installer binds (none: the container's is kept).
    BundleSystemInstaller(platform::FrameTasks& tasks,
                          std::shared_ptr<ombrix::decoration::ConceptReferenceHolder> conceptReferenceHolder)
        : tasks_(tasks), conceptReferenceHolder_(std::move(conceptReferenceHolder)) {}

    void InstallBindings(platform::DiContainer& container) override;

    // What the room-list downloader calls with its outcome: on success the log line, and the room
    // list bound again in `parent`; any other outcome leaves the binding as it was.
    static std::function<void(platform::DownloadStatus)> RebindOnSuccess(
        platform::DiContainer& parent, std::shared_ptr<ombrix::decoration::ConceptReferenceHolder> holder);

private:
    platform::FrameTasks& tasks_;
    std::shared_ptr<ombrix::decoration::ConceptReferenceHolder> conceptReferenceHolder_;
};

}  // namespace velmora::app
