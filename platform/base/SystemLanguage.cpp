/*
 * Turns language numbers into names and back, and works out the device's language.
 * DeviceLanguage::current asks its sources in a fixed order: the override a ScopedSystemLanguage
 * holds, then the setting, then the locale variables, whose text goes through languageOfLocale.
 * Nothing is cached, so a change in any source shows at the next call. The override is one value
 * for the whole process, with no locking.
 */
#include "platform/base/SystemLanguage.h"

#include <array>
#include <cstdlib>
#include <utility>

#include "platform/base/Settings.h"

namespace platform {

namespace {

// Indexed by the enum's number, so the order here must be the enum's own: English is 10 in both. A
// name inserted in one place only would shift every later language, both in toString and in
// parseSystemLanguage.
constexpr std::array<std::string_view, 44> Names = {
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Hindi",      "Unknown"};

// ISO 639-1 codes of the languages the engine names; Chinese is told apart by region below.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 42> Codes = {{
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},        {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian},    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},      {"ko", SystemLanguage::Korean},
    {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},    {"no", SystemLanguage::Norwegian},
    {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},     {"pl", SystemLanguage::Polish},
    {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
}};

// Empty unless a ScopedSystemLanguage is alive.
std::optional<SystemLanguage>& overridden() {
    static std::optional<SystemLanguage> value;
    return value;
}

// Changes ASCII letters only, so the result does not depend on the C locale as std::tolower's
// does.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    // Unequal lengths end here, which also keeps b[i] in range below.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

}  // namespace

std::string_view toString(SystemLanguage language) {
    const auto index = static_cast<size_t>(language);
    // A number read from a file may lie outside the enum. 44 fails the test, and so does -1, which
    // becomes a huge size_t.
    return index < Names.size() ? Names[index] : "Unknown";
}

// The index of the matching name is the enum's number. "Unknown" is itself a listed name, so it
// yields SystemLanguage::Unknown and not an empty result.
std::optional<SystemLanguage> parseSystemLanguage(std::string_view name) {
    for (size_t i = 0; i < Names.size(); ++i)
        if (equalsIgnoringCase(Names[i], name)) return static_cast<SystemLanguage>(i);
    return std::nullopt;
}

SystemLanguage languageOfLocale(std::string_view locale) {
    // Cuts off region, encoding and modifier: "de_DE.UTF-8" gives "de". Without a separator
    // find_first_of returns npos and the whole text is the code.
    const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
    // The C locale ("C", "C.UTF-8", "POSIX") is the untranslated one: its messages are English.
    if (code == "C" || code == "POSIX") return SystemLanguage::English;
    if (equalsIgnoringCase(code, "zh")) {
        // Traditional characters are written in Taiwan, Hong Kong and Macau.
        for (std::string_view traditional : {"_TW", "_HK", "_MO", "Hant"})
            if (locale.find(traditional) != std::string_view::npos) return SystemLanguage::ChineseTraditional;
        // Any other Chinese locale, such as "zh_CN" or plain "zh", counts as simplified.
        return SystemLanguage::ChineseSimplified;
    }
    // These three codes are not in the table, so they are matched here before the search.
    if (equalsIgnoringCase(code, "uk")) return SystemLanguage::Ukrainian;
    if (equalsIgnoringCase(code, "vi")) return SystemLanguage::Vietnamese;
    if (equalsIgnoringCase(code, "hi")) return SystemLanguage::Hindi;
    for (const auto& [iso, language] : Codes)
        if (equalsIgnoringCase(code, iso)) return language;
    return SystemLanguage::Unknown;
}

SystemLanguage DeviceLanguage::current() {
    if (overridden()) return *overridden();
    // A setting that names no listed language is passed over, and the locale variables decide.
    if (const auto setting = Settings::get("device.language"))
        if (const auto language = parseSystemLanguage(*setting)) return *language;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable that is set and not empty settles the matter, even when its language
        // comes out as Unknown; later ones are not asked.
        if (value && *value) return languageOfLocale(value);
    }
    return SystemLanguage::Unknown;
}

// The initialiser copies the outer override before the body replaces it. Scopes must therefore end
// in the reverse order of their creation, or an older value is put back too early.
ScopedSystemLanguage::ScopedSystemLanguage(SystemLanguage language) : previous_(overridden()) {
    overridden() = language;
}

ScopedSystemLanguage::~ScopedSystemLanguage() { overridden() = previous_; }

}  // namespace platform
