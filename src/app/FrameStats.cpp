#include "app/FrameStats.h"

#include <algorithm>
#include <cstdio>

namespace {

// The value below which the given share of the values lie (nearest rank).
double Percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    const std::size_t rank = std::size_t(share * double(values.size() - 1) + 0.5);
    return values[std::min(rank, values.size() - 1)];
}

}

std::optional<std::string> FrameStats::Add(double startSeconds, double updateSeconds, double drawSeconds,
                                           std::size_t renderers)
{
    std::optional<std::string> line;
    if (frames.empty())
        periodStart = startSeconds;
    else if (startSeconds - periodStart >= period) {
        line = Report(startSeconds - periodStart);
        frames.clear();
        periodStart = startSeconds;
    }
    frames.push_back({updateSeconds, drawSeconds, double(renderers)});
    return line;
}

std::string FrameStats::Report(double elapsed) const
{
    std::vector<double> updates, draws, works, renderers;
    for (const Frame& f : frames) {
        updates.push_back(f.update * 1000.0);
        draws.push_back(f.draw * 1000.0);
        works.push_back((f.update + f.draw) * 1000.0);
        renderers.push_back(f.renderers);
    }
    char text[320];
    std::snprintf(text, sizeof text,
                  "[Frames] %.1f fps over %.1f s (%zu frames); update + draw median %.2f ms, 99th percentile %.2f ms, "
                  "worst %.2f ms; update median %.2f ms, draw median %.2f ms; renderers drawn over the map up to "
                  "%.0f, median %.0f",
                  double(frames.size()) / elapsed, elapsed, frames.size(), Percentile(works, 0.5),
                  Percentile(works, 0.99), Percentile(works, 1.0), Percentile(updates, 0.5), Percentile(draws, 0.5),
                  Percentile(renderers, 1.0), Percentile(renderers, 0.5));
    return text;
}
