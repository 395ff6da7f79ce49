// Reading and writing the world files: what a well-formed file gives and how a bad one is reported.
#include "engine/platform/TempFolder.h"
#include "world/MapFileParser.h"
#include "world/PaletteFileParser.h"
#include "world/WorldDataError.h"
#include "world/WorldDataLoader.h"
#include "world/WorldDataWriter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using testing::HasSubstr;

namespace {

const char* const SmallMap = R"(# a comment
map Test
style Earth
camera 0,0 20

continent 0
  points -5,-5 5,-5
  points 5,5 -5,5
level 0
  camera 0.5,-1.25 6
  tutorial 1 0
  area 0 group 2 at 1,1 wait 7.5 first yes
    points 0,0 2,0 2,2 0,2
  area 1 group 1 at -1,-1
    points -2,-2 0,-2 0,0
level 1
  camera 0,0 8
  area 0 group 0 at 3,3 first yes
    points 2,2 4,2 4,4
)";

MapData ParseMap(const std::string& text)
{
    std::istringstream in(text);
    // The name is a label for the messages; the text comes from the stream.
    return MapFileParser::Parse(in, "test.txt");
}

std::string MapError(const std::string& text)
{
    // Other exception types pass through and fail the test, so a fault has to arrive as a
    // WorldDataError. Text that parses gives "no error", which matches none of the expected
    // messages.
    try {
        ParseMap(text);
    } catch (const WorldDataError& error) {
        return error.what();
    }
    return "no error";
}

// Changes the first occurrence in its own copy of the text. If the piece to swap is not there, the
// EXPECT names it and replace then throws std::out_of_range, so a case cannot run on unchanged
// text.
std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// The temporary stream closes at the end of the statement, so the file is complete before the next
// line loads it. An existing file is overwritten.
void WriteFile(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

} // namespace

TEST(WorldFiles, MapFileGivesEveryField)
{
    MapData map = ParseMap(SmallMap);
    EXPECT_EQ(map.Name, "Test");
    EXPECT_EQ(map.Style, "Earth");
    EXPECT_EQ(map.CameraMap.Size, 20.0f);
    ASSERT_EQ(map.Continents.size(), 1u);
    // The outline is spread over two 'points' lines of two points each, which have to join into
    // one.
    EXPECT_EQ(map.Continents[0].Outline.size(), 4u);
    ASSERT_EQ(map.Levels.size(), 2u);

    const LevelData& level = map.Levels[0];
    EXPECT_EQ(level.CameraForLevel.Position, glm::vec2(0.5f, -1.25f));
    EXPECT_EQ(level.CameraForLevel.Size, 6.0f);
    ASSERT_TRUE(level.Tutorial);
    EXPECT_EQ(level.Tutorial->From, 1);
    EXPECT_EQ(level.Tutorial->To, 0);
    ASSERT_EQ(level.Areas.size(), 2u);
    EXPECT_EQ(level.Areas[0].GroupID, 2);
    EXPECT_EQ(level.Areas[0].Position, glm::vec2(1.0f, 1.0f));
    EXPECT_EQ(level.Areas[0].Shape.size(), 4u);
    EXPECT_EQ(level.Areas[0].AISettings.WaitTime, 7.5f);
    EXPECT_TRUE(level.Areas[0].AISettings.CanAttackFirst);
    // Without an ai part an area keeps the default tuning.
    EXPECT_EQ(level.Areas[1].AISettings, AISettingsData{});
    // One key alone changes only itself.
    EXPECT_EQ(map.Levels[1].Areas[0].AISettings.WaitTime, 5.0f);
    EXPECT_TRUE(map.Levels[1].Areas[0].AISettings.CanAttackFirst);
    // Level 1 has no tutorial line, so the optional stays empty.
    EXPECT_FALSE(map.Levels[1].Tutorial);
}

TEST(WorldFiles, WrittenMapReadsBackTheSame)
{
    MapData map = ParseMap(SmallMap);
    std::ostringstream written;
    // The blank line in the header matters: it has to come out as a bare '#', or the header would
    // break off there instead of staying one block of comment.
    WorldDataWriter::WriteMap(written, map, "header\n\nsecond line");
    EXPECT_THAT(written.str(), testing::StartsWith("# header\n#\n# second line\nmap Test\n"));

    // The data is compared rather than the text, since the writer is free to lay out the file
    // differently from SmallMap and puts a header of its own on top.
    MapData again = ParseMap(written.str());
    ASSERT_EQ(again.Levels.size(), map.Levels.size());
    // Compared without tolerance: coordinates have to be written so that they parse back to the
    // very same floats.
    EXPECT_EQ(again.Continents[0].Outline, map.Continents[0].Outline);
    for (std::size_t l = 0; l < map.Levels.size(); ++l) {
        EXPECT_EQ(again.Levels[l].CameraForLevel.Position, map.Levels[l].CameraForLevel.Position);
        EXPECT_EQ(again.Levels[l].Tutorial.has_value(), map.Levels[l].Tutorial.has_value());
        ASSERT_EQ(again.Levels[l].Areas.size(), map.Levels[l].Areas.size());
        for (std::size_t a = 0; a < map.Levels[l].Areas.size(); ++a) {
            EXPECT_EQ(again.Levels[l].Areas[a].Shape, map.Levels[l].Areas[a].Shape);
            EXPECT_EQ(again.Levels[l].Areas[a].AISettings, map.Levels[l].Areas[a].AISettings);
            EXPECT_EQ(again.Levels[l].Areas[a].GroupID, map.Levels[l].Areas[a].GroupID);
        }
    }
}

TEST(WorldFiles, BadMapLinesAreReportedWithFileAndLine)
{
    struct Case {
        std::string from, to, message;
    };
    // Counted over the outline's lines: the one that passes the cap is named.
    std::string tooManyPoints = "    points";
    for (int i = 0; i < 1999; ++i)
        tooManyPoints += " " + std::to_string(i) + ",0";
    tooManyPoints += "\n    points 1,1 2,2";
    const Case cases[] = {
        {"    points -2,-2 0,-2 0,0", tooManyPoints,
         "test.txt:16: area 1 has more than 2000 points (its outline starts on line 14)"},
        {"map Test", "mapp Test", "test.txt:2: a map file starts with 'map NAME'"},
        {"camera 0,0 20", "camera 0,0 -1", "test.txt:4: a camera size must be above zero"},
        {"camera 0,0 20", "camera 0;0 20", "test.txt:4: '0;0' is not a point x,y"},
        {"  points 5,5 -5,5", "  points 5,5 -5,five", "test.txt:8: '-5,five' is not a point x,y"},
        {"level 1", "level 2", "test.txt:16: level 2 is out of order: expected 1"},
        {"area 0 group 2", "area 0 group 9", "test.txt:12: group 9 is not a group id"},
        {"wait 7.5 first yes", "wait 7.5 first maybe", "test.txt:12: 'maybe' is neither yes nor no"},
        {"wait 7.5 first yes", "wait 0 first yes", "test.txt:12: a wait time must be above zero"},
        {"wait 7.5 first yes", "wait 7.5 wait 3", "test.txt:12: unexpected 'wait'"},
        {"at 1,1", "on 1,1", "test.txt:12: expected 'at', found 'on'"},
        {"  tutorial 1 0", "  tutorial 1 5", "test.txt:11: the tutorial names an area level 0 does not have"},
        {"  tutorial 1 0", "  tutorial 1 1", "test.txt:11: the tutorial move starts and ends on the same area"},
        {"    points -2,-2 0,-2 0,0", "    points -2,-2 0,-2", "test.txt:14: area 1 needs at least three points"},
        {"    points -2,-2 0,-2 0,0", "    points -2,-2 0,-2 2,-2", "test.txt:14: area 1 encloses no area"},
        {"  camera 0,0 8\n", "", "test.txt:16: level 1 has no 'camera' line"},
        {"  camera 0.5,-1.25 6", "  camera 0.5,-1.25 6 7", "test.txt:10: 'camera' takes 2 values, found 3"},
        {"style Earth", "colour Earth", "test.txt:3: unknown keyword 'colour'"},
        {"level 1\n", "continent 1\nlevel 1\n", "test.txt:16: continents come before the first level"},
        {"  area 0 group 0 at 3,3 first yes", "  points 1,1",
         "test.txt:18: 'points' belongs under a 'continent' or an 'area'"},
    };
    for (const Case& c : cases)
        EXPECT_THAT(MapError(Replace(SmallMap, c.from, c.to)), HasSubstr(c.message)) << c.from << " -> " << c.to;
    // Taking out both levels is no single swap, so this case brings its own text. Its three lines
    // are sound in themselves, and the fault shows only at the end of the input.
    EXPECT_THAT(MapError("map Empty\nstyle Earth\ncamera 0,0 1\n"), HasSubstr("test.txt:1: the map has no levels"));
}

TEST(WorldFiles, BadPaletteLinesAreReportedWithFileAndLine)
{
    auto error = [](const std::string& text) -> std::string {
        std::istringstream in(text);
        try {
            PaletteFileParser::Parse(in, "palette.txt");
        } catch (const WorldDataError& e) {
            return e.what();
        }
        return "no error";
    };
    const std::string good = "default #000000 #111111 #222222 #333333\n"
                             "color 0 #FF0000 #FF0000 #FF0000 #FF000080\n"
                             "style Earth territory #010203 icon #040506 land #070809 sea #0A0B0C\n";
    // The base must parse first; otherwise the messages below could come from a fault it already
    // had.
    EXPECT_EQ(error(good), "no error");
    EXPECT_THAT(error(Replace(good, "#111111", "#11111G")), HasSubstr("palette.txt:1: '#11111G' is not a colour"));
    EXPECT_THAT(error(Replace(good, "color 0", "color 1")), HasSubstr("palette.txt:2: color 1 is out of order"));
    EXPECT_THAT(error(Replace(good, "icon", "flag")), HasSubstr("palette.txt:3: expected 'icon', found 'flag'"));
    EXPECT_THAT(error(good + "style Earth territory #010203 icon #040506 land #070809 sea #0A0B0C\n"),
                HasSubstr("palette.txt:4: style Earth is defined twice"));
    const std::string blind = "colorblind default #000000 #111111 #222222 #333333\n"
                              "colorblind group 1 #FF0000 #FF0000 #FF0000 #FF0000\n";
    EXPECT_EQ(error(good + blind), "no error");
    EXPECT_THAT(error(good + Replace(blind, "group 1", "group 2")),
                HasSubstr("palette.txt:5: colorblind group 2 is out of order: expected 1"));
    EXPECT_THAT(error(good + Replace(blind, "group 1", "row 1")),
                HasSubstr("palette.txt:5: expected 'default' or 'group' after 'colorblind'"));
    // Half of it would leave neutral or the groups in the usual colours.
    EXPECT_THAT(error(good + "colorblind group 1 #FF0000 #FF0000 #FF0000 #FF0000\n"),
                HasSubstr("palette.txt:1: the colorblind lines need both"));
    EXPECT_THAT(error(good + "colorblind default #000000 #111111 #222222 #333333\n"),
                HasSubstr("palette.txt:1: the colorblind lines need both"));

    std::istringstream in(good);
    PaletteData palette = PaletteFileParser::Parse(in, "palette.txt");
    // The last pair of digits is the alpha: 80 in hex is 128. It stands in the fourth colour of
    // the line, so this also checks which field that colour goes to. In the sea colour below, 0C
    // is 12.
    EXPECT_FLOAT_EQ(palette.Colors[0].colorFighter.a, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(palette.Styles[0].Sea.b, 12.0f / 255.0f);
}

TEST(WorldFiles, IndexNamesOnlyFilesBesideItAndEveryFaultNamesItsFile)
{
    TempFolder folder;
    std::filesystem::path source = std::filesystem::path(TERRITORIES_DATA_DIR) / "world";
    // The real palette is used because the loader checks a map's style against it, and SmallMap
    // asks for Earth.
    std::filesystem::copy_file(source / "palette.txt", folder.path() / "palette.txt");
    WriteFile(folder.path() / "one.txt", SmallMap);

    // A sound index comes first, so the failures below can be put down to the one thing each
    // changes. The same map file may serve both the campaign and PvP.
    WriteFile(folder.path() / "world.txt", "palette palette.txt\ncampaign one.txt\npvp one.txt\n");
    WorldData world = WorldDataLoader::Load(folder.path());
    EXPECT_EQ(world.Maps.size(), 1u);
    EXPECT_EQ(world.MapPVP.Name, "Test");

    // Each call overwrites world.txt and leaves the other files in the folder as they are.
    auto error = [&](const std::string& index) -> std::string {
        WriteFile(folder.path() / "world.txt", index);
        try {
            WorldDataLoader::Load(folder.path());
        } catch (const WorldDataError& e) {
            return e.what();
        }
        return "no error";
    };
    EXPECT_THAT(error("palette palette.txt\ncampaign ../one.txt\npvp one.txt\n"),
                HasSubstr("world.txt:2: '../one.txt' is not a plain file name"));
    // The message names the file that could not be opened, not the index line that asked for it.
    EXPECT_THAT(error("palette palette.txt\ncampaign missing.txt\npvp one.txt\n"),
                HasSubstr("missing.txt: cannot be opened"));
    EXPECT_THAT(error("palette palette.txt\npvp one.txt\n"), HasSubstr("world.txt:1: the index needs"));

    // This map is well formed by itself; the clash appears only when the loader holds it against
    // the palette, so the message has a file but no line number.
    WriteFile(folder.path() / "two.txt", Replace(SmallMap, "style Earth", "style Venus"));
    EXPECT_THAT(error("palette palette.txt\ncampaign two.txt\npvp one.txt\n"),
                HasSubstr("two.txt: style Venus is not in the palette"));
}
