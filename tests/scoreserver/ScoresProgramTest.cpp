/*
 * Starts the real scores program with a key file and a board in a temporary folder, and judges it
 * from outside by its port, files, exit status and error output. One test loads it with refused
 * requests, the other expects it to give up before serving.
 */
#include "ScoresProcess.h"

#include "engine/platform/TempFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
constexpr fs::perms Private = fs::perms::owner_read | fs::perms::owner_write;

// The temporary stream closes at the end of its statement, so the key is written before the mode
// changes.
fs::path KeyFile(const fs::path& folder, fs::perms mode)
{
    const fs::path file = folder / "submit.key";
    std::ofstream(file) << "s3cret\n";
    fs::permissions(file, mode);
    return file;
}

TEST(ScoresProgram, MakesAPrivateBoardAndLogsEachRefusalOnALineOfItsOwn)
{
    TempFolder folder("territories-scores-test");
    const fs::path board = folder / "scores.sqlite";
    ScoresProcess server(
        {"--listen", "127.0.0.1:0", "--db", board.string(), "--key-file", KeyFile(folder.path(), Private).string()});
    const int port = server.Port();
    ASSERT_NE(port, 0) << "not serving";
    EXPECT_EQ(fs::status(board).permissions() & fs::perms::all, Private);

    // Refusals from many request threads at once, each logged while the others are.
    constexpr int Clients = 16, Each = 50;
    // Nothing reads the program's errors until Stop, so 16 * 50 = 800 lines of 52 bytes, 41,600
    // bytes, wait in the pipe. A much larger load could fill it and block the logging.
    std::vector<std::thread> clients;
    for (int c = 0; c < Clients; ++c)
        clients.emplace_back([port] {
            httplib::Client client("127.0.0.1", port);
            for (int i = 0; i < Each; ++i)
                client.Get("/scripts/karvo_setvalue_update.php?key=wrong&deviceid=d&username=n&score=1&kills=1");
        });
    for (std::thread& client : clients)
        client.join();
    EXPECT_EQ(server.Stop(), 0);

    std::istringstream lines(server.Error());
    int whole = 0;
    for (std::string line; std::getline(lines, line);) {
        EXPECT_EQ(line, "territories-scores: refused (403): wrong submit key");
        // Counted as well as compared, since an empty log would pass the comparison.
        whole += line == "territories-scores: refused (403): wrong submit key";
    }
    EXPECT_EQ(whole, Clients * Each);
}

TEST(ScoresProgram, RefusesAKeyFileOtherUsersMayRead)
{
    TempFolder folder("territories-scores-test");
    ScoresProcess server({"--listen", "127.0.0.1:0", "--db", (folder / "scores.sqlite").string(), "--key-file",
                          KeyFile(folder.path(), Private | fs::perms::group_read | fs::perms::others_read).string()});
    EXPECT_EQ(server.Port(), 0);
    // A process that ended by itself keeps its status until waitpid, so the late SIGTERM does not
    // hide the 1.
    EXPECT_EQ(server.Stop(), 1);
    EXPECT_NE(server.Error().find("(mode 0644): make it private with chmod 600"), std::string::npos) << server.Error();
}

}
