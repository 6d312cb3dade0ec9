#pragma once
// A campaign screen's fixed reward texts: at its first frame each model's text shows its number
// followed directly by the localized word of its key (30 and "m" read "30m" in English).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas/UIText.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ombrix::store::campaigns {

struct CampaignRewardContentLocalizationModel {
    int32_t value = 0;
    platform::Ref<platform::UIText> valueText;
    std::string localizationKey;
};

class CampaignSystemStaticCampaignRewardContentLocalization final
    : public platform::Cloneable<CampaignSystemStaticCampaignRewardContentLocalization> {
public:
    void onCloned(const platform::CloneMap& map) override {
        for (auto& model : localizationModelsList) model.valueText = map.map(model.valueText);
    }

    std::vector<CampaignRewardContentLocalizationModel> localizationModelsList;

protected:
    void start() override;
};

}  // namespace ombrix::store::campaigns
