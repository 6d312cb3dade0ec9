#pragma once
// Whether the content bundle system is ready, as the level-record service asks it at start.
// The level-entry feature implements it.
namespace ombrix::gameplay::loop {

class BundleDownloaderCollection {
public:
    virtual ~BundleDownloaderCollection() = default;
    virtual bool IsInitialized() const = 0;
};

}  // namespace ombrix::gameplay::loop
