/*
 * Checks how a setting gets its value from four layers: compiled-in default, file, environment and
 * command line. The tests feed those layers through scratch files and a fake environment, then
 * read back the value, its source and the description. Two kinds of failure are kept apart: asking
 * for an undeclared key or the wrong type is a std::logic_error, while bad input from outside is a
 * std::runtime_error whose text says where it came from. The secret key must stay out of both
 * descriptions and errors.
 */
#include "common/GameSettings.h"

#include "engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace {

// Stands in for the process environment, with null for an unset variable. The lambda holds its own
// copy of the map because callers pass a temporary; the pointer it returns points into that copy
// and is good only while the lookup itself lives.
Settings::EnvironmentLookup FakeEnvironment(const std::map<std::string, std::string>& variables)
{
    return [variables](const std::string& name) -> const char* {
        auto it = variables.find(name);
        return it == variables.end() ? nullptr : it->second.c_str();
    };
}

// The stream is a temporary, so it is closed and flushed when the statement ends and the file is
// complete before anything loads it. Opening it also empties an earlier file of the same name.
void Write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

// Turns a failure into its text so that it can be compared. Only std::runtime_error is caught: a
// std::logic_error passes through and fails the test, since it means the test itself asked for
// something undeclared.
std::string ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no error";
}

TEST(GameSettingsTest, DefaultsAreCompiledIn)
{
    const Settings settings = GameSettings::Make();
    EXPECT_EQ(settings.String(GameSettings::AdUnitRewarded), "sim-rewarded-1");
    EXPECT_EQ(settings.String(GameSettings::ScoreServerHost), "https://scores.territories.example");
    EXPECT_EQ(settings.String(GameSettings::ScoreSubmitKey), "quirn");
    EXPECT_TRUE(settings.IsSecret(GameSettings::ScoreSubmitKey));
    EXPECT_DOUBLE_EQ(settings.Number(Settings::AdFillRate), 0.9);
    EXPECT_DOUBLE_EQ(settings.Number(Settings::HttpTotalTimeoutSeconds), 30);
    EXPECT_FALSE(settings.Flag(Settings::Offline));
    // Offline is declared as a flag, and reading it as a number is a programming error, not a
    // conversion to 0 or 1.
    EXPECT_THROW(settings.Number(Settings::Offline), std::logic_error);
    EXPECT_THROW(settings.String("NoSuchSetting"), std::logic_error);
}

TEST(GameSettingsTest, TheGamesKeysJoinTheEnginesOnceEach)
{
    // Without the game's declarations the engine's own keys still work, but the game's keys are
    // unknown.
    const Settings engineOnly;
    EXPECT_THROW(engineOnly.String(GameSettings::ScoreServerHost), std::logic_error);
    EXPECT_DOUBLE_EQ(engineOnly.Number(Settings::AdFillRate), 0.9);
    std::vector<Settings::Declaration> twice = GameSettings::Declarations();
    // Offline already comes with the engine, so declaring it again must be refused even though the
    // rest of the list is valid.
    twice.push_back({Settings::Offline, Settings::Kind::Flag, false, 0, 0, "true"});
    EXPECT_THROW(Settings settings(twice), std::logic_error);
}

TEST(GameSettingsTest, CommandLineBeatsEnvironmentBeatsFileBeatsDefaultInAnyOrder)
{
    TempFolder folder;
    Write(folder / "game.cfg", "# comment line\n\n"
                               "  AdUnitBanner = from-file  \r\n"
                               "AdUnitInterstitial=from-file\n"
                               "AdUnitRewarded = from-file\n"
                               "CommunityInviteLink = https://example.org/invite#anchor\n"
                               "Offline = YES\n");
    // A variable's name is TERRITORIES_ followed by the key in capitals. AdUnitRewarded is set in
    // three layers, AdUnitInterstitial in two and AdUnitBanner in the file alone, so a wrong rank
    // shows up in one of them.
    const auto environment = FakeEnvironment({{"TERRITORIES_ADUNITINTERSTITIAL", "from-env"},
                                              {"TERRITORIES_ADUNITREWARDED", "from-env"},
                                              {"TERRITORIES_ADFILLRATE", "0.25"}});
    const auto check = [](const Settings& s) {
        EXPECT_EQ(s.String(GameSettings::AdUnitBanner), "from-file");
        EXPECT_EQ(s.String(GameSettings::AdUnitInterstitial), "from-env");
        EXPECT_EQ(s.String(GameSettings::AdUnitRewarded), "from-command-line");
        // No layer mentions this key, so the default must show through.
        EXPECT_EQ(s.String(GameSettings::AdUnitAppOpen), "sim-app-open-1");
        EXPECT_EQ(s.String(GameSettings::CommunityInviteLink), "https://example.org/invite#anchor");
        EXPECT_TRUE(s.Flag(Settings::Offline));
        EXPECT_DOUBLE_EQ(s.Number(Settings::AdFillRate), 0.25);
        EXPECT_EQ(s.SourceOf(GameSettings::AdUnitInterstitial), Settings::Source::Environment);
    };

    Settings inOrder = GameSettings::Make();
    inOrder.LoadFile(folder / "game.cfg");
    inOrder.ApplyEnvironment(environment);
    inOrder.Set(GameSettings::AdUnitRewarded, "from-command-line");
    check(inOrder);

    // Loading the weakest layer last must not overwrite stronger ones. Plain last-one-wins
    // assignment would leave AdUnitRewarded as from-file here.
    Settings reversed = GameSettings::Make();
    reversed.Set(GameSettings::AdUnitRewarded, "from-command-line");
    reversed.ApplyEnvironment(environment);
    reversed.LoadFile(folder / "game.cfg");
    check(reversed);
    EXPECT_NE(reversed.Describe().find("AdUnitBanner = from-file (" + (folder / "game.cfg:3").string() + ")"),
              std::string::npos)
        << reversed.Describe();
}

TEST(GameSettingsTest, BadInputNamesWhereItCameFrom)
{
    TempFolder folder;
    const std::string file = (folder / "bad.cfg").string();
    // The expected error may be just the start of the message, as in the 5s row, where the
    // explanation after the value is left open.
    const struct {
        std::string content;
        std::string error;
    } cases[] = {
        {"# fine\nColour = red\n", file + ":2: unknown setting 'Colour'"},
        {"AdUnitBanner\n", file + ":1: expected 'Key = Value'"},
        {"\n\nHttpConnectTimeoutSeconds = ten\n",
         file + ":3: bad value 'ten' for HttpConnectTimeoutSeconds: expected a number from 0.1 to 3600"},
        {"AdFillRate = 1.5\n", file + ":1: bad value '1.5' for AdFillRate: expected a number from 0 to 1"},
        {"HttpTotalTimeoutSeconds = 5s\n", file + ":1: bad value '5s'"},
        {"Offline = maybe\n", file + ":1: bad value 'maybe' for Offline: expected true or false"},
        {"Renderer = soft\n", file + ":1: bad value 'soft' for Renderer: expected one of: auto software accelerated"},
        {"ScoreServerHost = ftp://scores.example\n", file + ":1: bad value 'ftp://scores.example' for ScoreServerHost"},
        {"StoreLinkGame = https://\n", file + ":1: bad value 'https://' for StoreLinkGame"},
    };
    for (const auto& c : cases) {
        Write(file, c.content);
        // A fresh object per case keeps one rejected file from affecting the next.
        Settings settings = GameSettings::Make();
        // Cuts the message to the expected length before comparing. A message that is too short
        // still differs, so "no error" cannot pass.
        EXPECT_EQ(ErrorOf([&] { settings.LoadFile(file); }).substr(0, c.error.size()), c.error) << c.content;
    }

    Settings settings = GameSettings::Make();
    EXPECT_EQ(ErrorOf([&] { settings.LoadFile(folder / "missing.cfg"); }),
              "cannot read settings file '" + (folder / "missing.cfg").string() + "': No such file or directory");
    EXPECT_EQ(ErrorOf([&] {
                  settings.ApplyEnvironment(FakeEnvironment({{"TERRITORIES_OFFLINE", "perhaps"}}));
              }),
              "environment variable TERRITORIES_OFFLINE: bad value 'perhaps' for Offline: expected true or false");
    // The command line has no line number to give, so the source is named in words.
    EXPECT_EQ(ErrorOf([&] { settings.Set("Nope", "1"); }), "command line: unknown setting 'Nope'");
    EXPECT_FALSE(settings.Flag(Settings::Offline)) << "a rejected value changes nothing";
}

TEST(GameSettingsTest, TheSecretNeverAppearsInDescriptionsOrErrors)
{
    TempFolder folder;
    Settings settings = GameSettings::Make();
    // The compiled-in key is masked too, not just one supplied from outside.
    EXPECT_EQ(settings.Describe().find("quirn"), std::string::npos);
    settings.ApplyEnvironment(FakeEnvironment({{"TERRITORIES_SCORESUBMITKEY", "zxqvb"}}));
    EXPECT_EQ(settings.String(GameSettings::ScoreSubmitKey), "zxqvb");
    const std::string description = settings.Describe();
    // The mask hides the value but keeps the key and its source, so one can still tell which layer
    // supplied it.
    EXPECT_NE(description.find("ScoreSubmitKey = *** (environment variable TERRITORIES_SCORESUBMITKEY)"),
              std::string::npos)
        << description;
    EXPECT_EQ(description.find("zxqvb"), std::string::npos);
    EXPECT_NE(description.find("AdUnitBanner = sim-banner-1 (default)"), std::string::npos);

    // A mistyped line holding the key must not echo it back.
    Write(folder / "typo.cfg", "ScoreSubmitKey quirn\n");
    // With no equals sign the line cannot be split into key and value, so the error must not quote
    // the line at all.
    EXPECT_EQ(ErrorOf([&] { settings.LoadFile(folder / "typo.cfg"); }).find("quirn"), std::string::npos);
}
}
