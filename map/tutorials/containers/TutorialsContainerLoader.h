#pragma once
// Loads one tutorials container asset ("GameTutorialsContainer" or "MetaTutorialsContainer") from
// the content store, once: while it is loaded, LoadContainer gives it again. The asset names its
// class in "$type" and holds the keys of its tutorial assets:
//   {"$type": "GameTutorialsContainer", "tutorials": {"keyData": [levels], "valueData": [{"Tutorials": [keys]}]}}
//   {"$type": "MetaTutorialsContainer", "tutorials": {"keyData": [names], "valueData": [keys]}}
// A container that does not load is none, with the error "Failed to load <key>. <why>"; a
// tutorial of it that does not load is held as none, with the same line under the tutorial's key.
#include <memory>
#include <string>

#include "map/tutorials/TutorialAssets.h"
#include "map/tutorials/containers/TutorialsContainers.h"
#include "platform/content/ContentStore.h"
#include "platform/task/Task.h"

namespace ombrix::map::tutorials {

class TutorialsContainerLoader {
public:
    TutorialsContainerLoader(std::string key, std::shared_ptr<TutorialAssets> assets);
    ~TutorialsContainerLoader() { Dispose(); }
    TutorialsContainerLoader(const TutorialsContainerLoader&) = delete;
    TutorialsContainerLoader& operator=(const TutorialsContainerLoader&) = delete;

    std::shared_ptr<TutorialsContainerBase> LoadContainer();
    // The same, as a task: the store reads at once, so the task has ended when it is returned.
    platform::Task<std::shared_ptr<TutorialsContainerBase>> LoadContainerAsync();
    void Dispose() {
        if (_loadContainerHandle.isValid()) _loadContainerHandle.release();
    }

    const std::string& key() const { return _key; }

private:
    std::shared_ptr<TutorialsContainerBase> Read(std::string& error);

    std::string _key;
    std::shared_ptr<TutorialAssets> assets_;
    platform::AssetHandle<TutorialsContainerBase> _loadContainerHandle;
    std::shared_ptr<TutorialsContainerBase> _loadedContainer;
};

}  // namespace ombrix::map::tutorials
