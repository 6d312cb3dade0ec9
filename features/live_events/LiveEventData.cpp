/*
 * Looks up asset keys in a live event's payload, maps its two stored fields to JSON and logs
 * settings that cannot be read.
 */
#include "features/live_events/LiveEventData.h"

namespace ombrix::features::liveevents {

void ILiveEventConfigData::WarnUnreadable(const std::string& typeName, const std::string& reason) {
    platform::Log::warning("LiveEventData | The live event's settings are not readable as " + typeName + " (" + reason +
                           "); the default is used.");
}

std::optional<std::string> LiveEventData::GetAddressFor(const std::string& key) const {
    // The found text is copied out, so the caller's value does not depend on the table.
    if (const auto* address = _keyToAddress.tryGet(key)) return *address;
    return std::nullopt;
}

std::vector<std::string> LiveEventData::AllAddresses() const { return _keyToAddress.values(); }

const platform::JsonFields<LiveEventData>& LiveEventData::jsonFields() {
    // Built once, on the first call. The quoted names must match those in the stored record, so
    // renaming a member must leave them unchanged.
    static const auto table = platform::JsonFields<LiveEventData>()
                                  .field("_keyToAddress", &LiveEventData::_keyToAddress)
                                  .field("_dataJson", &LiveEventData::_dataJson);
    return table;
}

}  // namespace ombrix::features::liveevents
