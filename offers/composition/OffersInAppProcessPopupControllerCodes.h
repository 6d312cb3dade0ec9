#pragma once
// The names of the offers' and banners' purchase-complete popups, in one holder. Nothing reads
// it: the purchase-complete popup controller keeps the same names as its own (all but the life
// banner's map popup, which only this holder names).
#include <string>

namespace ombrix::offers {

class OffersInAppProcessPopupControllerCodes {
public:
    OffersInAppProcessPopupControllerCodes()
        : _multipleOffersMapCompletePopup("Popup_Offer_PurchaseComplete_Multiple"),
          _multipleOffersGameCompletePopup("Popup_PurchaseCompleteMultiple_Simple"),
          _multiplePlayOnBannersGameCompletePopup("Popup_Offer_Banner_PurchaseComplete_Simple_Multiple"),
          _multiplePlayOnBannersMapCompletePopup("Popup_Offer_Banner_PurchaseComplete_Inout_Multiple"),
          _multipleBannerLifeMapCompletePopup("Popup_Offer_Life_Banner_PurchaseComplete_Inout_Multiple"),
          _multipleBannerLifeGameCompletePopup("Popup_Offer_Life_Banner_PurchaseComplete_Simple_Multiple") {}

    std::string _multipleOffersMapCompletePopup;
    std::string _multipleOffersGameCompletePopup;
    std::string _multiplePlayOnBannersGameCompletePopup;
    std::string _multiplePlayOnBannersMapCompletePopup;
    std::string _multipleBannerLifeMapCompletePopup;
    std::string _multipleBannerLifeGameCompletePopup;
};

}  // namespace ombrix::offers
