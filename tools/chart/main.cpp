// Draws a CSV of numbers as an SVG line chart, in the look of "simulate --chart":
//   chart --title T --x-label X --y-label Y [--y-scale K] IN.csv OUT.svg
// The first column is x, every other column a line named by the header row; each y is
// multiplied by K (a soak run's kB into MiB: 0.0009765625).
#include "common/SvgChart.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Split(const std::string& line)
{
    std::vector<std::string> cells;
    std::stringstream in(line);
    for (std::string cell; std::getline(in, cell, ',');)
        cells.push_back(cell);
    return cells;
}

int Usage()
{
    std::cerr << "usage: chart --title T --x-label X --y-label Y [--y-scale K] IN.csv OUT.svg\n";
    return 2;
}

}

int main(int argc, char** argv)
{
    std::string title, xLabel, yLabel;
    double scale = 1;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--title" && hasValue)
            title = argv[++i];
        else if (arg == "--x-label" && hasValue)
            xLabel = argv[++i];
        else if (arg == "--y-label" && hasValue)
            yLabel = argv[++i];
        else if (arg == "--y-scale" && hasValue)
            scale = std::stod(argv[++i]);
        else if (arg.starts_with("--"))
            return Usage();
        else
            files.push_back(arg);
    }
    if (files.size() != 2)
        return Usage();
    std::ifstream in(files[0]);
    std::string line;
    if (!std::getline(in, line)) {
        std::cerr << "chart: cannot read '" << files[0] << "'\n";
        return 1;
    }
    SvgChart::Panel panel{title, xLabel, yLabel, {}};
    const std::vector<std::string> header = Split(line);
    for (std::size_t column = 1; column < header.size(); ++column)
        panel.series.push_back({header[column], {}, false});
    for (int row = 2; std::getline(in, line); ++row) {
        const std::vector<std::string> cells = Split(line);
        try {
            for (std::size_t column = 1; column < cells.size() && column < header.size(); ++column)
                panel.series[column - 1].points.push_back({std::stod(cells[0]), std::stod(cells[column]) * scale});
        } catch (const std::exception&) {
            std::cerr << "chart: " << files[0] << ":" << row << ": not a number\n";
            return 1;
        }
    }
    std::ofstream out(files[1], std::ios::binary);
    out << SvgChart::Render(title, {panel});
    if (!out.flush()) {
        std::cerr << "chart: cannot write '" << files[1] << "'\n";
        return 1;
    }
    return 0;
}
