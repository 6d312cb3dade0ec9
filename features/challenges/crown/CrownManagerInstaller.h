#pragma once
// Binds the crown for the whole run, so that the map and every game scene share one stage: the
// record's loader (started when the container starts, nobody awaiting it), the one CrownManager
// with the shipped gift list, under its own type and as the port the board, the level flow and
// level entry ask, and the saved model through its provider, made at the start.
#include <memory>

#include "platform/content/ContentStore.h"
#include "platform/di/Installer.h"

namespace ombrix::features::challenges {

class CrownManagerInstaller final : public platform::Installer {
public:
    // The designer asset of the gift list: the power-up names, in stage order.
    static constexpr const char* GiftsAsset = "CrownGifts";

    explicit CrownManagerInstaller(std::shared_ptr<const platform::ContentStore> assets) : assets_(std::move(assets)) {}
    void InstallBindings(platform::DiContainer& container) override;

private:
    std::shared_ptr<const platform::ContentStore> assets_;
};

}  // namespace ombrix::features::challenges
