/*
 * Builds the leaderboard page and its JSON twin as strings from rows the caller has already
 * fetched and ranked; nothing is kept between calls. Html joins a fixed stylesheet, the two tabs,
 * the search form and the table in document order, and Row writes the table lines for both the top
 * rows and the found ones. Text from players or from the query passes through EscapeMarkup on its
 * way into the page and names pass through EscapeJson on their way into JSON, while numbers and
 * fixed words are added as they are.
 */
#include "scoreserver/BoardPage.h"

#include "basics/MarkupEscape.h"

#include <cstdio>

namespace {

// The game's colours: deep blue panels, bright rows, gold for the leaders.
constexpr const char* Style = R"(
*{box-sizing:border-box}
body{margin:0;background:#263468;color:#fff;font-family:"DejaVu Sans","Verdana",sans-serif}
main{max-width:760px;margin:0 auto;padding:16px}
h1{margin:8px 0 16px;font-size:28px;display:flex;align-items:center;gap:10px}
h1 .star{color:#FFCC28;font-size:32px}
nav{display:flex;gap:8px;margin-bottom:12px}
nav a{flex:1;text-align:center;padding:12px;border-radius:14px;background:#3E5296;color:#fff;
 text-decoration:none;font-weight:bold;font-size:18px}
nav a.open{background:#3498FF}
form{display:flex;gap:8px;margin-bottom:14px}
input{flex:1;min-width:0;padding:12px;border-radius:12px;border:0;background:#F4F6FC;color:#222840;font-size:17px}
button{padding:12px 18px;border-radius:12px;border:0;background:#4CCC54;color:#fff;font-weight:bold;font-size:17px}
table{width:100%;border-collapse:separate;border-spacing:0 6px;table-layout:fixed}
th{color:#96A0BE;font-size:14px;text-align:left;padding:0 10px}
td{background:#344482;padding:12px 10px;font-size:17px;overflow:hidden;text-overflow:ellipsis;white-space:nowrap}
td:first-child{border-radius:12px 0 0 12px;font-weight:bold}
td:last-child{border-radius:0 12px 12px 0}
th.n,td.n{text-align:right}
col.place{width:64px}col.n{width:96px}
tr.gold td:first-child{color:#FFCC28}
tr.found td{background:#FF9E24;color:#222840}
p.note{color:#96A0BE;font-size:15px}
@media (max-width:480px){col.place{width:44px}col.n{width:64px}td{font-size:15px;padding:10px 6px}th{padding:0 6px}}
)";

// `kind` goes into the class attribute unescaped, so callers must pass fixed words such as found
// or gold, or an empty string.
std::string Row(int place, const ScoreRow& row, const char* kind)
{
    std::string html = "<tr class=\"" + std::string(kind) + "\"><td>" + std::to_string(place) + "</td>";
    html += "<td class=\"name\"><bdi>" + EscapeMarkup(row.userName) + "</bdi></td>";
    html += "<td class=\"n\">" + std::to_string(row.score) + "</td>";
    html += "<td class=\"n\">" + std::to_string(row.kills) + "</td></tr>\n";
    return html;
}

}

// The word is more than a label: Html builds the tab links and the form's address from it, and the
// routes in BoardRoutes.cpp spell out the same two words, so both must change together.
const char* BoardPage::NameOf(Ranking ranking) { return ranking == Ranking::Score ? "score" : "kills"; }

// Returns the text without surrounding quotes; the caller adds them. Reading the bytes as unsigned
// matters: as signed values, the bytes of a UTF-8 letter beyond ASCII would be below 0x20 and be
// escaped one by one, whereas here they pass through unchanged.
std::string BoardPage::EscapeJson(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + 2);
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == '<' || c == '>' || c == '&') {
            // Also <, > and &: the JSON stays inert if someone pastes it into a page.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string BoardPage::Html(const Content& content)
{
    const std::string board = NameOf(content.ranking);
    std::string html = "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
                       "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\">"
                       "<title>Territories leaderboard: " +
                       board + "</title><style>" + Style + "</style></head>\n<body><main>\n";
    html += "<h1><span class=\"star\">&#9733;</span> Territories leaderboard</h1>\n<nav>";
    for (Ranking tab : {Ranking::Score, Ranking::Kills}) {
        const std::string name = NameOf(tab);
        html += "<a href=\"/board/" + name + "\"" + (tab == content.ranking ? " class=\"open\"" : "") + ">" +
                (tab == Ranking::Score ? "Score" : "Kills") + "</a>";
    }
    html += "</nav>\n<form method=\"get\" action=\"/board/" + board + "\" role=\"search\">" +
            "<input type=\"search\" name=\"name\" maxlength=\"32\" placeholder=\"Find a player by name\" " +
            "aria-label=\"Player name\" value=\"" + EscapeMarkup(content.searched) +
            "\"><button type=\"submit\">Find</button></form>\n";
    html += "<table><colgroup><col class=\"place\"><col><col class=\"n\"><col "
            "class=\"n\"></colgroup><thead><tr><th>Place</th><th>Name</th><th class=\"n\">Score</th><th "
            "class=\"n\">Kills</th>"
            "</tr></thead>\n<tbody>\n";
    // A player found in the top is marked where it stands; one below it is shown first.
    auto found = [&](int place) {
        for (const PlacedRow& row : content.found)
            if (row.place == place)
                return true;
        return false;
    };
    // With 50 top rows, a found row at place 73 is written here, ahead of place 1, while one at
    // place 12 is left to the loop below, which colours it where it stands.
    for (const PlacedRow& row : content.found)
        if (row.place > static_cast<int>(content.top.size()))
            html += Row(row.place, row.row, "found");
    for (std::size_t i = 0; i < content.top.size(); ++i) {
        const int place = static_cast<int>(i) + 1;
        // Found wins over gold: a searched player in place 2 gets the found colour, and the other
        // two leaders stay gold.
        html += Row(place, content.top[i], found(place) ? "found" : (i < 3 ? "gold" : ""));
    }
    html += "</tbody></table>\n";
    if (!content.searched.empty() && content.found.empty())
        html += "<p class=\"note\">No player is called <bdi>" + EscapeMarkup(content.searched) + "</bdi>.</p>\n";
    if (content.top.empty())
        html += "<p class=\"note\">Nobody has sent a score yet.</p>\n";
    return html + "</main></body></html>\n";
}

// Places are counted from the position in `top`, so the list must start at the leader; an empty
// list gives an empty rows array.
std::string BoardPage::Json(Ranking ranking, const std::vector<ScoreRow>& top)
{
    std::string json = std::string("{\"board\":\"") + NameOf(ranking) + "\",\"rows\":[";
    for (std::size_t i = 0; i < top.size(); ++i) {
        json += i ? "," : "";
        json += "{\"place\":" + std::to_string(i + 1) + ",\"name\":\"" + EscapeJson(top[i].userName) +
                "\",\"score\":" + std::to_string(top[i].score) + ",\"kills\":" + std::to_string(top[i].kills) + "}";
    }
    return json + "]}";
}
