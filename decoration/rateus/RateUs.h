#pragma once
// When the game may ask the player for a rating, by level: at each listed level, then every
// `openAfterEveryXLevels` levels after the last listed one; never once the player has rated. The
// record is remote-configurable ("rateus" cache, "RateUs" key and shipped resource), loaded once
// at start-up by RateUsInitializer.
#include <cstdint>
#include <vector>

#include "foundation/config/PathData.h"
#include "foundation/config/RemoteServiceDataInitializer.h"
#include "foundation/data/IHasVersion.h"
#include "platform/json/JsonFields.h"

namespace ombrix::data {
class CoreDataModel;
}

namespace ombrix::decoration {

class RateUs final : public data::IHasVersion {
public:
    static constexpr const char* FullName = "Ombrix.Decoration.RateUs.RateUs";

    RateUs() = default;
    RateUs(int32_t version, std::vector<int32_t> staticOpeningLevels, int32_t openAfterEveryXLevels)
        : _version(version),
          _staticOpeningLevels(std::move(staticOpeningLevels)),
          _openAfterEveryXLevels(openAfterEveryXLevels) {}

    int version() const override { return _version; }
    int32_t Version() const { return _version; }
    const std::vector<int32_t>& staticOpeningLevels() const { return _staticOpeningLevels; }
    int32_t openAfterEveryXLevels() const { return _openAfterEveryXLevels; }

    // An interval of 0 never offers past the list; a negative one counts as its size.
    bool CanShowRateUs(int32_t level, const data::CoreDataModel& coreDataModel) const;

    static const platform::JsonFields<RateUs>& jsonFields();

private:
    int32_t _version = 0;
    std::vector<int32_t> _staticOpeningLevels;
    int32_t _openAfterEveryXLevels = 0;
};

class RateUsInitializer final : public config::RemoteServiceDataInitializer<RateUs> {
public:
    RateUsInitializer(platform::FrameTasks& timers, config::PathData pathData,
                      std::shared_ptr<config::IRemoteConfig> remoteConfig)
        : RemoteServiceDataInitializer(timers, std::move(pathData), std::move(remoteConfig)) {}
};

}  // namespace ombrix::decoration
