/*
 * Builds the chart as one growing string of SVG elements, in painting order, since later elements
 * cover earlier ones. Render writes the frame, styles and title, then has DrawPanel add each panel
 * at its own height. DrawPanel gets the data's range from AxesOf and from there on places lines,
 * labels and points through the X and Y of those Axes. The caller's texts pass through
 * EscapeMarkup, so a title with a "<" cannot break the document.
 */
#include "common/SvgChart.h"

#include "basics/MarkupEscape.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr double Width = 960;
constexpr double PanelHeight = 340;
constexpr double TitleHeight = 56;
// The margins leave 960 - 84 - 180 = 696 by 340 - 40 - 56 = 244 units for a panel's plot. The wide
// right margin holds the legend.
constexpr double Left = 84, Right = 180, Top = 40, Bottom = 56;
// Bright, apart from each other, readable on white.
constexpr const char* Colours[] = {"#2F7DF6", "#E8383D", "#2DB84C", "#9B4DDB", "#F57C1F", "#13B5C0"};

// Six significant digits without trailing zeros keep the file short and hide rounding noise: 0.1 +
// 0.2 is written as 0.3.
std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

// A step of 1, 2 or 5 times a power of ten that cuts the span into about five parts.
double TickStep(double span)
{
    if (span <= 0)
        return 1;
    // The power of ten at or below the rough step. A span of 37 gives a rough step of 7.4 and a
    // power of 1, so 1, 2 and 5 are too small and the step becomes 10.
    const double rough = span / 5, power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double step : {1.0, 2.0, 5.0, 10.0})
        if (rough <= step * power)
            return step * power;
    // The factor 10 above already covers the range, so this is left for a logarithm that rounding
    // has tipped over.
    return 10 * power;
}

// Maps data values to drawing units. Both ranges must have a width above zero, because X and Y
// divide by it.
struct Axes {
    double xMin = 0, xMax = 1, yMin = 0, yMax = 1;
    double top = 0;

    double X(double x) const { return Left + (x - xMin) / (xMax - xMin) * (Width - Left - Right); }
    // SVG's y grows downward, hence the 1 minus: yMin lands on the plot's lower edge and yMax on
    // its upper one.
    double Y(double y) const { return top + Top + (1 - (y - yMin) / (yMax - yMin)) * (PanelHeight - Top - Bottom); }
};

Axes AxesOf(const SvgChart::Panel& panel, double top)
{
    Axes axes;
    axes.top = top;
    // Until the first point is seen, the x limits are only defaults and must not take part in the
    // minimum and maximum.
    bool any = false;
    // Starting from 0 means that negative values do not stretch an axis that isn't fixed.
    double yHigh = 0;
    for (const SvgChart::Series& series : panel.series)
        for (const SvgChart::Point& p : series.points) {
            axes.xMin = any ? std::min(axes.xMin, p.x) : p.x;
            axes.xMax = any ? std::max(axes.xMax, p.x) : p.x;
            yHigh = std::max({yHigh, p.y, series.ranges ? p.high : p.y});
            any = true;
        }
    // A lone point at x = 5 gets the axis 5 to 6, which keeps X from dividing by zero.
    if (axes.xMax <= axes.xMin)
        axes.xMax = axes.xMin + 1;
    // Fixed limits are taken as given, so the panel must set yMax above yMin.
    if (panel.fixedY) {
        axes.yMin = panel.yMin;
        axes.yMax = panel.yMax;
    } else {
        axes.yMin = 0;
        // Rounds the top up to a whole tick: a highest value of 37 has a step of 10 and gives an
        // axis to 40.
        axes.yMax = yHigh > 0 ? std::ceil(yHigh / TickStep(yHigh)) * TickStep(yHigh) : 1;
    }
    return axes;
}

void DrawPanel(std::string& svg, const SvgChart::Panel& panel, double top)
{
    const Axes axes = AxesOf(panel, top);
    const double plotBottom = axes.Y(axes.yMin), plotTop = axes.Y(axes.yMax);
    svg += "<text x=\"" + Number(Left) + "\" y=\"" + Number(top + 26) + "\" class=\"panel\">" +
           EscapeMarkup(panel.title) + "</text>\n";
    const double yStep = TickStep(axes.yMax - axes.yMin);
    // The thousandth of a step lets the last grid line through when repeated adding ends slightly
    // above yMax.
    for (double y = axes.yMin; y <= axes.yMax + yStep / 1000; y += yStep) {
        const std::string at = Number(axes.Y(y));
        svg += "<line x1=\"" + Number(Left) + "\" x2=\"" + Number(Width - Right) + "\" y1=\"" + at + "\" y2=\"" + at +
               "\" class=\"grid\"/>\n";
        svg += "<text x=\"" + Number(Left - 8) + "\" y=\"" + Number(axes.Y(y) + 5) + "\" class=\"tick\" " +
               "text-anchor=\"end\">" + Number(y) + "</text>\n";
    }
    // At least 1, so the x labels stay whole numbers even on a short axis: a span of 2 would
    // otherwise get steps of 0.5.
    const double xStep = std::max(1.0, TickStep(axes.xMax - axes.xMin));
    // Starts at the first multiple of the step inside the axis; from xMin 3 with a step of 2 that
    // is 4.
    for (double x = std::ceil(axes.xMin / xStep) * xStep; x <= axes.xMax + xStep / 1000; x += xStep)
        svg += "<text x=\"" + Number(axes.X(x)) + "\" y=\"" + Number(plotBottom + 22) + "\" class=\"tick\" " +
               "text-anchor=\"middle\">" + Number(x) + "</text>\n";
    svg += "<text x=\"" + Number((Left + Width - Right) / 2) + "\" y=\"" + Number(plotBottom + 46) +
           "\" class=\"label\" text-anchor=\"middle\">" + EscapeMarkup(panel.xLabel) + "</text>\n";
    svg += "<text transform=\"translate(22 " + Number((plotTop + plotBottom) / 2) +
           ") rotate(-90)\" class=\"label\" text-anchor=\"middle\">" + EscapeMarkup(panel.yLabel) + "</text>\n";

    for (std::size_t i = 0; i < panel.series.size(); ++i) {
        const SvgChart::Series& series = panel.series[i];
        // The colours repeat after six, so a seventh series looks like the first.
        const std::string colour = Colours[i % std::size(Colours)];
        std::string points;
        for (const SvgChart::Point& p : series.points) {
            if (!points.empty())
                points += ' ';
            points.append(Number(axes.X(p.x))).append(",").append(Number(axes.Y(p.y)));
            if (series.ranges)
                svg += "<line x1=\"" + Number(axes.X(p.x)) + "\" x2=\"" + Number(axes.X(p.x)) + "\" y1=\"" +
                       Number(axes.Y(p.low)) + "\" y2=\"" + Number(axes.Y(p.high)) + "\" stroke=\"" + colour +
                       "\" class=\"range\"/>\n";
        }
        // Added after the loop has written the whiskers, so the line is painted over them.
        svg += "<polyline points=\"" + points + "\" stroke=\"" + colour + "\" class=\"series\"/>\n";
        const double legendY = plotTop + 20 + 26 * i;
        svg += "<line x1=\"" + Number(Width - Right + 16) + "\" x2=\"" + Number(Width - Right + 44) + "\" y1=\"" +
               Number(legendY - 5) + "\" y2=\"" + Number(legendY - 5) + "\" stroke=\"" + colour +
               "\" class=\"series\"/>\n";
        svg += "<text x=\"" + Number(Width - Right + 52) + "\" y=\"" + Number(legendY) + "\" class=\"tick\">" +
               EscapeMarkup(series.name) + "</text>\n";
    }
}

}

std::string SvgChart::Render(const std::string& title, const std::vector<Panel>& panels)
{
    const double height = TitleHeight + PanelHeight * static_cast<double>(panels.size());
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(Width) + "\" height=\"" +
                      Number(height) + "\" viewBox=\"0 0 " + Number(Width) + " " + Number(height) + "\">\n";
    svg += "<style>text{font-family:'DejaVu Sans',sans-serif;fill:#2E323C}.title{font-size:24px;font-weight:bold}"
           ".panel{font-size:18px;font-weight:bold}.tick{font-size:14px}.label{font-size:15px}"
           ".grid{stroke:#DADDE2;stroke-width:1}.series{fill:none;stroke-width:3;stroke-linejoin:round}"
           ".range{stroke-width:2;opacity:0.55}</style>\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"#FFFFFF\"/>\n";
    svg += "<text x=\"" + Number(Left) + "\" y=\"36\" class=\"title\">" + EscapeMarkup(title) + "</text>\n";
    // Each panel starts where the one before ends: the first at 56, the second at 56 + 340 = 396.
    for (std::size_t i = 0; i < panels.size(); ++i)
        DrawPanel(svg, panels[i], TitleHeight + PanelHeight * static_cast<double>(i));
    return svg + "</svg>\n";
}
