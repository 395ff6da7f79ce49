#include "ScoreServerFixture.h"

#include "scoreserver/SqliteScoreStore.h"
#include "support/SelfMadeCertificate.h"

#include <gtest/gtest.h>

namespace {

const std::string TopScore = "/scripts/karvo_getvalues_50_score.php";
const std::string TopKills = "/scripts/karvo_getvalues_50_kills.php";
const std::string PlaceScore = "/scripts/karvo_get_score_and_position_score.php?device=";
const std::string PlaceKills = "/scripts/karvo_get_score_and_position_kills.php?device=";
const std::string PlayerScore = "/scripts/karvo_getvalue.php?device=";
const std::string PlayerKills = "/scripts/karvo_getvalue_update.php?device=";

using Answer = RunningScoreServer::Answer;

// Every behaviour of the scripts, on each backend.
class ScoreServerTest : public ::testing::TestWithParam<Backend> {
protected:
    RunningScoreServer server{GetParam()};
};

TEST_P(ScoreServerTest, ListsTopScoresAndKillsInRankOrderWithTiesByDeviceId)
{
    server.Submit("dev-c", "Cleo", "300", "5");
    server.Submit("dev-a", "Ann", "100", "9");
    server.Submit("dev-b", "Bo%20B", "300", "9");
    server.Submit("dev-d", "D%C3%BCrer", "50", "1");

    EXPECT_EQ(server.Get(TopScore),
              (Answer{200, "dev-b[delim]Bo B[delim]300[endl]dev-c[delim]Cleo[delim]300[endl]"
                           "dev-a[delim]Ann[delim]100[endl]dev-d[delim]D\xC3\xBCrer[delim]50[endl]"}));
    EXPECT_EQ(server.Get(TopKills),
              (Answer{200, "dev-a[delim]Ann[delim]9[endl]dev-b[delim]Bo B[delim]9[endl]"
                           "dev-c[delim]Cleo[delim]5[endl]dev-d[delim]D\xC3\xBCrer[delim]1[endl]"}));
    EXPECT_EQ(server.Get(PlaceScore + "dev-c"), (Answer{200, "dev-c[delim]Cleo[delim]300[delim]2"}));
    EXPECT_EQ(server.Get(PlaceKills + "dev-c"), (Answer{200, "dev-c[delim]Cleo[delim]5[delim]3"}));
    EXPECT_EQ(server.Get(PlayerScore + "dev-d"), (Answer{200, "dev-d[delim]D\xC3\xBCrer[delim]50"}));
    EXPECT_EQ(server.Get(PlayerKills + "dev-a"), (Answer{200, "dev-a[delim]Ann[delim]100[delim]9"}));
}

TEST_P(ScoreServerTest, AnswersForADeviceWithoutARow)
{
    EXPECT_EQ(server.Get(TopScore), (Answer{200, ""}));
    // The place scripts answer an unknown device with an empty name, value 0 and place 0, while
    // the value scripts send an empty body. An empty device parameter is refused with 400 instead.
    EXPECT_EQ(server.Get(PlaceScore + "nobody"), (Answer{200, "nobody[delim][delim]0[delim]0"}));
    EXPECT_EQ(server.Get(PlaceKills + "nobody"), (Answer{200, "nobody[delim][delim]0[delim]0"}));
    EXPECT_EQ(server.Get(PlayerScore + "nobody"), (Answer{200, ""}));
    EXPECT_EQ(server.Get(PlayerKills + "nobody"), (Answer{200, ""}));
    EXPECT_EQ(server.Get(PlaceScore).status, 400);
    EXPECT_EQ(server.Get(PlayerKills).status, 400);
    EXPECT_EQ(server.Get("/scripts/unknown.php").status, 404);
}

TEST_P(ScoreServerTest, KeepsOneRowPerDeviceWithTheBestValuesAndTheLatestName)
{
    // Score and kills keep their maximum separately: 500 comes from the first submission and 7
    // from the second, a pair that neither submission held.
    server.Submit("dev", "First", "500", "2");
    server.Submit("dev", "Second", "200", "7");
    EXPECT_EQ(server.Get(PlayerKills + "dev").body, "dev[delim]Second[delim]500[delim]7");
    EXPECT_EQ(server.Get(TopScore).body, "dev[delim]Second[delim]500[endl]");

    // The operator's ban marker sticks whatever name comes next.
    server.Store().Submit({"dev", "Second [BANNED]", 0, 0});
    // The marker went in through the store, because the server refuses a name that contains it.
    // The zeros sent with it lower nothing, and a banned device still gets 200 and has its better
    // values stored.
    EXPECT_EQ(server.Submit("dev", "Innocent", "900", "8").status, 200);
    EXPECT_EQ(server.Get(PlayerKills + "dev").body, "dev[delim]Second [BANNED][delim]900[delim]8");
}

TEST_P(ScoreServerTest, CutsTheTopListsAtFiftyAndPlacesEveryone)
{
    // Scores fall from 1000 while kills rise from 0, so dev59 with 941 is last of 60 by score and
    // first by kills. Its place 60 shows that ranking goes on past the 50 records listed.
    for (int i = 0; i < 60; ++i) {
        const std::string device = "dev" + std::string(i < 10 ? "0" : "") + std::to_string(i);
        server.Submit(device, "p", std::to_string(1000 - i), std::to_string(i));
    }
    const std::string top = server.Get(TopScore).body;
    int records = 0;
    for (std::size_t at = top.find("[endl]"); at != std::string::npos; at = top.find("[endl]", at + 1))
        ++records;
    EXPECT_EQ(records, 50);
    EXPECT_TRUE(top.starts_with("dev00[delim]p[delim]1000[endl]"));
    EXPECT_EQ(server.Get(PlaceScore + "dev59").body, "dev59[delim]p[delim]941[delim]60");
    EXPECT_EQ(server.Get(PlaceKills + "dev59").body, "dev59[delim]p[delim]59[delim]1");
}

TEST_P(ScoreServerTest, RefusesBadSubmissionsAndStoresNothing)
{
    const std::string longest(32, 'n');
    const struct {
        const char* what;
        std::string query;
        int status;
    } cases[] = {
        {"wrong key", "key=quirm&deviceid=d&username=n&score=1&kills=1", 403},
        {"key with an extra letter", "key=quirnn&deviceid=d&username=n&score=1&kills=1", 403},
        {"no key", "deviceid=d&username=n&score=1&kills=1", 403},
        {"empty name", "key=quirn&deviceid=d&username=&score=1&kills=1", 400},
        {"no name", "key=quirn&deviceid=d&score=1&kills=1", 400},
        {"33 characters", "key=quirn&deviceid=d&username=" + longest + "n&score=1&kills=1", 400},
        {"not UTF-8", "key=quirn&deviceid=d&username=%C3%28&score=1&kills=1", 400},
        {"field marker", "key=quirn&deviceid=d&username=a%5Bdelim%5Db&score=1&kills=1", 400},
        {"record marker", "key=quirn&deviceid=d&username=a[endl]&score=1&kills=1", 400},
        {"ban marker", "key=quirn&deviceid=d&username=me%5BBANNED%5D&score=1&kills=1", 400},
        {"marker in the device", "key=quirn&deviceid=d%5Bendl%5D&username=n&score=1&kills=1", 400},
        {"empty device", "key=quirn&deviceid=&username=n&score=1&kills=1", 400},
        {"score above 32 bits", "key=quirn&deviceid=d&username=n&score=2147483648&kills=1", 400},
        {"kills below 32 bits", "key=quirn&deviceid=d&username=n&score=1&kills=-2147483649", 400},
        {"score not a number", "key=quirn&deviceid=d&username=n&score=12a&kills=1", 400},
        {"no kills", "key=quirn&deviceid=d&username=n&score=1", 400},
        // Text that would steer the terminals or break the lines of the players who see it.
        {"NUL", "key=quirn&deviceid=d&username=a%00b&score=1&kills=1", 400},
        {"escape sequence", "key=quirn&deviceid=d&username=%1B%5B2J%1B%5D0%3Bhi%07&score=1&kills=1", 400},
        {"line feed", "key=quirn&deviceid=d&username=a%0Ab&score=1&kills=1", 400},
        {"carriage return", "key=quirn&deviceid=d&username=a%0Db&score=1&kills=1", 400},
        {"tab", "key=quirn&deviceid=d&username=a%09b&score=1&kills=1", 400},
        {"DEL", "key=quirn&deviceid=d&username=a%7F&score=1&kills=1", 400},
        {"C1 CSI", "key=quirn&deviceid=d&username=a%C2%9B31m&score=1&kills=1", 400},
        {"next line", "key=quirn&deviceid=d&username=a%C2%85b&score=1&kills=1", 400},
        {"line separator", "key=quirn&deviceid=d&username=a%E2%80%A8b&score=1&kills=1", 400},
        {"five combining marks", "key=quirn&deviceid=d&username=Z%CC%81%CC%82%CC%83%CC%84%CC%85&score=1&kills=1", 400},
        {"only spaces", "key=quirn&deviceid=d&username=%20%20%20&score=1&kills=1", 400},
        {"only wide and invisible spaces", "key=quirn&deviceid=d&username=%E3%80%80%E2%80%8B%C2%A0&score=1&kills=1",
         400},
        {"escape in the device", "key=quirn&deviceid=d%1B%5B2J&username=n&score=1&kills=1", 400},
    };
    for (const auto& c : cases)
        EXPECT_EQ(server.Get("/scripts/karvo_setvalue_update.php?" + c.query).status, c.status) << c.what;
    EXPECT_EQ(server.Get(TopScore).body, "");
    EXPECT_EQ(server.Get(PlayerKills + "d").body, "");

    // The limits themselves are accepted: 32 characters of two bytes each, the 32-bit extremes.
    std::string wide;
    for (int i = 0; i < 32; ++i)
        wide += "%C3%A9";
    EXPECT_EQ(server.Submit("d", wide, "2147483647", "-2147483648").status, 200);
    EXPECT_EQ(server.Submit("e", longest, "1", "1").status, 200);
    // Marks as names carry them (four on one letter at most), spaces inside a name.
    EXPECT_EQ(server.Submit("f", "Vi%E1%BB%87t%20e%CC%A3%CC%82%CC%81%CC%80", "1", "1").status, 200);
    EXPECT_EQ(server.Submit("g", "%E0%A4%95%E0%A5%8D%E0%A4%B7%E0%A4%BF", "1", "1").status, 200);
    EXPECT_EQ(server.Get(PlayerKills + "d").body.substr(0, 9), "d[delim]\xC3");
}

TEST_P(ScoreServerTest, RefusesOverlongRequestsAndServesTheConfirmationSwitch)
{
    EXPECT_EQ(server.Get(PlaceScore + std::string(ScoreServer::MaxTargetLength, 'x')).status, 414);
    EXPECT_EQ(server.Get("/getvalue.php"), (Answer{200, "value=1"}));
    EXPECT_EQ(server.Get("/scripts/getvalue.php").status, 404);
}

// The public rankings: a page a browser shows and JSON for others, both from the same rows.
TEST_P(ScoreServerTest, ServesTheRankingsAsAPageAndAsJson)
{
    server.Submit("dev-a", "Ann", "100", "9");
    server.Submit("dev-b", "%3Cb%3EBo%3C%2Fb%3E", "300", "1");
    server.Submit("dev-c", "Ann", "50", "4");
    server.Submit("dev-c", "Cleo", "50", "4"); // a new name leaves the old one's search

    const Answer page = server.Get("/");
    ASSERT_EQ(page.status, 200);
    EXPECT_LT(page.body.find("<bdi>&lt;b&gt;Bo&lt;/b&gt;</bdi>"), page.body.find("<bdi>Ann</bdi>"));
    EXPECT_EQ(page.body, server.Get("/board/score").body);
    const Answer kills = server.Get("/board/kills?name=Ann");
    EXPECT_NE(kills.body.find("<tr class=\"found\"><td>1</td><td class=\"name\"><bdi>Ann</bdi>"), std::string::npos)
        << kills.body;
    EXPECT_EQ(kills.body.find("<tr class=\"found\"><td>2</td>"), std::string::npos) << "Cleo is no Ann any more";

    EXPECT_EQ(server.Get("/api/v1/top?board=kills&limit=2"),
              (Answer{200, "{\"board\":\"kills\",\"rows\":[{\"place\":1,\"name\":\"Ann\",\"score\":100,"
                           "\"kills\":9},{\"place\":2,\"name\":\"Cleo\",\"score\":50,\"kills\":4}]}"}));
    EXPECT_EQ(server.Get("/api/v1/top")
                  .body.find("{\"board\":\"score\",\"rows\":[{\"place\":1,\"name\":"
                             "\"\\u003cb\\u003eBo"),
              0u);
    for (const char* bad :
         {"/api/v1/top?limit=0", "/api/v1/top?limit=101", "/api/v1/top?limit=5x", "/api/v1/top?board=gold"})
        EXPECT_EQ(server.Get(bad).status, 400) << bad;
}

INSTANTIATE_TEST_SUITE_P(Backends, ScoreServerTest, ::testing::Values(Backend::Sqlite, Backend::Redis),
                         [](const auto& info) { return info.param == Backend::Sqlite ? "Sqlite" : "Redis"; });

TEST(ScoreBackends, GiveTheSameAnswersToTheSameRequests)
{
    RunningScoreServer sqlite(Backend::Sqlite);
    RunningScoreServer redis(Backend::Redis);
    std::vector<std::string> requests;
    // A fixed pseudo-random mix with many ties, repeated devices and some refusals.
    unsigned seed = 12345;
    // Unsigned arithmetic wraps on overflow, which is well defined. Dividing by 65536 drops the
    // low 16 bits, which in such a generator repeat after few steps.
    const auto next = [&seed](unsigned range) { return (seed = seed * 1103515245u + 12345u) / 65536u % range; };
    for (int i = 0; i < 200; ++i) {
        const std::string device = "d" + std::to_string(next(40));
        switch (next(4)) {
        case 0:
            requests.push_back(PlaceScore + device);
            break;
        case 1:
            requests.push_back(PlaceKills + device);
            break;
        default:
            // Two of the four draws land here. The score runs from -2 to 17, and the cast to int
            // comes before the subtraction so that it can go negative. About one in ten kills
            // values gets an x and is refused as not a number.
            requests.push_back("/scripts/karvo_setvalue_update.php?key=quirn&deviceid=" + device + "&username=n" +
                               std::to_string(next(5)) + "&score=" + std::to_string(int(next(20)) - 2) +
                               "&kills=" + std::to_string(next(8)) + (next(10) == 0 ? "x" : ""));
        }
        if (i % 20 == 19) {
            requests.push_back(TopScore);
            requests.push_back(TopKills);
        }
    }
    // Later answers depend on earlier submissions, so the loop stops at the first difference
    // instead of reporting its consequences.
    for (const std::string& request : requests)
        ASSERT_EQ(sqlite.Get(request), redis.Get(request)) << request;
}

TEST(ScoreServerAddress, ServesPlainHttpOnlyOnLoopback)
{
    TempFolder folder("territories-scores-test");
    SqliteScoreStore store(folder / "scores.sqlite");
    ScoreServerOptions options;
    options.port = 0;
    for (const char* host : {"0.0.0.0", "192.0.2.1", "::"}) {
        options.host = host;
        EXPECT_THROW(ScoreServer(store, SubmitKey(TestKey), options), std::runtime_error) << host;
    }
    // The fixture serves plain HTTP on loopback without trouble, so with this host the throw comes
    // from the certificate settings.
    options.host = "::1";
    options.certificateFile = folder / "missing.pem";
    EXPECT_THROW(ScoreServer(store, SubmitKey(TestKey), options), std::runtime_error) << "certificate without key";
}

TEST(ScoreServerAddress, ServesHttpsWithACertificateAndItsKey)
{
    TempFolder folder("territories-scores-test");
    const SelfMadeCertificate made(folder.path());
    const std::string certificate = made.certificate.string();
    SqliteScoreStore store(folder / "scores.sqlite");
    store.Submit({"dev", "Ann", 10, 2});
    ScoreServerOptions options;
    // Port 0 asks the system for a free port, so the address is known only through Port().
    options.port = 0;
    options.certificateFile = certificate;
    options.privateKeyFile = made.key;
    ScoreServer server(store, SubmitKey(TestKey), options);
    server.Start();
    EXPECT_EQ(server.Url(), "https://127.0.0.1:" + std::to_string(server.Port()));

    httplib::SSLClient trusting("127.0.0.1", server.Port());
    // A self-made certificate is its own issuer, so the same file serves as the client's list of
    // trusted authorities.
    trusting.set_ca_cert_path(certificate.c_str());
    trusting.enable_server_certificate_verification(true);
    const httplib::Result answer = trusting.Get(TopScore.c_str());
    ASSERT_TRUE(answer) << httplib::to_string(answer.error());
    EXPECT_EQ(answer->body, "dev[delim]Ann[delim]10[endl]");

    httplib::SSLClient doubting("127.0.0.1", server.Port());
    doubting.enable_server_certificate_verification(true);
    EXPECT_FALSE(doubting.Get(TopScore.c_str())) << "a self-made certificate is not trusted by default";
}

}
