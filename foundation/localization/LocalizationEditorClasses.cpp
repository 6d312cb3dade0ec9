/*
 * Holds the application's one table of texts and fills it on demand. localization() goes through
 * EnsureLocalizationIsLoaded, which loads the device language only while nothing is installed.
 * Each way out of LoadLocalization passes through install(), so the flag is set even when no table
 * was found. Key lists and translations read through localization(), and Unload() clears table and
 * flag together, so the next access loads again.
 */
#include "foundation/localization/LocalizationEditorClasses.h"

#include <optional>

#include <fmt/format.h>

#include "platform/base/Log.h"
#include "platform/content/TextAsset.h"
#include "platform/scene/Resources.h"

namespace ombrix::localization {

namespace {

using platform::SystemLanguage;

struct LoaderState {
    bool initialized = false;
    LocalizationSingleLanguage localization;
};

LoaderState& state() {
    static LoaderState value;
    return value;
}

// None stands for a missing asset as well as an unreadable one, and the caller moves on to English
// in both cases; only the unreadable one is logged here. For French the names tried are
// "Editor/Localization.French", then "Localization.French".
std::optional<LocalizationSingleLanguage> readTable(SystemLanguage language) {
    const auto path = LocalizationEditorClasses::ResourcePath(language);
    auto asset = platform::Resources::load<platform::TextAsset>(path);
    // The shipped content store names an asset by its file name alone, wherever its folder.
    if (!asset) asset = platform::Resources::load<platform::TextAsset>(path.substr(path.find('/') + 1));
    if (!asset) return std::nullopt;
    auto table = LocalizationSingleLanguage::FromJson(asset->text);
    if (!table) platform::Log::error("Localization file " + path + " cannot be read");
    return table;
}

void install(LocalizationSingleLanguage table) {
    state().localization = std::move(table);
    state().initialized = true;
    // The table's default text form is its class name, as the engine prints an object.
    platform::Log::info("Localization initializedLocalizationSingleLanguage");
}

}  // namespace

bool LocalizationEditorClasses::initialized() { return state().initialized; }

// The reference points into the shared state, so a later load or Unload changes what it shows;
// copy whatever has to outlast that.
const LocalizationSingleLanguage& LocalizationEditorClasses::localization() {
    EnsureLocalizationIsLoaded();
    return state().localization;
}

SystemLanguage LocalizationEditorClasses::MergeChineseVariants(SystemLanguage language) {
    if (language == SystemLanguage::ChineseSimplified || language == SystemLanguage::ChineseTraditional)
        return SystemLanguage::Chinese;
    return language;
}

std::string LocalizationEditorClasses::ResourcePath(SystemLanguage language) {
    return fmt::format("Editor/Localization.{}", platform::toString(language));
}

bool LocalizationEditorClasses::LoadLocalization() { return LoadLocalization(platform::DeviceLanguage::current()); }

bool LocalizationEditorClasses::LoadLocalization(SystemLanguage language) {
    // The variants are merged here because ResourcePath does not do it: ChineseSimplified would
    // otherwise be looked up under its own name.
    if (auto table = readTable(MergeChineseVariants(language))) {
        install(std::move(*table));
        return true;
    }
    platform::Log::error(fmt::format("Localization ({}) file not found; loading {}", platform::toString(language),
                                     platform::toString(SystemLanguage::English)));
    if (auto english = readTable(SystemLanguage::English)) {
        install(std::move(*english));
        return true;
    }
    platform::Log::error(fmt::format("Localization ({}) file not found; every text shows its key",
                                     platform::toString(SystemLanguage::English)));
    install(LocalizationSingleLanguage(SystemLanguage::English, {}));
    return false;
}

// The call that loads passes on LoadLocalization's answer, false when the empty table had to stand
// in; later calls answer true for that same table.
bool LocalizationEditorClasses::EnsureLocalizationIsLoaded() {
    if (state().initialized) return true;
    return LoadLocalization();
}

void LocalizationEditorClasses::Unload() { state() = LoaderState{}; }

std::vector<std::string> LocalizationHelper::LocalizationStrings() {
    return LocalizationEditorClasses::localization().Keys();
}

// The second argument has no influence on the result; a missing key comes back as itself.
std::string GetTranslationFromLocalizedTexts::GetLocalizedText(const std::string& key, const std::string&) {
    return LocalizationEditorClasses::localization().Localize(key);
}

}  // namespace ombrix::localization
