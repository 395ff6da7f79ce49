#pragma once
#include "scoreserver/ScoreRow.h"

#include <optional>
#include <string>
#include <vector>

// The public rankings as a web page and as JSON: the top of one board (place, name, score,
// kills) and, when a name was searched, that player's row with its place. The page needs no
// script, font or picture from anywhere; every name is escaped, and names written right to left
// stay inside their cell.
class BoardPage {
public:
    struct PlacedRow {
        int place = 0;
        ScoreRow row;
    };
    struct Content {
        Ranking ranking = Ranking::Score;
        std::vector<ScoreRow> top; // in rank order, place 1 first
        std::string searched; // the name asked for, empty when none
        std::vector<PlacedRow> found; // the rows of that name with their places
    };

    static std::string Html(const Content& content);
    // {"board":"score","rows":[{"place":1,"name":"...","score":5,"kills":2},...]}
    static std::string Json(Ranking ranking, const std::vector<ScoreRow>& top);

    static std::string EscapeJson(const std::string& text);
    static const char* NameOf(Ranking ranking);
};
