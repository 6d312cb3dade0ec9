#pragma once
// The web addresses the settings and social buttons open, all settings ("links.<name>" in
// assets/settings/links.json): the privacy policy, the terms of service, the two social pages,
// and the store page, which is the platform's store link where the platform has one.
#include <string>

namespace ombrix::ui::settings {

struct SettingsLinks {
    static std::string PrivacyPolicy();
    static std::string TermsOfService();
    static std::string FacebookPage();
    static std::string InstagramPage();
    static std::string StorePage();
};

}  // namespace ombrix::ui::settings
