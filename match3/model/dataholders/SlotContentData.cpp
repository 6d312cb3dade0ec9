#include "match3/model/dataholders/SlotContentData.h"

#include "platform/json/JsonEngineTypes.h"

namespace ombrix::gameplay::match3::dataholders {

const platform::JsonFields<SlotContentData>& SlotContentData::jsonFields() {
    static const auto table = platform::JsonFields<SlotContentData>()
                                  .inherit(LevelContentData::jsonFields())
                                  .field("ShortName", &SlotContentData::ShortName)
                                  .field("MiniIcon", &SlotContentData::MiniIcon)
                                  .field("FlyingEffectPrefabName", &SlotContentData::FlyingEffectPrefabName)
                                  .field("DefaultRating", &SlotContentData::DefaultRating)
                                  .field("MissionMultiplier", &SlotContentData::MissionMultiplier)
                                  .field("Color", &SlotContentData::Color)
                                  .field("OnClickHapticData", &SlotContentData::OnClickHapticData)
                                  .field("ItemBreakHapticData", &SlotContentData::ItemBreakHapticData)
                                  .field("ItemDestroyHapticData", &SlotContentData::ItemDestroyHapticData);
    return table;
}

}  // namespace ombrix::gameplay::match3::dataholders
