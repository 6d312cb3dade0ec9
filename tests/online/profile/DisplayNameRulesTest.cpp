// The display-name rules: the popups' validator as one table of names and verdicts, and the wider
// validator's lengths, characters, bad words and white space, with the bad-word list's format.
#include <gtest/gtest.h>

#include "online/profile/SocialNameValidator.h"
#include "online/profile/UsernameValidator.h"

namespace velmora_test {

namespace {

using ombrix::nakama::SocialNameValidator;
using ombrix::nakama::SocialNameValidatorInstaller;
using ombrix::nakama::UsernameValidator;

TEST(UsernameValidatorTest, EachNameGetsTheKeyOfTheFirstRuleItBreaks) {
    struct Case {
        std::string name;
        const char* key;
    };
    const Case cases[] = {
        {"", "Profile_Username_ErrorMessage1"},
        {"ab", "Profile_Username_ErrorMessage2"},
        {"Abcdefghijklmnopqrst", ""},                                 // 20 letters
        {"Abcdefghijklmnopadmin", "Profile_Username_ErrorMessage2"},  // 21, the length rule comes first
        {"Admin7", "Profile_Username_ErrorMessage3"},
        {"TestPlayer", "Profile_Username_ErrorMessage3"},
        {"Username", "Profile_Username_ErrorMessage3"},
        {"Annulled", "Profile_Username_ErrorMessage3"},
        {"Player_1", "Profile_Username_ErrorMessage4"},
        {"Big Player", "Profile_Username_ErrorMessage4"},
        {"Jos\xC3\xA9", "Profile_Username_ErrorMessage4"},  // an accented letter
        {"abc", ""},
        {"Player1", ""},
        // Lengths count UTF-16 units: three accented letters are long enough, and refused by kind.
        {"\xC3\xA9\xC3\xA9\xC3\xA9", "Profile_Username_ErrorMessage4"},
    };
    for (const auto& [name, key] : cases) {
        SCOPED_TRACE(name);
        std::string message = "stale";
        EXPECT_EQ(UsernameValidator::IsValid(name, message), std::string(key).empty());
        EXPECT_EQ(message, key);
    }
}

SocialNameValidator Defaults(std::set<std::string> badWords = {"crook", "dumb"}) {
    return SocialNameValidator(15, 3, 5, std::move(badWords));
}

TEST(SocialNameValidatorTest, LengthsAndCharacters) {
    const auto validator = Defaults();
    EXPECT_FALSE(validator.IsDisplayNameValid(""));
    EXPECT_TRUE(validator.IsDisplayNameValidAllowEmpty(""));
    EXPECT_FALSE(validator.IsDisplayNameValid("Abcdefghijklmnop"));  // 16
    EXPECT_FALSE(validator.IsDisplayNameValidAllowEmpty("Abcdefghijklmnop"));
    EXPECT_TRUE(validator.IsDisplayNameValid("Abcdefghijklmno"));  // 15
    EXPECT_TRUE(validator.IsDisplayNameValid("Jos\xC3\xA9_1"));    // accented letter and underscore
    EXPECT_FALSE(validator.IsDisplayNameValid("\xCE\xB1lpha"));    // a Greek letter
    EXPECT_TRUE(validator.IsDisplayNameValid("Big Player"));
    EXPECT_FALSE(validator.IsDisplayNameValidAllowEmpty("Big Player"));
    EXPECT_TRUE(validator.IsInputValidAllowEmptyOrWhiteSpace("", 3, 15));
    EXPECT_TRUE(validator.IsInputValidAllowEmptyOrWhiteSpace("Big Player"));
}

TEST(SocialNameValidatorTest, LongBadWordsAreFoundInsideShortOnesOnlyWhole) {
    const auto validator = Defaults();
    EXPECT_TRUE(validator.IsBadWord("SUPERCROOKS"));
    EXPECT_FALSE(validator.IsBadWord("DUMBO"));
    EXPECT_TRUE(validator.IsBadWord("DuMb"));
    EXPECT_FALSE(validator.IsDisplayNameValid("So Dumb"));
    EXPECT_TRUE(validator.IsDisplayNameValid("Dumbo"));
    // Two spaces leave an empty piece, never bad.
    EXPECT_TRUE(validator.IsDisplayNameValid("Big  Player"));
    // A four-letter input is only looked up whole, even against a four-letter word list entry.
    const auto shortWords = Defaults({"abcd", "bcde"});
    EXPECT_FALSE(shortWords.IsBadWord("xabcdx"));
    EXPECT_FALSE(shortWords.IsBadWord("abc"));
}

TEST(SocialNameValidatorTest, WhiteSpaceRunsBecomeOneSpace) {
    EXPECT_EQ(SocialNameValidator::CleanUpWhiteSpace("Big\t  Player"), "Big Player");
    EXPECT_EQ(SocialNameValidator::CleanUpWhiteSpace("\n  Big"), " Big");
    EXPECT_EQ(SocialNameValidator::CleanUpWhiteSpace("Big \xE2\x80\x83"), "Big ");  // an em space
    EXPECT_EQ(SocialNameValidator::CleanUpWhiteSpace(""), "");
}

TEST(SocialNameValidatorTest, TheBadWordListSkipsBlanksAndComments) {
    const auto words = SocialNameValidatorInstaller::ParseBadWords("crook\r\n   \n# a comment\n  dumb \ncrook\n#x");
    EXPECT_EQ(words, (std::set<std::string>{"crook", "dumb"}));
    // The shipped list reads.
    EXPECT_FALSE(SocialNameValidatorInstaller().GetBadWords().empty());
}

}  // namespace

}  // namespace velmora_test
