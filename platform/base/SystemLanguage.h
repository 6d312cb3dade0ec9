#pragma once
// The device's system language as the engine lists it (the numbers are stored in language
// files), its English name, and the language the device is set to: the setting
// "device.language" (an English name) when present, else the POSIX locale variables LC_ALL,
// LC_MESSAGES and LANG in that order. A test fixes it with ScopedSystemLanguage.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class SystemLanguage : int32_t {
    Afrikaans = 0,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English = 10,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian = 20,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian = 30,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified = 40,
    ChineseTraditional,
    Hindi,
    Unknown
};

std::string_view toString(SystemLanguage language);
// The language of an English name, ignoring case; none for any other text.
std::optional<SystemLanguage> parseSystemLanguage(std::string_view name);
// The language of a locale text ("zh_TW.UTF-8", "de_DE", "en"); Unknown when it names none.
SystemLanguage languageOfLocale(std::string_view locale);

class DeviceLanguage {
public:
    static SystemLanguage current();
};

class ScopedSystemLanguage {
public:
    explicit ScopedSystemLanguage(SystemLanguage language);
    ~ScopedSystemLanguage();
    ScopedSystemLanguage(const ScopedSystemLanguage&) = delete;
    ScopedSystemLanguage& operator=(const ScopedSystemLanguage&) = delete;

private:
    std::optional<SystemLanguage> previous_;
};

}  // namespace platform
