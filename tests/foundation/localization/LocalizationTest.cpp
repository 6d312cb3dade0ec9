/*
 * Checks that texts are looked up by key in JSON tables chosen by the device's language, and that
 * a label shows them in the form that fits a count or with its arguments filled in. A test first
 * installs the resources and a scoped system language; the first lookup or the first label then
 * loads the table. The loaded table is static state shared by the whole process, so it is unloaded
 * before and after each set of resources, or one test would read another's texts. Other tests
 * cover the master table with one column per language, which is built from a header line and text
 * lines and can be compared and combined.
 */
#include <gtest/gtest.h>

#include <map>

#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizationClass.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "platform/base/Log.h"
#include "platform/content/TextAsset.h"
#include "platform/json/Json.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"

using namespace ombrix::localization;
using platform::SystemLanguage;

namespace {

// Keys and texts go into two parallel arrays matched by position, not into an object. So order and
// repeated keys survive: {"a","x"}, {"a","y"} becomes keyData ["a","a"] and valueData ["x","y"].
std::string table(int language, const std::vector<std::pair<std::string, std::string>>& texts) {
    platform::Json keys = platform::Json::array(), values = platform::Json::array();
    for (const auto& [key, text] : texts) {
        keys.push_back(key);
        values.push_back(text);
    }
    return platform::Json{{"language", language}, {"data", {{"keyData", keys}, {"valueData", values}}}}.dump();
}

// Shipped tables by resource path; the loader is forgotten after each test.
struct Tables {
    // Unloading here as well covers a table left loaded by an earlier test; without it the new
    // files would not be read.
    explicit Tables(std::map<std::string, std::string> files) : files_(std::move(files)) {
        LocalizationEditorClasses::Unload();
    }
    // Runs before the members are destroyed, so the loader has let go of its table while these
    // resources are still installed.
    ~Tables() { LocalizationEditorClasses::Unload(); }

    // Declared before the resources, whose lookup reads it through the captured this. For the same
    // reason a Tables object must stay where it was built and not be copied or moved.
    std::map<std::string, std::string> files_;
    platform::ScopedResources resources{platform::ResourcesInfo{[this](const std::string& path) {
        auto it = files_.find(path);
        // A null asset is how a missing file is reported, which sets off the fallbacks tested
        // below.
        return it == files_.end() ? nullptr : std::make_shared<platform::TextAsset>(it->second);
    }}};
};

// The entries are picked for their edge cases: one slash gives two forms, two slashes give none,
// an empty part after the slash gives none, and "hello" comes twice to show which text wins.
const std::map<std::string, std::string> EnglishAndChinese = {
    {"Editor/Localization.English", table(10, {{"moves", "1 move/{0} moves"},
                                               {"two", "a/b/{0}"},
                                               {"half", "moves/"},
                                               {"hello", "Hello"},
                                               {"hello", "Hello again"}})},
    {"Editor/Localization.Chinese", table(6, {{"hello", "你好"}})},
};

// A label in a scene of its own. Adding the Localization already shows its text, so the text
// element has to be on the object before it, and the tables and language have to be set before a
// Label is built.
struct Label {
    explicit Label(const std::string& key) {
        object.addComponent<LocalizedTextElement>();
        localization = &object.addComponent<Localization>(key);
    }
    const std::string& shown() const { return object.getComponent<LocalizedTextElement>()->text; }

    // Declared before the object, which is created from it and is only a reference into it.
    platform::Scene scene;
    platform::GameObject& object = scene.createGameObject("Label");
    Localization* localization = nullptr;
};

}  // namespace

TEST(Localization, CountPicksSingularOnlyForExactlyOne) {
    Tables tables(EnglishAndChinese);
    platform::ScopedSystemLanguage english(SystemLanguage::English);
    Label label("moves");
    EXPECT_EQ(label.shown(), "1 move/{0} moves") << "enabling without a count shows the whole text";
    // The text splits at its slash into "1 move" and "{0} moves". Only 1 takes the first; 5, 0 and
    // -1 take the second with the number filled in.
    for (const auto& [count, expected] :
         std::vector<std::pair<int, std::string>>{{1, "1 move"}, {5, "5 moves"}, {0, "0 moves"}, {-1, "-1 moves"}}) {
        label.localization->UpdateText(count);
        EXPECT_EQ(label.shown(), expected) << count;
    }
    // The count 4 stays with the component, so a later update without one gives "4 moves" again.
    // Before any count was given, the same call shows the unsplit text.
    label.localization->UpdateText(4);
    label.localization->UpdateText();
    EXPECT_EQ(label.shown(), "4 moves") << "the stored count is used again";
}

TEST(Localization, TextsWithoutTwoFormsAreShownWhole) {
    Tables tables(EnglishAndChinese);
    platform::ScopedSystemLanguage english(SystemLanguage::English);
    Label two("two");
    // Two slashes make the text ambiguous, so it is not split, yet the count still fills its item:
    // "a/b/{0}" becomes "a/b/3".
    two.localization->UpdateText(3);
    EXPECT_EQ(two.shown(), "a/b/3");
    Label half("half");
    // Nothing follows the slash, so there is no plural and the whole text is shown, slash
    // included, even for a count of 1.
    half.localization->UpdateText(1);
    EXPECT_EQ(half.shown(), "moves/");
}

TEST(Localization, FormForAmountsNearOne) {
    // Spaces around the whole text and around the slash are trimmed from both forms.
    const auto forms = SingularOrPlural::FromText(" 1 life / {0} lives ");
    EXPECT_EQ(forms.Singular, "1 life");
    EXPECT_EQ(forms.Plural, "{0} lives");
    // The comparison with 1 has a tolerance: 0.0000005 away still counts as one, 0.00001 away does
    // not.
    EXPECT_EQ(forms.Choose(1.0000005), "1 life");
    EXPECT_EQ(forms.Choose(1.00001), "{0} lives");
    // TryApply picks a form without filling its item, so "{0}" is still there; the formatting is a
    // later step. When a form is empty, as before the slash in " /x", it returns the fallback text
    // it was given.
    EXPECT_EQ(forms.TryApply(2, "whole"), "{0} lives");
    EXPECT_EQ(SingularOrPlural::FromText(" /x").TryApply(1, "whole"), "whole");
}

TEST(Localization, FormatArgumentsFillTheWholeText) {
    Tables tables(
        std::map<std::string, std::string>{{"Editor/Localization.English", table(10, {{"score", "{0} of {1}/{2}"}})}});
    platform::ScopedSystemLanguage english(SystemLanguage::English);
    Label label("score");
    // With arguments instead of a count the slash is plain text: nothing is split, and 3, "five"
    // and 7 fill items 0 to 2 in place.
    label.localization->UpdateTextWith(3, "five", 7);
    EXPECT_EQ(label.shown(), "3 of five/7");
}

// A translation whose text is no valid format (an item left open, an index past the arguments,
// an alignment of megabytes) shows its key with one line naming it; the caller's update goes on.
TEST(Localization, AMalformedTextShowsItsKeyWithOneLineInsteadOfThrowing) {
    Tables tables(std::map<std::string, std::string>{
        {"Editor/Localization.English",
         table(10, {{"open", "{0 moves"}, {"past", "{3} coins"}, {"wide", "{0,999999999}"}, {"fine", "{0,4}|"}})}});
    platform::ScopedSystemLanguage english(SystemLanguage::English);
    for (const char* key : {"open", "past", "wide"}) {
        SCOPED_TRACE(key);
        Label label(key);
        // Captured from here on, after the label was built, so the two lines counted below come
        // from the two updates alone.
        platform::LogCapture log;
        EXPECT_NO_THROW(label.localization->UpdateText(2));
        EXPECT_EQ(label.shown(), key);
        EXPECT_NO_THROW(label.localization->UpdateTextWith("a", "b"));
        EXPECT_EQ(label.shown(), key);
        EXPECT_EQ(
            log.count(platform::LogLevel::Error, std::string("Key :") + key + " has a text that is not a valid format"),
            2u);
        // The total is 2 as well, so no other line accompanies the two.
        EXPECT_EQ(log.entries().size(), 2u);
    }
    Label fine("fine");
    // With formatKey set, an update without a count passes the format string as item 0. "{0,4}|"
    // aligns "x" to the right in a width of 4, which gives three spaces, the x and the bar.
    fine.localization->formatKey = true;
    fine.localization->format = "x";
    fine.localization->UpdateText();
    EXPECT_EQ(fine.shown(), "   x|") << "the format argument goes through the same composite format";
}

TEST(Localization, ChineseVariantsReadTheChineseTable) {
    for (const auto language :
         {SystemLanguage::Chinese, SystemLanguage::ChineseSimplified, SystemLanguage::ChineseTraditional}) {
        // Built anew in each round, since its constructor unloads; otherwise the second and third
        // language would be answered from the table loaded for the first.
        Tables tables(EnglishAndChinese);
        platform::ScopedSystemLanguage device(language);
        EXPECT_EQ(GetTranslationFromLocalizedTexts::GetLocalizedText("hello"), "你好");
    }
}

TEST(Localization, MissingTableFallsBackToEnglishNamingTheLanguageAsked) {
    platform::LogCapture log;
    auto files = EnglishAndChinese;
    // With its file gone, the Chinese table cannot be found and the English one is read in its
    // place. The error names ChineseTraditional, the language of the device, and not the name of
    // the table that was looked for.
    files.erase("Editor/Localization.Chinese");
    Tables tables(files);
    platform::ScopedSystemLanguage device(SystemLanguage::ChineseTraditional);
    EXPECT_EQ(GetTranslationFromLocalizedTexts::GetLocalizedText("hello"), "Hello again")
        << "a key that comes again replaces its earlier text";
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Localization (ChineseTraditional) file not found; loading English"),
              1u);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Localization initialized"), 1u);
}

TEST(Localization, UnknownKeyIsReportedAndShownAsItself) {
    platform::LogCapture log;
    Tables tables(EnglishAndChinese);
    platform::ScopedSystemLanguage english(SystemLanguage::English);
    // The key is returned as its own text, so a missing translation still shows something, and one
    // error names it.
    EXPECT_EQ(GetTranslationFromLocalizedTexts::GetLocalizedText("nowhere"), "nowhere");
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Key :nowhere not found in localization."), 1u);
}

TEST(Localization, WithoutAnyTableKeysAreShownAndLoadingIsNotRetried) {
    platform::LogCapture log;
    // The only file is one that is no JSON, so both steps fail: the German table is not found,
    // then the English one cannot be parsed.
    Tables tables(std::map<std::string, std::string>{{"Editor/Localization.English", "not json"}});
    platform::ScopedSystemLanguage german(SystemLanguage::German);
    EXPECT_FALSE(LocalizationEditorClasses::EnsureLocalizationIsLoaded());
    EXPECT_EQ(GetTranslationFromLocalizedTexts::GetLocalizedText("hello"), "hello");
    EXPECT_EQ(GetTranslationFromLocalizedTexts::GetLocalizedText("hello"), "hello");
    // Three calls needed the table, yet each error was logged once: a failed load is remembered
    // until the next Unload and not repeated at every lookup.
    EXPECT_EQ(log.count(platform::LogLevel::Error, "file not found; loading English"), 1u);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Localization file Editor/Localization.English cannot be read"), 1u);
}

// A table is outside text like any other: past the JSON bounds (here an object of more members
// than any document may hold, which costs the square of its size to build) it is refused.
TEST(Localization, TableBeyondTheJsonBoundsIsRefused) {
    std::string wide = table(10, {{"hello", "Hello"}});
    // Takes off the closing brace so that more members can be added to the same object before it
    // is closed again.
    wide.pop_back();
    // The bound itself is included, so one member more than allowed is added, on top of the
    // language and data members already there.
    for (size_t i = 0; i <= platform::MaxJsonObjectMembers; ++i) wide += ",\"m" + std::to_string(i) + "\":0";
    wide += "}";
    EXPECT_FALSE(LocalizationSingleLanguage::FromJson(wide));
    // The same table without the added members is accepted, so the refusal above is due to the
    // size and not the shape.
    EXPECT_TRUE(LocalizationSingleLanguage::FromJson(table(10, {{"hello", "Hello"}})));
}

TEST(Localization, LabelWithoutTextElementWritesNothing) {
    Tables tables(EnglishAndChinese);
    platform::ScopedSystemLanguage english(SystemLanguage::English);
    platform::Scene scene;
    auto& object = scene.createGameObject("Bare");
    auto& localization = object.addComponent<Localization>("hello");
    localization.UpdateText(2);
    // Neither being added nor an update with a count marks it as updated, since there was no text
    // element to write to; both pass without an error being thrown.
    EXPECT_FALSE(localization.updatedOnce());
}

TEST(SystemLanguage, LocalesNameTheirLanguage) {
    // The region decides between the two Chinese scripts, and the encoding after the dot is
    // ignored. An unknown language gives Unknown, while the untranslated locales below give
    // English.
    EXPECT_EQ(platform::languageOfLocale("zh_TW.UTF-8"), SystemLanguage::ChineseTraditional);
    EXPECT_EQ(platform::languageOfLocale("zh_CN.UTF-8"), SystemLanguage::ChineseSimplified);
    EXPECT_EQ(platform::languageOfLocale("tr_TR"), SystemLanguage::Turkish);
    EXPECT_EQ(platform::languageOfLocale("en"), SystemLanguage::English);
    EXPECT_EQ(platform::languageOfLocale("xx_YY"), SystemLanguage::Unknown);
    for (const char* untranslated : {"C", "C.UTF-8", "POSIX"})
        EXPECT_EQ(platform::languageOfLocale(untranslated), SystemLanguage::English) << untranslated;
    // Names are read without regard to case.
    EXPECT_EQ(platform::parseSystemLanguage("chinesetraditional"), SystemLanguage::ChineseTraditional);
    EXPECT_EQ(platform::toString(SystemLanguage::Hindi), "Hindi");
    // Pins the number behind the name, so a change to the enumeration that moves it fails here.
    EXPECT_EQ(static_cast<int>(SystemLanguage::Unknown), 43);
}

TEST(Localization, TableIsFoundByItsFileNameInTheContentStore) {
    // This test installs its own resources without the Tables helper, so it has to unload by hand
    // before and after.
    LocalizationEditorClasses::Unload();
    platform::ScopedResources resources{
        platform::ResourcesInfo{[](const std::string& path) -> std::shared_ptr<platform::Object> {
            // Answers only the bare file name and not the path under Editor/, so the loader has to
            // try the bare name too.
            if (path != "Localization.English") return nullptr;
            return std::make_shared<platform::TextAsset>(table(10, {{"hello", "Hello"}}));
        }}};
    platform::ScopedSystemLanguage english(SystemLanguage::English);
    EXPECT_EQ(GetTranslationFromLocalizedTexts::GetLocalizedText("hello"), "Hello");
    LocalizationEditorClasses::Unload();
}

TEST(LocalizationClass, HeaderNamesTheColumnsAndLaterLinesReplaceEarlier) {
    LocalizationClass master;
    // An empty key marks the header line, whose values name the language columns, read without
    // regard to case. It has to come first, as the lines after it are matched to its columns by
    // position.
    master.AddLineToLocalization("", {"english", "Turkish", "Chinese"});
    EXPECT_EQ(master.languagesEnumList,
              (std::vector<SystemLanguage>{SystemLanguage::English, SystemLanguage::Turkish, SystemLanguage::Chinese}));
    // The key is trimmed, so this and the later "play" are one key: the last line replaces the
    // texts and Keys stays at two entries.
    master.AddLineToLocalization(" play ", {"Play", "Oyna", "玩"});
    master.AddLineToLocalization("quit", {"Quit", "Çık", "退出"});
    master.AddLineToLocalization("play", {"Play!", "Oyna!", "玩!"});
    EXPECT_EQ(master.Keys(), (std::vector<std::string>{"play", "quit"}));
    // The table has no column for this variant, so the column of plain Chinese, index 2, serves
    // it.
    EXPECT_EQ(master.GetLanguageIndex(SystemLanguage::ChineseTraditional), 2);
    EXPECT_EQ(master.GetLanguageIndex(SystemLanguage::German), 0) << "English stands in";

    Tables tables(EnglishAndChinese);
    platform::LogCapture log;
    EXPECT_EQ(master.GetLocalizedString("play", SystemLanguage::Turkish), "Oyna!");
    // A key that is not in the table gives a marker text naming it, and one error.
    EXPECT_EQ(master.GetLocalizedString("gone", SystemLanguage::Turkish), "TEXT_NOT_FOUND (gone)");
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Key not found: \"gone\""), 1u);

    LocalizationClass bad;
    // A header with an unknown language name throws instead of leaving out the column, which would
    // shift the texts of the columns after it.
    EXPECT_THROW(bad.AddLineToLocalization("", {"English", "Klingon"}), std::invalid_argument);
}

TEST(LocalizationClass, CompareCombineAndEquality) {
    const std::vector<SystemLanguage> columns = {SystemLanguage::English};
    LocalizationClass before(columns, {{"a", {"A"}}, {"b", {"B"}}});
    LocalizationClass after(columns, {{"b", {"B2"}}, {"c", {"C"}}});
    // The result is seen from the older table: "c" is only in the newer one and counts as added,
    // "a" is only in the older one and counts as removed, and "b" is in both with different texts.
    const auto changes = before.Compare(after);
    EXPECT_EQ(changes.AddedKeys, std::vector<std::string>{"c"});
    EXPECT_EQ(changes.RemovedKeys, std::vector<std::string>{"a"});
    EXPECT_EQ(changes.ModifiedKeys, std::vector<std::string>{"b"});
    EXPECT_NE(before, after);
    // Changes the table in place: a key present in both takes the argument's text, a new one is
    // added and the rest stay, so A, B with B2, C gives A, B2, C. A null argument changes nothing.
    before.Combine(&after);
    before.Combine(nullptr);
    EXPECT_EQ(before.ValuesAll(), (std::vector<std::string>{"A", "B2", "C"}));
    EXPECT_EQ(before, LocalizationClass(columns, {{"a", {"A"}}, {"b", {"B2"}}, {"c", {"C"}}}));
}

TEST(Localization, KeyPickersListTheLoadedTable) {
    Tables tables(
        std::map<std::string, std::string>{{"Editor/Localization.English", table(10, {{"b", "B"}, {"a", "A"}})}});
    platform::ScopedSystemLanguage english(SystemLanguage::English);
    // Nothing has loaded the table before this call, so it has to do so itself. The keys come in
    // the table's order, "b" before "a", and are not sorted.
    EXPECT_EQ(LocalizedScriptableObject().LocalizationStrings(), (std::vector<std::string>{"b", "a"}));
}
