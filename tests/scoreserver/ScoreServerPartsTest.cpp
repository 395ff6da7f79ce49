#include "scoreserver/ScoresCommandLine.h"
#include "scoreserver/SubmitKey.h"
#include "scoreserver/WellFormedUtf8.h"

#include "engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(WellFormedUtf8, DecodesWellFormedTextOnly)
{
    const struct {
        std::string text;
        std::optional<std::size_t> count;
    } cases[] = {
        {"", 0},
        {"abc", 3},
        {"\xC3\xA9t\xC3\xA9", 3},
        {"\xE4\xB8\xAD\xF0\x9F\x98\x80", 2},
        {"\xC3", std::nullopt}, // cut short
        {"\xC3\x28", std::nullopt}, // bad continuation
        {"\xC0\xAF", std::nullopt}, // overlong '/'
        {"\xED\xA0\x80", std::nullopt}, // surrogate
        {"\xF4\x90\x80\x80", std::nullopt}, // above U+10FFFF
        {"\xFF", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<std::u32string> points = WellFormedUtf8::Decode(c.text);
        EXPECT_EQ(points ? std::optional(points->size()) : std::nullopt, c.count) << testing::PrintToString(c.text);
    }
}

TEST(SubmitKey, MatchesOnlyTheWholeKeyAndReadsItFromTheFirstLineOfAFile)
{
    const SubmitKey key("quirn");
    EXPECT_TRUE(key.Matches("quirn"));
    for (const char* wrong : {"", "quir", "quirnn", "Quirn", "quirm"})
        EXPECT_FALSE(key.Matches(wrong)) << wrong;

    TempFolder folder("territories-scores-test");
    namespace fs = std::filesystem;
    const auto write = [&](const char* name, const char* text, fs::perms mode) {
        std::ofstream(folder / name) << text;
        fs::permissions(folder / name, mode);
    };
    write("key", "  s3cret \nsecond line\n", fs::perms::owner_read | fs::perms::owner_write);
    write("blank", "\n", fs::perms::owner_read);
    EXPECT_TRUE(SubmitKey::FromFile(folder / "key").Matches("s3cret"));
    EXPECT_THROW(SubmitKey::FromFile(folder / "blank"), std::runtime_error);
    EXPECT_THROW(SubmitKey::FromFile(folder / "missing"), std::runtime_error);

    // A key other users may read or change is refused, saying how to make it private.
    for (const fs::perms shared : {fs::perms::group_read, fs::perms::others_read, fs::perms::others_write}) {
        write("shared", "s3cret\n", fs::perms::owner_read | shared);
        try {
            SubmitKey::FromFile(folder / "shared");
            ADD_FAILURE() << "mode " << std::oct << static_cast<unsigned>(shared) << " accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("chmod 600"), std::string::npos) << e.what();
        }
    }
}

TEST(ScoresCommandLine, ReadsEveryOptionAndRefusesBadOnes)
{
    const ScoresCommandLine line =
        ScoresCommandLine::Parse({"--listen", "[::1]:8443", "--cert", "c.pem", "--key", "k.pem", "--key-file",
                                  "submit.key", "--redis", "127.0.0.1:6379", "--redis-prefix", "eu:", "--threads", "64",
                                  "--per-address", "8", "--confirm-videos", "off"});
    EXPECT_EQ(line.server.host, "::1");
    EXPECT_EQ(line.server.port, 8443);
    EXPECT_EQ(line.server.certificateFile, "c.pem");
    EXPECT_EQ(line.server.privateKeyFile, "k.pem");
    EXPECT_EQ(line.keyFile, "submit.key");
    EXPECT_EQ(line.redisHost, "127.0.0.1");
    EXPECT_EQ(line.redisPort, 6379);
    EXPECT_EQ(line.redisPrefix, "eu:");
    EXPECT_EQ(line.server.threads, 64);
    EXPECT_EQ(line.server.connectionsPerAddress, 8);
    EXPECT_FALSE(line.server.confirmVideos);
    EXPECT_TRUE(ScoresCommandLine::Parse({"--help"}).help);
    EXPECT_EQ(ScoresCommandLine::Parse({"--db", "x.sqlite"}).database, "x.sqlite");

    const std::vector<std::vector<std::string>> bad = {
        {"--listen", "8080"},        {"--listen", "host:70000"},
        {"--listen", "host:"},       {"--threads", "0"},
        {"--confirm-videos", "yes"}, {"--db"},
        {"--unknown", "x"},          {"stray"},
        {"--redis", "host:0"},       {"--per-address", "0"},
    };
    for (const auto& arguments : bad)
        EXPECT_THROW(ScoresCommandLine::Parse(arguments), std::invalid_argument) << testing::PrintToString(arguments);
}

}
