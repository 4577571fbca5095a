/*
 * Pins down the bytes of encrypted saves: the derived key and ciphertext are compared with fixed
 * values and with the openssl command, then the file header and the parsing of cipher settings are
 * checked. AES pads its input with zeros to whole 16-byte blocks, and EncryptedFileStorage puts a
 * four-byte version in front of the result. Decrypting leaves the padding in place, so a reader
 * has to find the end of the text itself. If the known answers changed, saves already written
 * could no longer be read.
 */
#include "app/persistence/aes_cipher.hpp"
#include "app/persistence/cipher_settings.hpp"
#include "app/persistence/file_storages.hpp"
#include "profile_fixture.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"
#include "test_paths.hpp"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace app {
namespace {

// Gives two lower-case digits per byte, a form the openssl command accepts for -K and -iv. The
// buffer holds the two digits and the closing zero.
std::string Hex(std::span<const std::uint8_t> bytes) {
    std::string s;
    char b[3];
    for (auto v : bytes) {
        std::snprintf(b, sizeof b, "%02x", v);
        s += b;
    }
    return s;
}

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

AES::Context TestContext() {
    auto c = test::TestCipher();
    // The context takes the salt before the password, so the order here matters: exchanging them
    // would derive another key.
    return {128, c.salt, c.password, c.iv};
}

// Worked out once with the openssl command line (kdf PBKDF2/SHA1/1000 and enc -aes-128-cfb -nopad).
TEST(SaveCipher, MatchesKnownAnswer) {
    const auto context = TestContext();
    EXPECT_EQ(Hex(AES::DeriveKey(context)), "d7b25077574ecb705f53bce9df575caa");
    const auto cipher = AES::Encrypt(Bytes("{\"a\":1}"), context); // padded with 9 zero bytes
    EXPECT_EQ(Hex(cipher), "8583f084bf71e7df05cef1750a32ae88");
    auto plain = AES::Decrypt(cipher, context);
    ASSERT_EQ(plain.size(), 16u);
    EXPECT_EQ(std::string(plain.begin(), plain.begin() + 7), "{\"a\":1}");
    EXPECT_TRUE(std::all_of(plain.begin() + 7, plain.end(), [](auto b) { return b == 0; }));
    // Aligned input gets no padding; a length off the block size cannot be decrypted.
    EXPECT_EQ(AES::Encrypt(std::vector<std::uint8_t>(32, 7), context).size(), 32u);
    EXPECT_THROW(AES::Decrypt(std::vector<std::uint8_t>(20), context), runtime::Exception);
}

// Returns the command's standard output as raw bytes, appended by count so that zero bytes
// survive. A command that cannot be started gives an empty string, and the exit status is dropped,
// so callers judge by the output alone.
std::string RunCommand(const std::string& command) {
    std::string out;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
            out.append(buf, n);
        ::pclose(p);
    }
    return out;
}

TEST(SaveCipher, AgreesWithTheOpensslCommand) {
    if (std::system("openssl version >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no openssl command; the known answer above still holds";
    test::TempFolder dir;
    const auto context = TestContext();
    const std::string key = Hex(AES::DeriveKey(context));
    // An AES iv is one 16-byte block, so only the first 16 characters go to the command; the
    // results agree only if the game's cipher makes the same cut.
    const std::string iv = Hex(Bytes(context.VIKey.substr(0, 16)));
    const std::string text = "{\"t\":\"Data.ProfileJsonData\",\"v\":{\"Version\":2,\"note\":\"цветы\"}}";
    // The key and iv are passed outright, so openssl derives nothing from a password and both
    // sides start from the same bytes.
    const std::string enc = "openssl enc -aes-128-cfb -nopad -K " + key + " -iv " + iv;

    // The game encrypts, the command decrypts.
    const auto cipher = AES::Encrypt(Bytes(text), context);
    // The stream is a temporary, destroyed at the end of this statement; that flushes and closes
    // the file before the command reads it.
    std::ofstream((dir.path / "game.bin").string(), std::ios::binary)
        .write(reinterpret_cast<const char*>(cipher.data()), static_cast<std::streamsize>(cipher.size()));
    const std::string plain = RunCommand(enc + " -d -in " + (dir.path / "game.bin").string());
    ASSERT_EQ(plain.size(), cipher.size());
    EXPECT_EQ(plain.substr(0, text.size()), text);

    // The command encrypts (zero-padded input), the game decrypts.
    std::string padded = text + std::string((16 - text.size() % 16) % 16, '\0');
    // The padding formula adds 9 zeros to 7 bytes and none to 32; without its outer % 16, aligned
    // text would get a whole extra block.
    std::ofstream((dir.path / "tool.txt").string(), std::ios::binary)
        .write(padded.data(), static_cast<std::streamsize>(padded.size()));
    const std::string toolCipher = RunCommand(enc + " -e -in " + (dir.path / "tool.txt").string());
    EXPECT_EQ(toolCipher, std::string(cipher.begin(), cipher.end()));
    const auto back = AES::Decrypt(Bytes(toolCipher), context);
    EXPECT_EQ(std::string(back.begin(), back.end()), padded);
}

TEST(SaveCipher, EncryptedFileHasHeaderThenCiphertext) {
    EncryptedFileStorage storage(test::TestCipher());
    const auto file = storage.Encode(std::vector<std::uint8_t>(100, 'x'));
    // 100 bytes are padded to seven blocks, 112 bytes, behind the 4-byte header.
    ASSERT_EQ(file.size(), 4u + 112u);
    // The header is the format version, 1, as a 32-bit number with its lowest byte first.
    EXPECT_EQ(Hex(std::span(file).first(4)), "01000000");
    // The 12 padding zeros are still there after decoding.
    EXPECT_EQ(storage.Decode(file, "p").size(), 112u);
    EXPECT_TRUE(storage.Decode(std::vector<std::uint8_t>{1, 0, 0, 0}, "p").empty());

    runtime::LogCapture log;
    std::vector<std::uint8_t> other{2, 0, 0, 0, 9, 9};
    EXPECT_TRUE(storage.Decode(other, "p").empty());
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error,
                             "p: File version mismatch: loadedVersion=2, currentVersion=1"));
    // Too short to hold a header, so this throws, whereas a bare header or another version gives
    // empty data.
    EXPECT_THROW(storage.Decode(std::vector<std::uint8_t>{1, 0, 0}, "p"), runtime::Exception);
}

TEST(CipherSettings, RefusesMalformedSettingsWithoutShowingThem) {
    EXPECT_EQ(ParseCipherSettings(
                  R"({"password":"TestPassword0001","salt":"TestSaltValue002","iv":"TestInitVector03X"})")
                  .iv,
              "TestInitVector03X");
    // The accepted password and salt have 16 characters and the iv 17, so the iv ending in XY is
    // one too long. In the raw string, \t is left for the JSON parser, which makes it a tab: that
    // password has the right length but a control character.
    const char* bad[] = {
        "",
        "[]",
        R"({"password":"TestPassword0001","salt":"TestSaltValue002"})",
        R"({"password":"short","salt":"TestSaltValue002","iv":"TestInitVector03X"})",
        R"({"password":"TestPassword0001","salt":"TestSaltValue002","iv":"TestInitVector03XY"})",
        R"({"password":"TestPassword000\t","salt":"TestSaltValue002","iv":"TestInitVector03X"})",
        R"({"password":"TestPassword0001","salt":"TestSaltValue00é","iv":"TestInitVector03X"})",
    };
    for (const char* text : bad) {
        try {
            ParseCipherSettings(text);
            ADD_FAILURE() << text;
        } catch (const runtime::FormatException& e) {
            // The message must not quote the input, which contains the password and salt.
            EXPECT_EQ(std::string(e.what()).find("TestSalt"), std::string::npos) << e.what();
        }
    }
}

TEST(CipherSettings, TheShippedSettingsAreWellFormed) {
    std::ifstream in(std::string(PETAL_SOURCE_DIR) + "/content/settings/cipher.json");
    std::stringstream text;
    text << in.rdbuf();
    // A missing file would leave the text empty, which the parser refuses, so this also fails when
    // the settings file is absent.
    EXPECT_NO_THROW(ParseCipherSettings(text.str()));
}

} // namespace
} // namespace app
