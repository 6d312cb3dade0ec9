/*
 * These tests pin the two text ciphers to fixed OpenSSL results, so stored data stays readable
 * only if key handling, padding and base64 form all remain as they are. OmbEncryptor and
 * EncryptionTool share the configured key and can read each other's text, but they differ on empty
 * input. The remaining cases cover refused keys, damaged text and what may appear in logs and
 * error messages.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "foundation/data/encryption/DataCipherSettings.h"
#include "foundation/data/encryption/EncryptionTool.h"
#include "foundation/data/encryption/OmbEncryptor.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Log.h"

using ombrix::data::DataCipherSettings;
using ombrix::data::OmbEncryptor;

namespace {

// Returning the message as text lets refused and accepted keys be compared in the same way.
// Exceptions of other types are not caught and fail the calling test.
std::string messageOf(const std::string& key) {
    try {
        OmbEncryptor cipher(key);
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "no error";
}

}  // namespace

TEST(OmbEncryptor, MatchesTheOpensslCommandLineWithAZeroIv) {
    // printf '{"_currentLevel":7}' | openssl enc -aes-256-cbc -K <hex of the key setting>
    //   -iv 00000000000000000000000000000000 -base64 -A
    const OmbEncryptor cipher(DataCipherSettings::key());
    // The 19 bytes of text are padded to two blocks of 16, and those 32 bytes become 44 base64
    // characters. The expected value holds only for the configured key.
    EXPECT_EQ(cipher.EncryptString(R"({"_currentLevel":7})"), "Jtzdbp0qI4WlLcfavRSY1xhxmGhh+JlAt67Dsnbj2A8=");
    EXPECT_EQ(cipher.DecryptString("Jtzdbp0qI4WlLcfavRSY1xhxmGhh+JlAt67Dsnbj2A8="), R"({"_currentLevel":7})");
}

TEST(OmbEncryptor, RoundTripsAnyTextAndMapsEmptyToEmpty) {
    const OmbEncryptor cipher(DataCipherSettings::key());
    // The sixteen-byte text fills a block exactly, which forces a whole extra block of padding.
    // The third text has multi-byte characters, so lengths must be counted in bytes.
    for (const std::string& text : {std::string("a"), std::string("exactly sixteen!"),
                                    std::string("Größe 北京 🎲 ünlimited"), std::string(1000, 'x')}) {
        EXPECT_EQ(cipher.DecryptString(cipher.EncryptString(text)), text);
    }
    // Empty text skips the cipher in both directions, unlike in EncryptionTool, where it becomes a
    // padding block.
    EXPECT_EQ(cipher.EncryptString(""), "");
    EXPECT_EQ(cipher.DecryptString(""), "");
}

TEST(OmbEncryptor, RefusesKeysOfAnyOtherLengthWithTheirMessage) {
    EXPECT_EQ(messageOf(""), "Invalid key: Key cannot be null or empty. (Parameter 'key')");
    EXPECT_EQ(messageOf(std::string(31, 'k')), "Invalid key: Key length must be 32. (Parameter 'key')");
    EXPECT_EQ(messageOf(std::string(33, 'k')), "Invalid key: Key length must be 32. (Parameter 'key')");
    EXPECT_EQ(messageOf(std::string(32, 'k')), "no error");
}

TEST(OmbEncryptor, DamagedOrForeignTextIsAnErrorForTheCaller) {
    const OmbEncryptor cipher(DataCipherSettings::key());
    const OmbEncryptor other(std::string(32, 'o'));
    EXPECT_THROW(cipher.DecryptString("not base64!"), platform::FormatException);
    EXPECT_THROW(cipher.DecryptString("AAAA"), std::runtime_error);  // not whole blocks
    // This input is proper base64 and whole blocks, so the error can come only from deciphering
    // with a different key.
    EXPECT_THROW(other.DecryptString(cipher.EncryptString("a saved inventory")), std::runtime_error);
}

TEST(DataCipherSettings, NeitherTheKeyNorTheIvIsEverLogged) {
    // The capture has to start before the cipher is created, so that messages from construction
    // are searched too.
    platform::LogCapture log;
    const OmbEncryptor cipher(DataCipherSettings::key());
    cipher.EncryptString("text");
    try {
        cipher.DecryptString("AAAA");
    } catch (const std::exception&) {
    }
    ::setenv("VELMORA_CRYPTO_DATAIV", "c2hvcnQ=", 1);
    try {
        // iv() has to read the variable at this call, since it was set only after the cipher had
        // been used.
        DataCipherSettings::iv();
        ADD_FAILURE() << "a short IV was taken";
    } catch (const std::runtime_error& e) {
        // The error may say that the value is unusable but must not quote it. The search leaves
        // out the trailing "=", so a quotation without padding is found too.
        EXPECT_EQ(std::string(e.what()).find("c2hvcnQ"), std::string::npos);
    }
    ::unsetenv("VELMORA_CRYPTO_DATAIV");
    for (const auto& entry : log.entries()) {
        EXPECT_EQ(entry.text.find(DataCipherSettings::key()), std::string::npos) << entry.text;
    }
}

TEST(EncryptionTool, EnciphersEmptyTextAsOnePaddingBlockAndDigestsLikeOpenssl) {
    const ombrix::utilities::encryption::EncryptionTool tool;
    // printf '' | openssl enc -aes-256-cbc -K <key hex> -iv 00..00 -base64 -A
    EXPECT_EQ(tool.EncryptString(""), "lazCKu6lQ3i+6Crac16AQw==");
    EXPECT_EQ(tool.DecryptString("lazCKu6lQ3i+6Crac16AQw=="), "");
    EXPECT_EQ(tool.DecryptString(OmbEncryptor(DataCipherSettings::key()).EncryptString("same key")), "same key");
    // printf 'Dev' | openssl md5 -binary | base64
    EXPECT_EQ(tool.CreateMD5("Dev"), "VfN9H9SD9qhTeWQP5RqvqA==");
}
