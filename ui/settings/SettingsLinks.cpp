/*
 * Reads each address at the time of the call and keeps no copy, so a page button looks its address
 * up again on every click.
 */
#include "ui/settings/SettingsLinks.h"

#include "foundation/utility/StaticServices.h"
#include "platform/base/Settings.h"

namespace ombrix::ui::settings {

std::string SettingsLinks::PrivacyPolicy() { return platform::Settings::getOr("links.privacyPolicy", ""); }
std::string SettingsLinks::TermsOfService() { return platform::Settings::getOr("links.termsOfService", ""); }
std::string SettingsLinks::FacebookPage() { return platform::Settings::getOr("links.facebookPage", ""); }
std::string SettingsLinks::InstagramPage() { return platform::Settings::getOr("links.instagramPage", ""); }

std::string SettingsLinks::StorePage() {
    // Asked first on each call; the "links.storePage" setting is read only when this is empty.
    const std::string market = utility::AppVariables::MarketUri();
    return market.empty() ? platform::Settings::getOr("links.storePage", "") : market;
}

}  // namespace ombrix::ui::settings
