/*
 * Checks AES encryption of text to Base64 and back, against a fixed ciphertext and in round trips.
 * One group of calls takes and gives Base64 text, the other works on raw cipher bytes with a key
 * and an initialisation vector. Bad arguments to encryption throw, while cipher input that can't
 * be read gives an empty optional, so callers have to tell that apart from a deciphered empty
 * string. Keys made from a short text come from a lookup that repeats its answer.
 */
#include <gtest/gtest.h>

#include <string>

#include "match3/runtime/util/CryptUtils.h"
#include "platform/base/Log.h"

namespace velmora_test {

using namespace ombrix::gameplay::match3;

namespace {
// The text takes 25 bytes in UTF-8, so it pads to two 16-byte blocks and gives 44 Base64
// characters.
const std::string text = "Grüße, Spieler! ☕ 星";
}

TEST(CryptUtils, DefaultKeyMatchesTheOpensslCommandLine) {
    // printf 'Grüße, Spieler! ☕ 星' | openssl enc -aes-256-cbc -base64 -A
    //   -K <crypto.defaultKey as hex> -iv <crypto.defaultIV as hex>
    platform::LogCapture log;
    EXPECT_EQ(CryptUtils::Encrypt(text), "7DEc2SKzBbH/nGqGganrn2K50HYim70oaKF2GDQMNL4=");
    EXPECT_EQ(CryptUtils::Decrypt("7DEc2SKzBbH/nGqGganrn2K50HYim70oaKF2GDQMNL4="), text);
    EXPECT_EQ(log.countAny("rC+NqrrjLAUDR9wp03TJ76uaGsLV6V77gI4nw2c255M="), 0u);
}

TEST(CryptUtils, KeyTextRoundTripsAndIsCached) {
    const auto cipher = CryptUtils::Encrypt(text, std::string("short"));
    EXPECT_NE(cipher, CryptUtils::Encrypt(text));
    EXPECT_EQ(CryptUtils::Decrypt(cipher, std::string("short")), text);
    // A wrong key can by chance leave valid padding, so this asks for a different result and not
    // for a failure.
    EXPECT_NE(CryptUtils::Decrypt(cipher, std::string("other")), std::optional<std::string>(text));
    EXPECT_EQ(CryptKey::Get("short"), CryptKey::Get("short"));
    const auto key = CryptKey::Get("short");
    // AES-256 needs a 32-byte key and CBC a 16-byte vector, whatever the length of the key text.
    EXPECT_EQ(key->Key.size(), 32u);
    EXPECT_EQ(key->IV.size(), 16u);
    EXPECT_NE(CryptKey::TextToKey("a")->Key, CryptKey::TextToKey("b")->Key);
}

TEST(CryptUtils, FailuresAreReportedAsFailures) {
    const auto cipher = CryptUtils::Encrypt(text);
    std::string tampered = cipher;
    // Picks a letter that differs from the present one, so the text really changes. Index 22 of 44
    // falls in the second block, which holds the padding.
    tampered[tampered.size() / 2] = tampered[tampered.size() / 2] == 'A' ? 'B' : 'A';
    struct Case {
        std::string name;
        std::string input;
    };
    // The cut input is still well-formed Base64, but 40 characters give 30 bytes, which is no
    // whole number of blocks.
    for (const Case& c : {Case{"tampered", tampered}, Case{"not Base64", "not*base64!"}, Case{"empty", ""},
                          Case{"cut", cipher.substr(0, cipher.size() - 4)}}) {
        EXPECT_FALSE(CryptUtils::Decrypt(c.input).has_value()) << c.name;
    }
    try {
        CryptUtils::Encrypt("");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "plainText");
    }
    EXPECT_THROW(CryptUtils::Encrypt(text, std::vector<uint8_t>{}, std::vector<uint8_t>(16)), std::invalid_argument);
    // AES keys have 16, 24 or 32 bytes; 20 is refused, not padded or cut.
    EXPECT_THROW(CryptUtils::Encrypt(text, std::vector<uint8_t>(20), std::vector<uint8_t>(16)), std::invalid_argument);
}

TEST(CryptUtils, DecryptSkipsWhiteSpaceInTheBase64Text) {
    const auto cipher = CryptUtils::Encrypt(text);
    EXPECT_EQ(CryptUtils::Decrypt(" " + cipher.substr(0, 8) + "\r\n" + cipher.substr(8) + "\n"), text);
}

// Deciphered bytes become a text only as UTF-8: a leading byte-order mark is dropped, anything
// a UTF-8 decoder would refuse makes the whole text fail.
TEST(CryptUtils, DecipheredBytesAreReadAsUtf8) {
    const auto key = CryptKey::Get("utf8");
    struct Case {
        const char* name;
        std::string plain;
        std::optional<std::string> read;
    };
    const std::string grin = "\xF0\x9F\x98\x80";
    // Some literals are split because a hex escape takes in every hex digit after it: the "e" or
    // "a" would otherwise join the escape.
    const Case cases[] = {
        {"byte-order mark",
         "\xEF\xBB\xBFGr\xC3\xBC\xC3\x9F"
         "e",
         "Gr\xC3\xBC\xC3\x9F"
         "e"},
        {"only a byte-order mark", "\xEF\xBB\xBF", ""},
        {"a mark inside the text stays", "a\xEF\xBB\xBF", "a\xEF\xBB\xBF"},
        {"outside the basic plane", grin + "!", grin + "!"},
        {"highest code point", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
        {"stray continuation byte",
         "\x80"
         "abc",
         std::nullopt},
        {"two-byte form cut at the end", "ab\xC3", std::nullopt},
        {"three-byte form cut at the end", "ab\xE2\x82", std::nullopt},
        {"over-long slash", "\xC0\xAF", std::nullopt},
        {"over-long three-byte form", "\xE0\x80\xAF", std::nullopt},
        {"surrogate", "\xED\xA0\x80", std::nullopt},
        {"above U+10FFFF", "\xF4\x90\x80\x80", std::nullopt},
        {"never a UTF-8 byte", "ok\xFF", std::nullopt},
        {"continuation missing in the middle",
         "\xC3"
         "a",
         std::nullopt},
    };
    for (const Case& c : cases) {
        const auto cipher = CryptUtils::Encrypt(c.plain, *key);
        // Compares optionals, so an empty text and a failed read count as different results.
        EXPECT_EQ(CryptUtils::Decrypt(cipher, *key), c.read) << c.name;
    }
}

TEST(CryptUtils, RawCipherBytesNeverFail) {
    const auto key = CryptKey::Get("raw");
    const auto cipher = CryptUtils::EncryptStringToBytesAes(text, key->Key, key->IV);
    EXPECT_EQ(CryptUtils::DecryptStringFromBytesAes(cipher, key->Key, key->IV), text);
    const std::vector<uint8_t> cut(cipher.begin(), cipher.end() - 1), none;
    std::vector<uint8_t> garbage(32);
    // The cast wraps at 256, for example 7 * 37 + 11 = 270 gives 14. The bytes are the same on
    // every run and fill two whole blocks, so the length check alone can't turn them away.
    for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<uint8_t>(i * 37 + 11);
    EXPECT_NO_THROW((void)CryptUtils::DecryptStringFromBytesAes(garbage, key->Key, key->IV));
    // 31 bytes and no bytes at all are both reported as an empty optional, not as an exception.
    EXPECT_FALSE(CryptUtils::DecryptStringFromBytesAes(cut, key->Key, key->IV).has_value());
    EXPECT_FALSE(CryptUtils::DecryptStringFromBytesAes(none, key->Key, key->IV).has_value());
}

}  // namespace velmora_test
