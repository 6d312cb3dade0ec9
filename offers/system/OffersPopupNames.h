#pragma once
// The names of the offer popups, by which the map's step and the views open them.
namespace ombrix::offers {

struct OffersPopupNames {
    static constexpr const char* OffersGrowingPopupName = "Popup_LiveOpsOffers_GrowingOffer";
    static constexpr const char* OffersPurchaseCompletePopupName = "Popup_Offer_PurchaseComplete_Multiple";
    static constexpr const char* OffersChooseOnePopupName = "Popup_LiveOpsOffers_ChooseOne";
    static constexpr const char* OffersTraditionalPopupName = "Popup_LiveOpsOffers_Traditional";
    static constexpr const char* OffersEnchantedPathPopupName = "Popup_LiveOpsOffers_EnchantedPath";
    static constexpr const char* OffersPickOnePopupName = "Popup_LiveOpsOffers_PickOneBuyAll";
    static constexpr const char* OffersBuyOneGetTwoPopupName = "Popup_LiveOpsOffers_BuyOneGetTwo";
};

}  // namespace ombrix::offers
