#pragma once
// Settings common to everything that occupies a slot. A sprite travels as its sprite name.
#include "match3/model/dataholders/ContentSubRecords.h"
#include "match3/model/dataholders/LevelContentData.h"
#include "platform/base/Color.h"

namespace ombrix::gameplay::match3::dataholders {

class SlotContentData : public AbstractRecord<SlotContentData, LevelContentData>,
                        public IHasOnClickHapticData,
                        public IHasItemBreakHapticData,
                        public IHasItemDestroyHapticData {
public:
    static constexpr std::string_view Names = "SlotContent";

    std::string ShortName;
    std::string MiniIcon;
    std::string FlyingEffectPrefabName;
    int32_t DefaultRating = 0;
    float MissionMultiplier = 0.0f;
    platform::Color Color = platform::Color::white();
    std::shared_ptr<dataholders::OnClickHapticData> OnClickHapticData;
    std::shared_ptr<dataholders::ItemBreakHapticData> ItemBreakHapticData;
    std::shared_ptr<dataholders::ItemDestroyHapticData> ItemDestroyHapticData;

    std::shared_ptr<const dataholders::OnClickHapticData> GetOnClickHapticData() const override {
        return OnClickHapticData;
    }
    std::shared_ptr<const dataholders::ItemBreakHapticData> GetItemBreakHapticData() const override {
        return ItemBreakHapticData;
    }
    std::shared_ptr<const dataholders::ItemDestroyHapticData> GetItemDestroyHapticData() const override {
        return ItemDestroyHapticData;
    }

    static const platform::JsonFields<SlotContentData>& jsonFields();
};

}  // namespace ombrix::gameplay::match3::dataholders
