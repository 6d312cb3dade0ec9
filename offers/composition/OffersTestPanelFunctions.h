#pragma once
// The testers' offer switches: make any offer kind the active offer at a typed tier, or force
// the banner type and price every later banner shows.
//
// SetCurrentOffer reads the tier field first: a text that is not a whole number from 1 to 4 stops
// it before anything changes (one log line), since no kind's record sells another tier. Then the
// tier is set, and the named kind becomes the offer from a day ago to five days on, restarted if
// it was already active, and the map rebuilds its offer button. A name that is no kind's leaves
// the offer and the button as they were (logged); the tier stays set.
#include <memory>
#include <optional>
#include <string>

#include "platform/scene/Ref.h"

namespace platform {
class InputField;
}  // namespace platform

namespace ombrix::offers {

class ActiveOfferHolder;
class BannersSystemController;
class OfferSystemController;
class TierDataModel;
enum class BannersType : int;
enum class BannersPriceType : int;

class OffersTestPanelFunctions {
public:
    void Construct(std::shared_ptr<TierDataModel> tierDataModel, std::shared_ptr<ActiveOfferHolder> activeOfferHolder,
                   std::shared_ptr<OfferSystemController> offerSystemController,
                   std::shared_ptr<BannersSystemController> bannersSystemController);

    // True when the named kind became the offer.
    bool SetCurrentOffer(const std::string& controllerName);
    void SetNormalLowBanner();
    void SetNormalBigBanner();
    void SetHardLevelLowBanner();
    void SetHardLevelBigBanner();
    void SetVeryHardLevelLowBanner();
    void SetVeryHardLevelBigBanner();

    // The tier as typed: a whole number from 1 to 4, else none.
    static std::optional<int> ParseTier(const std::string& text);

    platform::Ref<platform::InputField> offersTierInputField;

private:
    void SetBanner(BannersType type, BannersPriceType price);

    std::shared_ptr<TierDataModel> _tierDataModel;
    std::shared_ptr<ActiveOfferHolder> _activeOfferHolder;
    std::shared_ptr<OfferSystemController> _offerSystemController;
    std::shared_ptr<BannersSystemController> _bannersSystemController;
};

}  // namespace ombrix::offers
