#include "match3/runtime/CryptUtils.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/base/Log.h"

using namespace ombrix::gameplay::match3;

namespace {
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
    EXPECT_NE(CryptUtils::Decrypt(cipher, std::string("other")), std::optional<std::string>(text));
    EXPECT_EQ(CryptKey::Get("short"), CryptKey::Get("short"));
    const auto key = CryptKey::Get("short");
    EXPECT_EQ(key->Key.size(), 32u);
    EXPECT_EQ(key->IV.size(), 16u);
    EXPECT_NE(CryptKey::TextToKey("a")->Key, CryptKey::TextToKey("b")->Key);
}

TEST(CryptUtils, FailuresAreReportedAsFailures) {
    const auto cipher = CryptUtils::Encrypt(text);
    std::string tampered = cipher;
    tampered[tampered.size() / 2] = tampered[tampered.size() / 2] == 'A' ? 'B' : 'A';
    struct Case {
        std::string name;
        std::string input;
    };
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
    EXPECT_THROW(CryptUtils::Encrypt(text, std::vector<uint8_t>(20), std::vector<uint8_t>(16)), std::invalid_argument);
}

TEST(CryptUtils, DecryptSkipsWhiteSpaceInTheBase64Text) {
    const auto cipher = CryptUtils::Encrypt(text);
    EXPECT_EQ(CryptUtils::Decrypt(" " + cipher.substr(0, 8) + "\r\n" + cipher.substr(8) + "\n"), text);
}
