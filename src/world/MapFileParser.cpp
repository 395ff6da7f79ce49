/*
 * Turns the text of a map file into a MapData in one forward pass. Run pulls lines from the
 * reader, and ReadLine hands each to the method for its keyword, which fills the map, adds to the
 * last level or opens an outline for the points lines below it. Checks that need a finished item
 * wait until it closes: an outline at the first line that is not points, a level at the next level
 * line, and both again at the end of input. Errors go through the reader's Fail and FailAt, and
 * the code after those calls relies on them not returning.
 */
#include "world/MapFileParser.h"

#include "common/GroupIds.h"
#include "world/PolygonMath.h"
#include "world/WorldTextReader.h"

namespace {

// Highest group id a level may give an area: the three enemy groups end at 4.
constexpr int LastGroupID = GroupIds::LastEnemy;
// Triangulating an outline takes time that grows with the square of its points: far more than
// any drawn shape needs would stall the level that shows it.
constexpr std::size_t MaxOutlinePoints = 2000;

// One instance parses one file: the flags and the map are not reset, and Run moves the map out, so
// Run may be called only once.
class Parser {
public:
    Parser(std::istream& in, const std::string& fileName) : reader(in, fileName) { }

    MapData Run()
    {
        while (reader.NextLine())
            ReadLine();
        // The last outline and the last level have no later line to close them, so their checks
        // run here.
        CloseOutline();
        CloseLevel();
        // This fails only when the reader gave no line at all, because ReadLine already rejects a
        // first keyword other than map.
        if (!hasName)
            reader.FailAt(1, "the file has no 'map' line");
        if (!hasStyle)
            reader.FailAt(1, "the map has no 'style' line");
        if (!hasCamera)
            reader.FailAt(1, "the map has no 'camera' line");
        if (map.Levels.empty())
            reader.FailAt(1, "the map has no levels");
        // A member is not moved by a plain return, so without std::move the whole map would be
        // copied.
        return std::move(map);
    }

private:
    void ReadLine()
    {
        const std::string& keyword = reader.Keyword();
        // This must come before the handlers: they may grow the continent, level or area vectors,
        // which can move the polygon that outline points into.
        if (keyword != "points")
            CloseOutline();
        if (!hasName && keyword != "map")
            reader.Fail("a map file starts with 'map NAME'");
        if (keyword == "map")
            ReadName(map.Name, hasName);
        else if (keyword == "style")
            ReadName(map.Style, hasStyle);
        else if (keyword == "camera")
            ReadCamera();
        else if (keyword == "continent")
            ReadContinent();
        else if (keyword == "level")
            ReadLevel();
        else if (keyword == "tutorial")
            ReadTutorial();
        else if (keyword == "area")
            ReadArea();
        else if (keyword == "points")
            ReadPoints();
        else
            reader.Fail("unknown keyword '" + keyword + "'");
    }

    // A "keyword NAME" line that a map has once.
    void ReadName(std::string& field, bool& seen)
    {
        // Token counts include the keyword, so 2 means the keyword and one name.
        reader.ExpectTokens(2, 2);
        if (seen)
            reader.Fail("a second '" + reader.Keyword() + "' line");
        field = reader.Token(1);
        seen = true;
    }

    // The same keyword serves two places: before the first level line it sets the whole-map view,
    // after it the view of the current level.
    void ReadCamera()
    {
        reader.ExpectTokens(3, 3);
        CameraData camera{reader.Point(1), reader.Number(2)};
        if (camera.Size <= 0.0f)
            reader.Fail("a camera size must be above zero");
        if (map.Levels.empty()) {
            if (hasCamera)
                reader.Fail("a second map 'camera' line");
            map.CameraMap = camera;
            hasCamera = true;
            return;
        }
        if (levelHasCamera)
            reader.Fail("a second 'camera' line in level " + std::to_string(map.Levels.size() - 1));
        map.Levels.back().CameraForLevel = camera;
        levelHasCamera = true;
    }

    void ReadContinent()
    {
        reader.ExpectTokens(2, 2);
        if (!map.Levels.empty())
            reader.Fail("continents come before the first level");
        // The check comes before the new entry is added, while the size still equals the number
        // this line must carry.
        ExpectNumber(1, map.Continents.size(), "continent");
        map.Continents.emplace_back();
        OpenOutline(&map.Continents.back().Outline, "continent " + reader.Token(1));
    }

    void ReadLevel()
    {
        reader.ExpectTokens(2, 2);
        ExpectNumber(1, map.Levels.size(), "level");
        // The previous level is checked while levelLine, levelHasCamera and tutorialLine still
        // describe it; adding the new level or resetting them first would test the wrong one.
        CloseLevel();
        map.Levels.emplace_back();
        levelLine = reader.LineNumber();
        levelHasCamera = false;
        tutorialLine = 0;
    }

    void ReadTutorial()
    {
        reader.ExpectTokens(3, 3);
        LevelData& level = CurrentLevel();
        if (level.Tutorial)
            reader.Fail("a second 'tutorial' line");
        // The two numbers are stored unchecked, since areas may still follow; CloseLevel tests
        // them once the level's area count is final.
        level.Tutorial = TutorialMoveData{reader.Integer(1), reader.Integer(2)};
        tutorialLine = reader.LineNumber();
    }

    void ReadArea()
    {
        // Six tokens are the fixed part, as in "area 0 group 1 at 3,4"; wait and first add two
        // each, which makes ten.
        reader.ExpectTokens(6, 10);
        LevelData& level = CurrentLevel();
        ExpectNumber(1, level.Areas.size(), "area");
        AreaData area;
        std::size_t next = 2;
        Expect(next++, "group");
        area.GroupID = reader.Integer(next++);
        if (area.GroupID < 0 || area.GroupID > LastGroupID)
            reader.Fail("group " + std::to_string(area.GroupID) +
                        " is not a group id (0 neutral, 1 player, 2 to 4 enemies)");
        Expect(next++, "at");
        area.Position = reader.Point(next++);
        bool hasWait = false;
        bool hasFirst = false;
        // The options may come in either order. A repeated one fails its flag test and ends in the
        // error branch with the unknown words.
        while (next < reader.TokenCount()) {
            const std::string& key = reader.Token(next++);
            if (key == "wait" && !hasWait) {
                area.AISettings.WaitTime = reader.Number(next++);
                if (area.AISettings.WaitTime <= 0.0f)
                    reader.Fail("a wait time must be above zero");
                hasWait = true;
            } else if (key == "first" && !hasFirst) {
                area.AISettings.CanAttackFirst = reader.YesNo(next++);
                hasFirst = true;
            } else {
                reader.Fail("unexpected '" + key +
                            "' (an area line may end with 'wait SECONDS' and 'first yes|no', once each)");
            }
        }
        // The area goes into the level first, so that the outline pointer refers to the stored
        // Shape and not to the local variable.
        level.Areas.push_back(std::move(area));
        OpenOutline(&level.Areas.back().Shape, "area " + reader.Token(1));
    }

    void ReadPoints()
    {
        reader.ExpectTokens(2, SIZE_MAX);
        if (!outline)
            reader.Fail("'points' belongs under a 'continent' or an 'area'");
        // Tested before anything is added: with 1990 points stored, a line of 10 more reaches 2000
        // and passes, while 11 more fail.
        if (outline->size() + reader.TokenCount() - 1 > MaxOutlinePoints)
            reader.Fail(outlineName + " has more than " + std::to_string(MaxOutlinePoints) +
                        " points (its outline starts on line " + std::to_string(outlineLine) + ")");
        for (std::size_t i = 1; i < reader.TokenCount(); ++i)
            outline->push_back(reader.Point(i));
    }

    // The reference holds only until the next level is added.
    LevelData& CurrentLevel()
    {
        if (map.Levels.empty())
            reader.Fail("'" + reader.Keyword() + "' belongs inside a level");
        return map.Levels.back();
    }

    void Expect(std::size_t index, const char* word)
    {
        if (reader.Token(index) != word)
            reader.Fail("expected '" + std::string(word) + "', found '" + reader.Token(index) + "'");
    }

    // Items are numbered from 0, so the expected number is the count read so far: after levels 0
    // and 1 the next must be 2.
    void ExpectNumber(std::size_t index, std::size_t expected, const char* what)
    {
        if (reader.Integer(index) != static_cast<int>(expected))
            reader.Fail(std::string(what) + " " + reader.Token(index) + " is out of order: expected " +
                        std::to_string(expected));
    }

    // Keeps the name and starting line for errors found later, when the reader has moved past the
    // opening line. The pointed-to vector must stay in place until CloseOutline.
    void OpenOutline(std::vector<glm::vec2>* points, std::string name)
    {
        outline = points;
        outlineName = std::move(name);
        outlineLine = reader.LineNumber();
    }

    // Does nothing when no outline is open, so it can run before every line other than points.
    void CloseOutline()
    {
        if (!outline)
            return;
        if (outline->size() < 3)
            reader.FailAt(outlineLine, outlineName + " needs at least three points");
        // Catches corners that all lie on one line, such as 0,0 1,1 2,2. A clockwise outline has a
        // negative area and passes.
        if (PolygonMath::SignedArea(*outline) == 0.0f)
            reader.FailAt(outlineLine, outlineName + " encloses no area");
        outline = nullptr;
    }

    void CloseLevel()
    {
        // The first level line arrives with no level before it to check.
        if (map.Levels.empty())
            return;
        const LevelData& level = map.Levels.back();
        std::string name = "level " + std::to_string(map.Levels.size() - 1);
        if (!levelHasCamera)
            reader.FailAt(levelLine, name + " has no 'camera' line");
        if (level.Areas.empty())
            reader.FailAt(levelLine, name + " has no areas");
        if (level.Tutorial) {
            int count = static_cast<int>(level.Areas.size());
            auto valid = [count](int index) { return index >= 0 && index < count; };
            if (!valid(level.Tutorial->From) || !valid(level.Tutorial->To))
                reader.FailAt(tutorialLine, "the tutorial names an area " + name + " does not have");
            if (level.Tutorial->From == level.Tutorial->To)
                reader.FailAt(tutorialLine, "the tutorial move starts and ends on the same area");
        }
    }

    WorldTextReader reader;
    MapData map;
    bool hasName = false;
    bool hasStyle = false;
    bool hasCamera = false;
    bool levelHasCamera = false;
    int levelLine = 0;
    int tutorialLine = 0;
    // Where points lines append, or null when none may come. It points into map and owns nothing.
    std::vector<glm::vec2>* outline = nullptr;
    std::string outlineName;
    int outlineLine = 0;
};

} // namespace

MapData MapFileParser::Parse(std::istream& in, const std::string& fileName) { return Parser(in, fileName).Run(); }
