#pragma once
// Whether an asset can be had: not at all, on the device, or after a download; and the
// availability of several assets together.
#include <stdexcept>
#include <string>

namespace ombrix::utilities::assets {

enum class AssetAvailability { NotAvailable = 0, LocallyAvailable = 1, RemotelyAvailable = 2 };

class AssetAvailabilityExtensions {
public:
    // Not available when either is not; else to be downloaded when either must be; else on the
    // device. A value outside the three is an argument error for "a1".
    static AssetAvailability GetCommon(AssetAvailability a1, AssetAvailability a2) {
        if (!known(a1) || !known(a2))
            throw std::out_of_range("a1: Unexpected asset availability: (" + std::to_string(static_cast<int>(a1)) +
                                    "," + std::to_string(static_cast<int>(a2)) + ")");
        if (a1 == AssetAvailability::NotAvailable || a2 == AssetAvailability::NotAvailable)
            return AssetAvailability::NotAvailable;
        if (a1 == AssetAvailability::RemotelyAvailable || a2 == AssetAvailability::RemotelyAvailable)
            return AssetAvailability::RemotelyAvailable;
        return AssetAvailability::LocallyAvailable;
    }
    static AssetAvailability GetCommon(AssetAvailability a1, AssetAvailability a2, AssetAvailability a3) {
        return GetCommon(GetCommon(a1, a2), a3);
    }
    static bool IsAvailableLocallyOrRemotely(AssetAvailability a) {
        return a == AssetAvailability::LocallyAvailable || a == AssetAvailability::RemotelyAvailable;
    }

private:
    static bool known(AssetAvailability a) {
        return a == AssetAvailability::NotAvailable || a == AssetAvailability::LocallyAvailable ||
               a == AssetAvailability::RemotelyAvailable;
    }
};

}  // namespace ombrix::utilities::assets
