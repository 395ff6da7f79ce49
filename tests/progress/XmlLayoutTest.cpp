/*
 * Pins down the XML text of the saved records, since saves already on disk must stay readable.
 * Expected documents are built from the declaration, the namespaces and hand-written members, then
 * compared with what XML::Serialize gives, down to indentation and order. The other direction
 * feeds XML::Deserialize with old, partial, reordered and broken text and checks which values,
 * defaults or errors come out. Amounts such as coins occur twice in a record, masked and plain,
 * and several tests settle how the two work together. The last test covers Utilities::Clone, whose
 * copy must serialize to the same text as its source.
 */
#include "progress/Progress.h"
#include "progress/Utilities.h"
#include "progress/XML.h"
#include "progress/XmlError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <regex>

namespace {

using Game = Progress::Game;

// The line break belongs to the expected text; the root element starts directly behind it.
const std::string Declaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
// The order of the two attributes matters, because they are compared as text.
const std::string Namespaces =
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"";

// The names of the record's own members, in document order.
std::vector<std::string> TopLevelElements(const std::string& xml)
{
    std::vector<std::string> names;
    // Exactly two spaces after a line break mark a direct member: the root has no indentation and
    // nested elements have four spaces or more. A closing tag does not match, since a slash is not
    // allowed in the name, while an empty element such as "<SaveColors />" matches through the
    // space after its name.
    const std::regex member("\n  <([A-Za-z_0-9]+)[ >/]");
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), member); it != std::sregex_iterator(); ++it)
        names.push_back((*it)[1]);
    return names;
}

// The members bring their own indentation and line breaks. Nothing follows the closing tag of the
// root, not even a line break.
std::string Wrapped(const std::string& root, const std::string& members)
{
    return Declaration + "<" + root + " " + Namespaces + ">\n" + members + "</" + root + ">";
}

// Compares the complete document, so a field that is added, renamed, moved or given another
// default fails here.
TEST(XmlLayoutTest, SettingsRecordInFull)
{
    Progress::Settings settings;
    settings.IsSetup = true;
    EXPECT_EQ(XML::Serialize(settings), Wrapped("Settings", "  <IsSetup>true</IsSetup>\n"
                                                            "  <IsSound>true</IsSound>\n"
                                                            "  <IsVibration>true</IsVibration>\n"
                                                            "  <FirstShopAnim>false</FirstShopAnim>\n"
                                                            "  <IsForecast>true</IsForecast>\n"
                                                            "  <IsReduceMotion>false</IsReduceMotion>\n"
                                                            "  <IsColorBlindGroups>false</IsColorBlindGroups>\n"
                                                            "  <TextSize>100</TextSize>\n"));
}

TEST(XmlLayoutTest, SettingsFromBeforeTheDisplaySwitchesKeepTheirDefaults)
{
    // Only two members are given. The stored false for the sound must win over its default, while
    // the missing ones keep theirs, such as true for IsForecast and 100 for TextSize.
    const std::string older = Wrapped("Settings", "  <IsSetup>true</IsSetup>\n"
                                                  "  <IsSound>false</IsSound>\n");
    const Progress::Settings read = XML::Deserialize<Progress::Settings>(older);
    EXPECT_FALSE(read.IsSound);
    EXPECT_TRUE(read.IsForecast);
    EXPECT_FALSE(read.IsReduceMotion);
    EXPECT_FALSE(read.IsColorBlindGroups);
    EXPECT_EQ(read.TextSize, 100);
    // The reverse case: a false that was written must not turn back into the default true on
    // reading.
    Progress::Settings off;
    off.IsForecast = false;
    EXPECT_FALSE(XML::Deserialize<Progress::Settings>(XML::Serialize(off)).IsForecast);
}

// The fields come in a fixed order with the masked amounts among them, and the plain Coins,
// Crystals and UserScore follow at the very end. The order has an effect on reading too, because
// the last element for an amount wins.
TEST(XmlLayoutTest, GameWritesFieldsInOrderThenTheTrueAmounts)
{
    const std::string xml = XML::Serialize(Game());
    const std::vector<std::string> expected = {"UserName",
                                               "SecureCoins",
                                               "SecureCrystals",
                                               "CurrentLevel",
                                               "IdColor",
                                               "KilledEnemyUnits",
                                               "CurrentCharacterID",
                                               "SaveColors",
                                               "Units",
                                               "timeLastGame",
                                               "IsRateUs",
                                               "IsRateUsShow1",
                                               "IsRateUsShow2",
                                               "IsRateUsShow3",
                                               "Retention",
                                               "IsAnalyticsInit",
                                               "DailyMissionsStartDate",
                                               "Achievements",
                                               "DailyMissions",
                                               "CollectedDailyMissionReward",
                                               "IsDiscordReward",
                                               "AdsWatchedTotal",
                                               "TimeFirstLaunch",
                                               "TimeAdsToday",
                                               "AdsCountToday",
                                               "TimeShopGemsRewardUsed",
                                               "TimeShopCoinsRewardUsed",
                                               "IsDiscordShop",
                                               "IsRateShop",
                                               "PVPLeagueID",
                                               "SecureUserScore",
                                               "HighestUserScore",
                                               "PVPSingleWins",
                                               "PVPWinsInRow",
                                               "PvpUsersData",
                                               "FreeUnitGifted",
                                               "TutorialUnitsDone",
                                               "UpgradeUnits",
                                               "UpgradeSpawn",
                                               "UpgradeProfit",
                                               "Coins",
                                               "Crystals",
                                               "UserScore"};
    EXPECT_EQ(TopLevelElements(xml), expected);
    EXPECT_NE(xml.find("\n  <UserName>no_name_player</UserName>\n"), std::string::npos);
    EXPECT_NE(xml.find("\n  <KilledEnemyUnits>0</KilledEnemyUnits>\n"), std::string::npos);
    // An empty list is still written, as an element without content.
    EXPECT_NE(xml.find("\n  <SaveColors />\n"), std::string::npos);
    // A date that was never set is written as the first day of year 1, without a fraction or a
    // zone.
    EXPECT_NE(xml.find("\n  <timeLastGame>0001-01-01T00:00:00</timeLastGame>\n"), std::string::npos);
    EXPECT_NE(xml.find("\n  <PVPLeagueID>1</PVPLeagueID>\n"), std::string::npos);
    // With this start position rfind looks no further than the end of the declaration, so finding
    // the root exactly there means that nothing stands between the two.
    EXPECT_EQ(xml.rfind("<Game " + Namespaces + ">", Declaration.size()), Declaration.size());
}

// An item is named after its type, with "boolean" for a bool. A member without a value, such as
// the ID of the mission, gets no element at all and reads back as having no value.
TEST(XmlLayoutTest, ListItemsAreNamedAfterTheirRecord)
{
    Game game;
    game.SaveColors = {true, false};
    Game::Unit unit;
    unit.ID = "Miner";
    unit.IsBought = true;
    // Stored twice: as OFFSET + 3 in SecureDuplicates and as 3 in Duplicates. The level is not set
    // here and appears as OFFSET + 1 and 1, from its default of 1.
    unit.SetDuplicates(3);
    game.Units = {unit};
    Game::Achievement achievement;
    achievement.ID = "300";
    achievement.Type = "CompleteLevels";
    achievement.Level = 1;
    game.Achievements = {achievement};
    game.DailyMissions = {Game::Mission()}; // no ID: left out
    game.PvpUsersData = {PVP_UserData{"Rival", 40, Country::SouthAfrica, 2, 7, "Elf_01"}};
    const std::string xml = XML::Serialize(game);
    const std::string offset = std::to_string(Game::OFFSET);

    // Each block holds whole lines with their indentation, so both nesting depth and member order
    // are checked. In a unit, as in the game record, the masked values come first and the plain
    // ones last.
    for (const std::string& block : std::vector<std::string>{
             "  <SaveColors>\n    <boolean>true</boolean>\n    <boolean>false</boolean>\n  </SaveColors>\n",
             "  <Units>\n    <Unit>\n      <ID>Miner</ID>\n      <SecureLevel>" + std::to_string(Game::OFFSET + 1) +
                 "</SecureLevel>\n      <SecureDuplicates>" + std::to_string(Game::OFFSET + 3) +
                 "</SecureDuplicates>\n      <NeedDuplicatesToUnlock>false</NeedDuplicatesToUnlock>\n"
                 "      <IsBought>true</IsBought>\n      <Duplicates>3</Duplicates>\n      <Level>1</Level>\n"
                 "    </Unit>\n  </Units>\n",
             std::string("  <Achievements>\n    <Achievement>\n      <ID>300</ID>\n      <Value>0</Value>\n"
                         "      <Collected>false</Collected>\n      <Type>CompleteLevels</Type>\n"
                         "      <Level>1</Level>\n    </Achievement>\n  </Achievements>\n"),
             std::string("  <DailyMissions>\n    <Mission>\n      <Value>0</Value>\n"
                         "      <Collected>false</Collected>\n    </Mission>\n  </DailyMissions>\n"),
             std::string("  <PvpUsersData>\n    <PVP_UserData>\n      <Name>Rival</Name>\n      <Score>40</Score>\n"
                         "      <Country>SouthAfrica</Country>\n      <ColorID>2</ColorID>\n"
                         "      <CharacterLevel>7</CharacterLevel>\n      <CharacterID>Elf_01</CharacterID>\n"
                         "    </PVP_UserData>\n  </PvpUsersData>\n")})
        EXPECT_NE(xml.find(block), std::string::npos) << block << "\nin\n" << xml;

    // Reading the same text back shows that the layout above loses nothing, including the country,
    // which is stored by name and not by number.
    const Game back = XML::Deserialize<Game>(xml);
    EXPECT_EQ(back.SaveColors, game.SaveColors);
    // The sizes are asserted before an element is accessed by index.
    ASSERT_EQ(back.Units.size(), 1u);
    EXPECT_EQ(back.Units[0].ID, "Miner");
    EXPECT_EQ(back.Units[0].Duplicates(), 3);
    EXPECT_EQ(back.Units[0].Level(), 1);
    ASSERT_EQ(back.DailyMissions.size(), 1u);
    EXPECT_FALSE(back.DailyMissions[0].ID);
    ASSERT_EQ(back.PvpUsersData.size(), 1u);
    EXPECT_EQ(back.PvpUsersData[0].Country, Country::SouthAfrica);
    EXPECT_EQ(back.PvpUsersData[0].CharacterID, "Elf_01");
    EXPECT_EQ(back.Achievements[0].Type, "CompleteLevels");
}

TEST(XmlLayoutTest, MaskedCoinsAreStoredBothWays)
{
    Game game;
    game.SetCoins(100);
    // The mask is a plain sum: 100 coins are held as 100 + OFFSET.
    EXPECT_EQ(game.SecureCoins, 100 + Game::OFFSET);
    const std::string xml = XML::Serialize(game);
    EXPECT_NE(xml.find("<SecureCoins>" + std::to_string(100 + Game::OFFSET) + "</SecureCoins>"), std::string::npos);
    EXPECT_NE(xml.find("<Coins>100</Coins>"), std::string::npos);
    EXPECT_EQ(XML::Deserialize<Game>(xml).Coins(), 100);

    // Adding to the masked field is adding to the amount.
    game.SecureCoins += 5;
    // The field went from OFFSET + 100 to OFFSET + 105, and taking the offset off leaves 105.
    EXPECT_EQ(game.Coins(), 105);
    // The largest int leaves no room for a positive offset on top, yet masking and unmasking must
    // still give back the same number.
    EXPECT_EQ(Game::Unmask(Game::Mask(std::numeric_limits<int>::max())), std::numeric_limits<int>::max());
}

// The masked and the plain element disagree on purpose. For the coins OFFSET + 7 comes first and
// 250 second, so 250 remains. For the score -3 comes first and OFFSET + 9 second, so 9 remains.
TEST(XmlLayoutTest, TheTrueAmountElementDecides)
{
    const std::string stored = Wrapped("Game", "  <SecureCoins>" + std::to_string(Game::OFFSET + 7) +
                                                   "</SecureCoins>\n  <Coins>250</Coins>\n"
                                                   "  <UserScore>-3</UserScore>\n  <SecureUserScore>" +
                                                   std::to_string(Game::OFFSET + 9) + "</SecureUserScore>\n");
    const Game game = XML::Deserialize<Game>(stored);
    EXPECT_EQ(game.Coins(), 250);
    // Applied in document order: here the masked field comes last.
    EXPECT_EQ(game.UserScore(), 9);
    // Neither of the two elements for the crystals is present, which leaves the amount at 0.
    EXPECT_EQ(game.Crystals(), 0);
}

TEST(XmlLayoutTest, ReadingByNameKeepsDefaultsAndSkipsTheUnknown)
{
    Game game;
    game.SaveColors = {true, true, true};
    // An empty name is a value of its own. It must come back empty and not as the default name,
    // which is for a missing element, as the partial record below shows.
    game.UserName = "";
    const std::string xml = XML::Serialize(game);
    EXPECT_NE(xml.find("\n  <UserName />\n"), std::string::npos);
    EXPECT_EQ(XML::Deserialize<Game>(xml).UserName, "");

    // Retired is unknown and is skipped together with its child. Stray is skipped inside the list,
    // so SaveColors ends up with one item and not two. The level has line breaks and spaces around
    // the 12, which a number may have.
    const Game partial = XML::Deserialize<Game>(
        Wrapped("Game", "  <Retired><Deep>1</Deep></Retired>\n  <IdColor>4</IdColor>\n  <SaveColors>\n"
                        "    <boolean>false</boolean>\n    <Stray>true</Stray>\n  </SaveColors>\n"
                        "  <CurrentLevel>\n 12 \n</CurrentLevel>\n"));
    EXPECT_EQ(partial.IdColor, 4);
    EXPECT_EQ(partial.CurrentLevel, 12);
    EXPECT_EQ(partial.SaveColors, std::vector<bool>{false});
    EXPECT_EQ(partial.UserName, "no_name_player");
    EXPECT_EQ(partial.PVPLeagueID, 1);
    EXPECT_EQ(partial.CurrentCharacterID, "Miner");
    EXPECT_TRUE(partial.Units.empty());

    // The empty list element must read back as no items, not as one empty item.
    EXPECT_TRUE(XML::Deserialize<Game>(XML::Serialize(Game())).SaveColors.empty());
}

TEST(XmlLayoutTest, ScalarsRoundTripExactly)
{
    Game game;
    // Markup characters, both kinds of quotes, the end mark of a CDATA section, characters of two
    // and three bytes, a control character and a space at the end. The carriage returns matter
    // because an XML parser turns a literal one into a line feed, so they survive only if they are
    // escaped.
    const std::string hostile = "<b>&amp; \"quoted\" 'single' ]]> \xC3\xA9\xE4\xB8\xAD \r\n\r\t\x01 ";
    game.UserName = hostile;
    // Nothing but spaces: text must not be trimmed the way the space around a number is.
    game.CurrentCharacterID = "   ";
    // The text expected for each number. Fifteen digits are still written out in full, while 1e15
    // switches to an exponent. On the small side 0.0001 stays plain and 1e-5 becomes "1E-05", with
    // at least two digits in the exponent.
    const struct {
        double value;
        const char* text;
    } numbers[] = {{0.1, "0.1"},
                   {1e20, "1E+20"},
                   {1e-5, "1E-05"},
                   {0.0001, "0.0001"},
                   {123456789012345.0, "123456789012345"},
                   {1e15, "1E+15"},
                   {-2.5, "-2.5"},
                   {std::numeric_limits<double>::infinity(), "INF"},
                   {-0.0, "-0"},
                   {0.0, "0"},
                   // Sixteen significant digits in the shortest form are written with seventeen.
                   {1.0 / 3.0, "0.33333333333333331"},
                   {-1.526891205551043E-288, "-1.5268912055510429E-288"},
                   {1234567890123456.7, "1234567890123456.8"},
                   {0.1 + 0.2, "0.30000000000000004"},
                   {1e300 / 3.0, "3.3333333333333335E+299"}};
    // The two texts are checked again with every number, as they share the document with it.
    for (const auto& number : numbers) {
        game.KilledEnemyUnits = number.value;
        const std::string xml = XML::Serialize(game);
        EXPECT_NE(xml.find(std::string("<KilledEnemyUnits>") + number.text + "<"), std::string::npos) << number.text;
        const Game back = XML::Deserialize<Game>(xml);
        // Negative zero compares equal to zero, so its sign is covered by the check on the text
        // "-0" above and not by this line.
        EXPECT_EQ(back.KilledEnemyUnits, number.value);
        EXPECT_EQ(back.UserName, hostile);
        EXPECT_EQ(back.CurrentCharacterID, "   ");
    }
    // Kept out of the table because NaN is not equal to itself, so the comparison in the loop
    // would fail.
    game.KilledEnemyUnits = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(std::isnan(XML::Deserialize<Game>(XML::Serialize(game)).KilledEnemyUnits));
}

TEST(XmlLayoutTest, UnreadableTextIsAnError)
{
    // Each body is well-formed but holds one value that does not fit its field. 4294967296 is two
    // to the power of 32, which does not fit an int and would become 0 if it were cut to 32 bits.
    // Infinity is accepted as "INF", not as "infinity". An empty element is fine for a name or a
    // list but not for a number such as Coins.
    const char* bodies[] = {
        "  <CurrentLevel>twelve</CurrentLevel>\n",
        "  <CurrentLevel>4294967296</CurrentLevel>\n",
        "  <IsRateUs>yes</IsRateUs>\n",
        "  <KilledEnemyUnits>infinity</KilledEnemyUnits>\n",
        "  <TimeFirstLaunch>soon</TimeFirstLaunch>\n",
        "  <PvpUsersData><PVP_UserData><Country>Atlantis</Country></PVP_UserData></PvpUsersData>\n",
        "  <Coins></Coins>\n",
    };
    for (const char* body : bodies)
        EXPECT_THROW(XML::Deserialize<Game>(Wrapped("Game", body)), XmlError) << body;
    // Here the document as a whole is at fault: no text, no XML, a closing tag that does not
    // match, and a valid document whose root belongs to another record.
    for (const char* text : {"", "not xml", "<Game><IdColor>1</Game>", "<?xml version=\"1.0\"?><Settings />"})
        EXPECT_THROW(XML::Deserialize<Game>(text), XmlError) << text;
}

TEST(XmlLayoutTest, CloneIsADeepCopy)
{
    Game game;
    Game::Unit unit;
    unit.ID = "Elf_King";
    unit.SetLevel(9);
    game.Units = {unit};
    // The present time instead of a round one, so that a fraction of a second lost in copying
    // would show in the ticks.
    game.timeLastGame = DateTime::Now();
    Game copy = Utilities::Clone(game);
    // Changing the level in the copy to 10 must leave the original at 9; with shared units both
    // would change.
    copy.Units[0].SetLevel(10);
    EXPECT_EQ(game.Units[0].Level(), 9);
    EXPECT_EQ(copy.timeLastGame.Ticks(), game.timeLastGame.Ticks());
    // Comparing the whole text also covers the fields that are not checked one by one above.
    EXPECT_EQ(XML::Serialize(Utilities::Clone(game)), XML::Serialize(game));
}

}
