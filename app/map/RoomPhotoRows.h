#pragma once
// The map's room photos, sharing, rating offer and meta rewards (see RoomPhotoRows.cpp).
#include "app/map/MapRows.h"

namespace velmora::app {

struct RoomPhotoRowNames {
    static constexpr const char* CameraToTexture = "CameraToTexture";
    static constexpr const char* NativeShare = "NativeShare";
    static constexpr const char* RateUsTrigger = "ConceptFinishedOpenRateUsPopup";
    static constexpr const char* GiveMetaReward = "GiveMetaReward";
    static constexpr const char* MetaRewardChestClaim = "MetaRewardChestClaim";
    // Seconds between a finished room and the rating offer.
    static constexpr float RateUsDelay = 1.5f;
};

void RoomPhotoRows(MapRows& rows);

}  // namespace velmora::app
