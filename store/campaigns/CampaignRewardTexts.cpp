/*
 * Composes the reward labels in one pass over the models, and this code does not refresh them
 * afterwards.
 */
#include "store/campaigns/CampaignRewardTexts.h"

#include "foundation/localization/LocalizationEditorClasses.h"

namespace ombrix::store::campaigns {

void CampaignSystemStaticCampaignRewardContentLocalization::start() {
    for (const auto& model : localizationModelsList) {
        auto* text = model.valueText.get();
        // A model without a text is skipped, and those after it still get theirs.
        if (!text) continue;
        text->text = std::to_string(model.value) +
                     localization::GetTranslationFromLocalizedTexts::GetLocalizedText(model.localizationKey);
    }
}

}  // namespace ombrix::store::campaigns
