#include "scoreserver/BoardPage.h"

#include <gtest/gtest.h>

namespace {

ScoreRow Player(const std::string& name, int score, int kills) { return {"device-" + name, name, score, kills}; }

TEST(BoardPageTest, NamesAreTextInThePageAndInTheJson)
{
    const std::vector<ScoreRow> top = {Player("<script>alert(1)</script>", 90, 3), Player("O'Neil \"the\" & co", 80, 2),
                                       Player("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d", 70, 1)};
    const std::string html = BoardPage::Html({Ranking::Score, top, "", {}});
    EXPECT_EQ(html.find("<script>"), std::string::npos);
    EXPECT_NE(html.find("<bdi>&lt;script&gt;alert(1)&lt;/script&gt;</bdi>"), std::string::npos);
    EXPECT_NE(html.find("<bdi>O&#39;Neil &quot;the&quot; &amp; co</bdi>"), std::string::npos);
    // Right-to-left text is isolated in its cell, so the numbers beside it keep their order.
    EXPECT_NE(html.find("<bdi>\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d</bdi>"), std::string::npos);

    const std::string json = BoardPage::Json(Ranking::Kills, top);
    EXPECT_TRUE(json.starts_with("{\"board\":\"kills\",\"rows\":[{\"place\":1,\"name\":\"\\u003cscript\\u003e"))
        << json;
    EXPECT_NE(json.find("\"name\":\"O'Neil \\\"the\\\" \\u0026 co\",\"score\":80,\"kills\":2}"), std::string::npos)
        << json;
    EXPECT_EQ(BoardPage::EscapeJson("a\nb\\"), "a\\u000ab\\\\");
}

TEST(BoardPageTest, AFoundPlayerIsMarkedInTheTopOrShownFirstWithItsPlace)
{
    const std::vector<ScoreRow> top = {Player("Ada", 90, 3), Player("Bo", 80, 2)};
    const std::string inTop = BoardPage::Html({Ranking::Score, top, "Bo", {{2, top[1]}}});
    EXPECT_NE(inTop.find("<tr class=\"found\"><td>2</td><td class=\"name\"><bdi>Bo</bdi>"), std::string::npos);
    EXPECT_NE(inTop.find("value=\"Bo\""), std::string::npos) << "the search box keeps the name";

    const std::string below = BoardPage::Html({Ranking::Score, top, "Cy", {{517, Player("Cy", 5, 0)}}});
    const std::size_t found = below.find("<tr class=\"found\"><td>517</td>");
    ASSERT_NE(found, std::string::npos) << below;
    EXPECT_LT(found, below.find("<bdi>Ada</bdi>"));

    const std::string nobody = BoardPage::Html({Ranking::Kills, top, "<Zed>", {}});
    EXPECT_NE(nobody.find("No player is called <bdi>&lt;Zed&gt;</bdi>."), std::string::npos);
    EXPECT_NE(nobody.find("<a href=\"/board/kills\" class=\"open\">Kills</a>"), std::string::npos);
}

}
