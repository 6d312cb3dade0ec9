/*
 * Testers reach the offers through SetCurrentOffer, which checks its collaborators and the typed
 * tier, then updates the tier model, the offer holder and the offer controller in that order. The
 * banner buttons all go through SetBanner, which needs the banner controller alone. Construct has
 * to hand over the shared objects first; until then both paths log an error and change nothing.
 */
#include "offers/composition/OffersTestPanelFunctions.h"

#include <charconv>
#include <utility>

#include "offers/banners/BannersSystemController.h"
#include "offers/system/ActiveOfferHolder.h"
#include "offers/system/OfferSystemController.h"
#include "offers/system/TierDataModel.h"
#include "offers/system/TierManager.h"
#include "platform/base/Log.h"
#include "platform/canvas/InputField.h"

namespace ombrix::offers {

namespace {

constexpr const char* LogName = "OffersTestPanelFunctions | ";

}  // namespace

// Null pointers are accepted here and tested where they are used, so the banner switches work even
// without the offer system.
void OffersTestPanelFunctions::Construct(std::shared_ptr<TierDataModel> tierDataModel,
                                         std::shared_ptr<ActiveOfferHolder> activeOfferHolder,
                                         std::shared_ptr<OfferSystemController> offerSystemController,
                                         std::shared_ptr<BannersSystemController> bannersSystemController) {
    _tierDataModel = std::move(tierDataModel);
    _activeOfferHolder = std::move(activeOfferHolder);
    _offerSystemController = std::move(offerSystemController);
    _bannersSystemController = std::move(bannersSystemController);
}

// from_chars takes neither leading spaces nor a plus sign, and reports a number too large for int
// as an error. "3" gives 3; "3x" stops at the x, short of the end, and gives none; "-1" parses but
// fails the range test.
std::optional<int> OffersTestPanelFunctions::ParseTier(const std::string& text) {
    int tier = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, tier);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    if (tier < TierManager::MinTierLevel || tier > TierManager::MaxTierLevel) return std::nullopt;
    return tier;
}

bool OffersTestPanelFunctions::SetCurrentOffer(const std::string& controllerName) {
    if (!_tierDataModel || !_activeOfferHolder || !_offerSystemController) {
        platform::Log::error(std::string(LogName) + "The offer system is not there: nothing changed.");
        return false;
    }
    // A missing input field counts as empty text, which ParseTier refuses, so it takes the same
    // logged exit as a bad number.
    const std::string typed = offersTierInputField ? offersTierInputField->text() : std::string();
    const auto tier = ParseTier(typed);
    if (!tier) {
        platform::Log::error(std::string(LogName) + "The tier \"" + typed + "\" is not a whole number from " +
                             std::to_string(TierManager::MinTierLevel) + " to " +
                             std::to_string(TierManager::MaxTierLevel) + ": nothing changed.");
        return false;
    }
    _tierDataModel->SetTierLevel(*tier);
    if (!_activeOfferHolder->SetOfferViaTestPopup(controllerName)) return false;
    // This call carries no offer name, so it has to come after the holder has accepted the new
    // one.
    _offerSystemController->OnOfferTestPopupButtonClicked();
    platform::Log::info(std::string(LogName) + controllerName + " is the offer at tier " + std::to_string(*tier) + ".");
    return true;
}

// Type and price go over together as one BannerTypeModel, so a switch always replaces both.
void OffersTestPanelFunctions::SetBanner(BannersType type, BannersPriceType price) {
    if (!_bannersSystemController) {
        platform::Log::error(std::string(LogName) + "The banners are not there: nothing changed.");
        return;
    }
    _bannersSystemController->ChangeCurrentTypeForTestUser(BannerTypeModel(type, price));
}

void OffersTestPanelFunctions::SetNormalLowBanner() { SetBanner(BannersType::Normal, BannersPriceType::LowPrice); }
void OffersTestPanelFunctions::SetNormalBigBanner() { SetBanner(BannersType::Normal, BannersPriceType::HighPrice); }
void OffersTestPanelFunctions::SetHardLevelLowBanner() {
    SetBanner(BannersType::HardLevel, BannersPriceType::LowPrice);
}
void OffersTestPanelFunctions::SetHardLevelBigBanner() {
    SetBanner(BannersType::HardLevel, BannersPriceType::HighPrice);
}
void OffersTestPanelFunctions::SetVeryHardLevelLowBanner() {
    SetBanner(BannersType::VeryHardLevel, BannersPriceType::LowPrice);
}
void OffersTestPanelFunctions::SetVeryHardLevelBigBanner() {
    SetBanner(BannersType::VeryHardLevel, BannersPriceType::HighPrice);
}

}  // namespace ombrix::offers
