#pragma once
// The welcome pack's fixed values: its popup, texts, the discount its badge shows, and the level
// window (both ends included) in which a player who never bought is offered it.
namespace ombrix::offers {

struct WelcomePackHelper {
    static constexpr const char* PopupName = "Popup_WelcomePack";
    static constexpr const char* HeaderLocalizationKey = "Popup_WelcomePack_Header";
    static constexpr const char* SloganLocalizationKey = "Popup_WelcomePack_Slogan";
    static constexpr int DiscountPercentage = 90;
    static constexpr const char* DiscountPercentageLocalizationKey = "%{0} Off";
    static constexpr int StartLevel = 7;
    static constexpr int FinishLevel = 99;
    // The store product the pack is sold as.
    static constexpr const char* ProductID = "com.velmora.one_time_welcome_pack";
};

}  // namespace ombrix::offers
