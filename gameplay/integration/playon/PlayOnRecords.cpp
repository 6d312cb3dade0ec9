/*
 * Maps the two play-on records to their JSON keys and holds the check that a remote price record
 * must pass. The keys are the stored format, so a changed key would no longer match records
 * written under the former one.
 */
#include "gameplay/integration/playon/PlayOnRecords.h"

namespace ombrix::gameplay::integration {

const platform::JsonFields<PlayOnConfig>& PlayOnConfig::jsonFields() {
    static const auto table = platform::JsonFields<PlayOnConfig>()
                                  .field("_version", &PlayOnConfig::_version)
                                  .field("ExtraMoveStartFailCount", &PlayOnConfig::ExtraMoveStartFailCount)
                                  .field("ExtraMoveMultiplier", &PlayOnConfig::ExtraMoveMultiplier)
                                  .field("MaxFailPlayOnSequenceCount", &PlayOnConfig::MaxFailPlayOnSequenceCount)
                                  .field("MoveAmountWithCoin", &PlayOnConfig::MoveAmountWithCoin)
                                  .field("MaxExtraMoveCount", &PlayOnConfig::MaxExtraMoveCount);
    return table;
}

const platform::JsonFields<PlayOnPrice>& PlayOnPrice::jsonFields() {
    // The version's key has no leading underscore here, unlike the one in PlayOnConfig.
    static const auto table = platform::JsonFields<PlayOnPrice>()
                                  .field("version", &PlayOnPrice::versionValue)
                                  .field("_playOn1Price", &PlayOnPrice::_playOn1Price)
                                  .field("_playOn2Price", &PlayOnPrice::_playOn2Price)
                                  .field("_playOn3Price", &PlayOnPrice::_playOn3Price)
                                  .field("_playOn4Price", &PlayOnPrice::_playOn4Price)
                                  .field("_playOn5Price", &PlayOnPrice::_playOn5Price);
    return table;
}

// Stops at the first price below zero, so one bad price refuses the whole record: 100, 200, -1,
// 300, 400 fails at the third. Zero passes, as does a later play-on priced below an earlier one;
// the version is not looked at.
bool PlayOnInitializer::ValidateRemoteData(const PlayOnPrice& dataFromRemote) {
    for (const int32_t price :
         {dataFromRemote.PlayOn1Price(), dataFromRemote.PlayOn2Price(), dataFromRemote.PlayOn3Price(),
          dataFromRemote.PlayOn4Price(), dataFromRemote.PlayOn5Price()})
        if (price < 0) return false;
    return true;
}

}  // namespace ombrix::gameplay::integration
