#include "app/LaunchOptions.h"
#include "app/PlatformSetup.h"
#include "common/SceneNames.h"
#include "engine/ads/AdNetwork.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReferenceAudit.h"
#include "engine/core/World.h"
#include "engine/platform/TempFolder.h"
#include "scenes/ReplayScene.h"
#include "scenes/Scenes.h"
#include "scenes/demo/DemoScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path Repo = fs::path(TERRITORIES_TEST_DIR).parent_path();

std::string Read(const fs::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A script line "press PATH", in a script file or in a test's string.
const std::regex ScriptPress(R"re((?:^|"|\\n)press ([^\s"\\]+))re");
const std::regex TestPress(R"re(Press\("([^"]+)")re");
// A test that checks how a bad path is reported presses it on purpose.
const std::set<std::string> MeantToBeMissing = {"Canvas/Panel/NoSuchButton"};

// Every scene path a test presses or a walkthrough script presses, with where it is used.
// The engine's own tests build scenes of their own and are left out.
std::map<std::string, std::string> PressedPaths()
{
    std::map<std::string, std::string> paths;
    const auto collect = [&](const fs::path& file, const std::regex& pattern) {
        std::istringstream text(Read(file));
        for (std::string line; std::getline(text, line);)
            for (std::sregex_iterator it(line.begin(), line.end(), pattern), end; it != end; ++it)
                if (!MeantToBeMissing.contains((*it)[1].str()))
                    paths.emplace((*it)[1].str(), fs::relative(file, Repo).string());
    };
    for (const fs::path& folder : {Repo / "data", Repo / "examples"})
        if (fs::exists(folder))
            for (const auto& entry : fs::recursive_directory_iterator(folder))
                if (entry.path().extension() == ".txt")
                    collect(entry.path(), ScriptPress);
    for (const auto& entry : fs::recursive_directory_iterator(Repo / "tests"))
        if (entry.path().extension() == ".cpp" &&
            !entry.path().string().starts_with((Repo / "tests/engine").string()) &&
            entry.path().filename() != "SceneWiringTest.cpp") {
            collect(entry.path(), ScriptPress);
            collect(entry.path(), TestPress);
        }
    return paths;
}

// The game's scenes built as the program builds them: its platform services (offline, every
// advert filled at once), the start scene, and the main scene it loads after its three seconds.
class SceneWiring : public ::testing::Test {
protected:
    void SetUp() override
    {
        world.log.SetEcho(false);
        LaunchOptions options;
        options.dataDir = folder.path();
        options.offline = true;
        options.settingOverrides = {{"AdFillRate", "1"}, {"AdLatencySeconds", "0"}};
        ASSERT_EQ(PlatformSetup::Install(world, options), std::nullopt);
        Scenes::RegisterAll(world);
    }

    void Audit()
    {
        const ReferenceAudit audit(world);
        unfilled.insert(audit.unfilled.begin(), audit.unfilled.end());
        fields.insert(audit.fields.begin(), audit.fields.end());
        listed += audit.listed;
    }

    // A path found in the scene, whole or as the end of a longer one (helpers prefix their own).
    void MarkFound(std::map<std::string, std::string>& paths)
    {
        std::vector<std::string> objects;
        for (GameObject* root : {&world.SceneRoot(), &world.PersistentRoot()})
            for (std::size_t i = 0; i < root->ChildCount(); ++i)
                AddPaths(*root->Child(i), objects);
        std::erase_if(paths, [&](const auto& path) {
            return std::ranges::any_of(objects, [&](const std::string& object) {
                return object == path.first || object.ends_with("/" + path.first);
            });
        });
    }

    static void AddPaths(const GameObject& object, std::vector<std::string>& paths)
    {
        paths.push_back(object.Path());
        for (std::size_t i = 0; i < object.ChildCount(); ++i)
            AddPaths(*object.Child(i), paths);
    }

    TempFolder folder{"territories-wiring"};
    World world{3};
    std::set<std::string> unfilled;
    std::set<std::string> fields;
    int listed = 0;
};

TEST_F(SceneWiring, EveryReferenceIsFilledAndEveryPressedPathIsThere)
{
    std::map<std::string, std::string> missing = PressedPaths();
    ASSERT_FALSE(missing.empty());

    world.LoadScene(SceneNames::StartScene);
    world.Step(1.0f / 60.0f);
    Audit();
    MarkFound(missing);
    for (int frame = 0; frame < 200 && !world.Find("CanvasMenu"); ++frame)
        world.Step(1.0f / 60.0f);
    ASSERT_NE(world.Find("CanvasMenu"), nullptr) << "the start scene loads the main scene";
    world.Step(1.0f / 60.0f);
    Audit();
    MarkFound(missing);
    // An advert's buttons are pressed by scripts too; one that can be clicked has both.
    AdPresentation clickable;
    clickable.clicked = [] {};
    ASSERT_TRUE(world.System<AdNetwork>()->Present(clickable));
    world.Step(1.0f / 60.0f);
    Audit();
    MarkFound(missing);
    world.LoadScene(DemoScene::Name);
    world.Step(1.0f / 60.0f);
    MarkFound(missing);
    Replay replay;
    replay.hero = "Miner";
    replay.result = "left";
    replay.steps = 600;
    // The replay's scene is the battle alone, which plays without a HUD, and the controls over it.
    ReplayScene::Register(world, replay);
    world.LoadScene(ReplayScene::Name);
    world.Step(1.0f / 60.0f);
    MarkFound(missing);

    for (const std::string& line : world.log.Lines())
        EXPECT_EQ(line.find("was never made"), std::string::npos) << line;
    for (const std::string& reference : unfilled)
        ADD_FAILURE() << "left empty: " << reference;
    for (const auto& [path, file] : missing)
        ADD_FAILURE() << file << " presses '" << path << "', which no scene has";
    std::set<std::string> classes;
    for (const std::string& field : fields)
        classes.insert(field.substr(0, field.find('.')));
    std::cout << "[ wiring   ] " << listed << " references checked: " << fields.size() << " fields of "
              << classes.size() << " classes\n";
}

}
