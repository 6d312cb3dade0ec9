/*
 * Builds source texts by looking up a section in one of two constant tables and joining it with
 * underscores.
 */
#include "offers/system/OffersSourceHelpers.h"

#include <array>
#include <utility>

namespace ombrix::offers {

namespace {

using SourceSection = std::pair<std::string_view, std::string_view>;

// Keys match exactly, case included. A new kind needs its row here and a larger array size.
constexpr std::array<SourceSection, 6> OfferSections{{{"BuyOneGetTwoController", "buyonegettwo"},
                                                      {"ChooseOneController", "chooseone"},
                                                      {"EnchantedPathController", "enchantedpath"},
                                                      {"GrowingController", "growingoffer"},
                                                      {"PickOneBuyAllController", "pickonebuyall"},
                                                      {"TraditionalController", "traditional"}}};

constexpr std::array<SourceSection, 4> BannerSections{
    {{"Normal", "normal"}, {"HardLevel", "hard"}, {"VeryHardLevel", "veryhard"}, {"Life", "life"}}};

// Scans in order and returns a copy of the first match, or an empty string after a miss.
template <size_t N>
std::string SectionIn(const std::array<SourceSection, N>& table, std::string_view key) {
    for (const auto& [name, section] : table)
        if (name == key) return std::string(section);
    return {};
}

}  // namespace

std::string OffersSourceHelpers::GetOfferTypeSection(std::string_view offerType) {
    return SectionIn(OfferSections, offerType);
}

// ("start", "GrowingController") gives "growingoffer_start"; an unknown kind still keeps the
// separator and gives "_start".
std::string OffersSourceHelpers::GetOffersSource(std::string_view source, std::string_view offerType) {
    return GetOfferTypeSection(offerType) + "_" + std::string(source);
}

// bannerSection is joined as passed, so it must be a section, not a banner type: ("lose", any
// kind, "hard") gives "traditional_lose_hard".
std::string OffersSourceHelpers::GetOffersSource(std::string_view source, std::string_view,
                                                 std::string_view bannerSection) {
    return "traditional_" + std::string(source) + "_" + std::string(bannerSection);
}

std::string OffersSourceHelpers::GetBannerTypeSection(std::string_view bannerType) {
    return SectionIn(BannerSections, bannerType);
}

// Takes a finished section but a banner type still to be looked up: ("traditional", "HardLevel")
// gives "traditional_banner_hard".
std::string OffersSourceHelpers::GetBannersSource(std::string_view typeSection, std::string_view bannerType) {
    return std::string(typeSection) + "_banner_" + GetBannerTypeSection(bannerType);
}

}  // namespace ombrix::offers
