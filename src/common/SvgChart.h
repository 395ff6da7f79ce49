#pragma once
#include <string>
#include <vector>

// Line charts as a standalone SVG file, for the tools' reports (simulated win rates, a soak run's
// memory): panels stacked top to bottom, one line per series in a colour of its own, an optional
// range drawn as a whisker at each point, axes with round ticks and a legend.
class SvgChart {
public:
    struct Point {
        double x = 0;
        double y = 0;
        double low = 0; // the whisker's ends, when the series has ranges
        double high = 0;
    };
    struct Series {
        std::string name;
        std::vector<Point> points;
        bool ranges = false;
    };
    struct Panel {
        std::string title;
        std::string xLabel;
        std::string yLabel;
        std::vector<Series> series;
        // The y axis: from 0 to the data's largest value, unless fixed.
        bool fixedY = false;
        double yMin = 0;
        double yMax = 1;
    };

    static std::string Render(const std::string& title, const std::vector<Panel>& panels);
};
