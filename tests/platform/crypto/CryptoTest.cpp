/*
 * Pins the byte-level results of AES-CBC and Base64 against fixed vectors. Keys and IVs are number
 * runs from one helper, so each expected text can be made again outside the program. The AES cases
 * go through both directions, with Base64 carrying the ciphertext. Bad data is expected to come
 * back as an empty optional, a wrong key or IV length as an exception.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/crypto/Aes.h"
#include "platform/crypto/Base64.h"

namespace velmora_test {

using namespace platform::crypto;

namespace {
Bytes bytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }
// Values wrap modulo 256 through the cast. counting(15, 16, -1) runs from 0x0f down to 0x00, the
// IV in the command above.
Bytes counting(uint8_t from, size_t n, int step) {
    Bytes out(n);
    for (size_t i = 0; i < n; ++i) out[i] = static_cast<uint8_t>(from + step * static_cast<int>(i));
    return out;
}
}  // namespace

TEST(Aes, MatchesTheOpensslCommandLine) {
    // printf 'hello' | openssl enc -aes-128-cbc -K 000102030405060708090a0b0c0d0e0f
    //   -iv 0f0e0d0c0b0a09080706050403020100 -base64 -A
    const Bytes key = counting(0, 16, 1), iv = counting(15, 16, -1);
    EXPECT_EQ(base64Encode(aesCbcEncrypt(key, iv, bytesOf("hello"))), "GBVHzmpUOMsiJBhWs1zEiQ==");
    auto plain = aesCbcDecrypt(key, iv, *base64Decode("GBVHzmpUOMsiJBhWs1zEiQ=="));
    ASSERT_TRUE(plain);
    EXPECT_EQ(*plain, bytesOf("hello"));
}

TEST(Aes, WrongKeyOrDamagedTextIsNoResultAndBadLengthsAreArgumentErrors) {
    const Bytes key = counting(0, 32, 1), iv = counting(0, 16, 3);
    const Bytes cipher = aesCbcEncrypt(key, iv, bytesOf("a secret board"));
    // A wrong key shows itself through the padding, which could by chance look valid; fixed inputs
    // keep the outcome the same on every run.
    EXPECT_FALSE(aesCbcDecrypt(counting(1, 32, 1), iv, cipher).has_value());
    // The 14 text bytes pad to one 16-byte block, so dropping one leaves 15, not a whole block.
    EXPECT_FALSE(aesCbcDecrypt(key, iv, Bytes(cipher.begin(), cipher.end() - 1)).has_value());
    EXPECT_THROW(aesCbcEncrypt(counting(0, 20, 1), iv, bytesOf("x")), std::invalid_argument);
    EXPECT_THROW(aesCbcDecrypt(key, counting(0, 8, 1), cipher), std::invalid_argument);
}

TEST(Base64, DecodesLikeDotNet) {
    struct Case {
        std::string text;
        std::optional<std::string> decoded;
    };
    const Case cases[] = {
        {"aGVsbG8=", "hello"},      {" aGVs\r\nbG8= \t", "hello"}, {"aGVsbA==", "hell"}, {"", ""},
        {"aGVsbG8", std::nullopt},   // not whole groups
        {"aGV=bG8=", std::nullopt},  // padding inside
        {"aGVsbG8*", std::nullopt},  // outside the alphabet
        {"a===", std::nullopt},      // too much padding
    };
    for (const auto& c : cases) {
        const auto bytes = base64Decode(c.text);
        if (!c.decoded) {
            EXPECT_FALSE(bytes.has_value()) << c.text;
            continue;
        }
        ASSERT_TRUE(bytes.has_value()) << c.text;
        EXPECT_EQ(std::string(bytes->begin(), bytes->end()), *c.decoded) << c.text;
    }
    EXPECT_EQ(base64Encode(bytesOf("hell")), "aGVsbA==");
}

}  // namespace velmora_test
