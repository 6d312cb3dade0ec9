#pragma once
// The remote-configurable records of the play-on: how many moves a play-on grants (PlayOnConfig,
// cached as "poc") and the coin price of the first to fifth play-on (PlayOnPrice, cached as
// "pop"). Both are stored with their field names as JSON keys and come from the shipped default
// until remote configuration replaces them.
#include <cstdint>
#include <memory>

#include "foundation/config/PathData.h"
#include "foundation/config/RemoteServiceDataInitializer.h"
#include "foundation/data/IHasVersion.h"
#include "platform/json/JsonFields.h"

namespace ombrix::gameplay::integration {

struct PlayOnConfig final : data::IHasVersion {
    static constexpr const char* FullName = "Ombrix.Gameplay.PlayOn.PlayOnConfig";

    int32_t _version = 0;
    // The fail count from which a play-on gives extra moves.
    int32_t ExtraMoveStartFailCount = 0;
    // Extra moves per step of distance.
    int32_t ExtraMoveMultiplier = 0;
    // The highest fail count looked up in the booster table.
    int32_t MaxFailPlayOnSequenceCount = 0;
    // The moves of a play-on, and the point the extra-move distance is measured from.
    int32_t MoveAmountWithCoin = 0;
    // The cap of the extra moves; 0 or more.
    int32_t MaxExtraMoveCount = 0;

    int version() const override { return _version; }
    int32_t Version() const { return _version; }

    static const platform::JsonFields<PlayOnConfig>& jsonFields();
};

struct PlayOnPrice final : data::IHasVersion {
    static constexpr const char* FullName = "Ombrix.Gameplay.PlayOn.PlayOnPrice";

    PlayOnPrice() = default;
    PlayOnPrice(const PlayOnPrice& data) = default;

    // Stored under the key "version"; the member cannot share the name of version().
    int32_t versionValue = 0;
    int32_t _playOn1Price = 0;
    int32_t _playOn2Price = 0;
    int32_t _playOn3Price = 0;
    int32_t _playOn4Price = 0;
    int32_t _playOn5Price = 0;

    int version() const override { return versionValue; }
    int32_t Version() const { return versionValue; }
    int32_t PlayOn1Price() const { return _playOn1Price; }
    int32_t PlayOn2Price() const { return _playOn2Price; }
    int32_t PlayOn3Price() const { return _playOn3Price; }
    int32_t PlayOn4Price() const { return _playOn4Price; }
    int32_t PlayOn5Price() const { return _playOn5Price; }

    static const platform::JsonFields<PlayOnPrice>& jsonFields();
};

class PlayOnInitializer final : public config::RemoteServiceDataInitializer<PlayOnPrice> {
public:
    static config::PathData DefaultPath() { return {"pop", "PlayOnPrice", "PlayOnPrice"}; }
    PlayOnInitializer(platform::FrameTasks& timers, config::PathData pathData,
                      std::shared_ptr<config::IRemoteConfig> remoteConfig)
        : RemoteServiceDataInitializer(timers, std::move(pathData), std::move(remoteConfig)) {}

protected:
    // A negative price would pay coins out at the continue button: such a record is refused
    // (logged by the base) and the record in use stays.
    bool ValidateRemoteData(const PlayOnPrice& dataFromRemote) override;
};

class PlayOnConfigInitializer final : public config::RemoteServiceDataInitializer<PlayOnConfig> {
public:
    static config::PathData DefaultPath() { return {"poc", "PlayOnConfig", "PlayOnConfig"}; }
    PlayOnConfigInitializer(platform::FrameTasks& timers, config::PathData pathData,
                            std::shared_ptr<config::IRemoteConfig> remoteConfig)
        : RemoteServiceDataInitializer(timers, std::move(pathData), std::move(remoteConfig)) {}
};

}  // namespace ombrix::gameplay::integration
