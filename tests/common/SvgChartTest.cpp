/*
 * Renders two panels to SVG and parses the result as XML, so the checks are on elements and
 * attributes instead of raw text. Counting the elements shows which series got lines and ranges.
 */
#include "common/SvgChart.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace {

TEST(SvgChartTest, ALinePerSeriesAWhiskerPerRangedPointAndNamesAsText)
{
    SvgChart::Panel rates{"Win rate", "level", "share", {}};
    rates.fixedY = true;
    rates.series.push_back({"greedy", {{0, 1.0, 0.5, 1.0}, {1, 0.5, 0.2, 0.8}, {2, 0.0, 0.0, 0.3}}, true});
    // Written unescaped, this name would become an element of its own.
    rates.series.push_back({"<script>", {{0, 0.25, 0.1, 0.4}, {2, 0.75, 0.5, 0.9}}, true});
    SvgChart::Panel lengths{"Median battle length", "level", "seconds", {}};
    lengths.series.push_back({"greedy", {{0, 40}, {1, 55}, {2, 61}}, false});

    const std::string svg = SvgChart::Render("Simulated campaign", {rates, lengths});
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(svg.c_str())) << svg;
    const pugi::xml_node root = document.child("svg");
    EXPECT_EQ(root.select_nodes("polyline").size(), 3u);
    // The first panel has three and two ranged points, which makes five; the battle lengths are
    // marked as having no range and add none.
    EXPECT_EQ(root.select_nodes("line[@class='range']").size(), 5u);
    // A name is text, never markup.
    EXPECT_TRUE(root.select_nodes("script").empty());
    EXPECT_TRUE(root.find_child_by_attribute("text", "class", "tick") != nullptr);
    bool named = false;
    for (const pugi::xpath_node& text : root.select_nodes("text"))
        named = named || std::string(text.node().text().get()) == "<script>";
    EXPECT_TRUE(named);

    // On a fixed 0..1 axis a win rate of 1 is drawn above a win rate of 0.
    const std::string first = root.select_node("polyline").node().attribute("points").value();
    // Points are written as x,y pairs, so the number after the first comma is the height of the
    // first point, and the one after the last comma that of the last. SVG counts y downwards, so
    // the higher win rate has the smaller y.
    const double yOfAll = std::stod(first.substr(first.find(',') + 1));
    const double yOfNone = std::stod(first.substr(first.rfind(',') + 1));
    EXPECT_LT(yOfAll, yOfNone) << first;
}

}
