#pragma once
// The one loaded table of texts for the whole application, chosen from the device language on
// first use. Chinese, simplified Chinese and traditional Chinese all read the Chinese table. A
// language without a shipped table falls back to English; if English is missing as well an
// empty English table stands in (every lookup then shows its key) so that lookups do not try
// to load again on every call. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "foundation/localization/LocalizationSingleLanguage.h"

namespace ombrix::localization {

class LocalizationEditorClasses {
public:
    static bool initialized();
    // The loaded table; loads the device language's first when none is.
    static const LocalizationSingleLanguage& localization();

    static bool LoadLocalization();
    // Replaces the loaded table; answers whether a shipped table (the language's or English)
    // was found.
    static bool LoadLocalization(platform::SystemLanguage language);
    static bool EnsureLocalizationIsLoaded();
    // Forgets the loaded table (tests, and the developer panel before it reloads).
    static void Unload();

    static platform::SystemLanguage MergeChineseVariants(platform::SystemLanguage language);
    // The resource path of a language's table: "Editor/Localization.<English name>".
    static std::string ResourcePath(platform::SystemLanguage language);
};

// The key lists the editor's key pickers show, shared by the localized components and assets.
class LocalizationHelper {
public:
    static std::vector<std::string> LocalizationStrings();
};

// The lookup nearly every feature calls.
class GetTranslationFromLocalizedTexts {
public:
    static std::string GetLocalizedText(const std::string& key, const std::string& referenceText = {});
};

}  // namespace ombrix::localization
