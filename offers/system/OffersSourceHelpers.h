#pragma once
// The analytics source texts of the offer and banner popups: a kind's section ("traditional")
// joined by "_" to where the popup was opened from ("start"), and a banner's
// "<section>_banner_<banner section>". A key or name outside the tables has an empty section.
#include <string>
#include <string_view>

namespace ombrix::offers {

class OffersSourceHelpers {
public:
    static std::string GetOfferTypeSection(std::string_view offerType);
    static std::string GetOffersSource(std::string_view source, std::string_view offerType);
    // The banners of a level belong to the traditional section whatever the kind.
    static std::string GetOffersSource(std::string_view source, std::string_view offerType,
                                       std::string_view bannerSection);
    static std::string GetBannerTypeSection(std::string_view bannerType);
    static std::string GetBannersSource(std::string_view typeSection, std::string_view bannerType);
};

}  // namespace ombrix::offers
