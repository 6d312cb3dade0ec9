#pragma once
// The map's room photos, sharing, rating offer and meta rewards (see RoomPhotoRows.cpp).
#include "map/scene/MapRows.h"

namespace ombrix::decoration {

struct RoomPhotoRowNames {
    static constexpr const char* CameraToTexture = "CameraToTexture";
    static constexpr const char* NativeShare = "NativeShare";
    static constexpr const char* RateUsTrigger = "ConceptFinishedOpenRateUsPopup";
    static constexpr const char* GiveMetaReward = "GiveMetaReward";
    static constexpr const char* MetaRewardChestClaim = "MetaRewardChestClaim";
    // Seconds between a finished room and the rating offer.
    static constexpr float RateUsDelay = 1.5f;
};

void RoomPhotoRows(map::MapRows& rows);

}  // namespace ombrix::decoration
