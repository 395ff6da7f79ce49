/*
 * Gathers frames until one starts a full period after the first, then turns the gathered ones into
 * a single log line and begins again with that frame. Report picks its figures from sorted columns
 * of milliseconds.
 */
#include "app/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// Taken by value because it is sorted here. Of four values, a share of 0.5 gives 0.5 * 3 = 1.5,
// rounded to rank 2, the third smallest.
double FrameStats::Percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::llround(share * double(values.size() - 1)));
    return values[std::min(rank, values.size() - 1)];
}

std::optional<std::string> FrameStats::Add(const Frame& frame)
{
    std::optional<std::string> line;
    if (frames.empty())
        periodStart = frame.start;
    else if (frame.start - periodStart >= period) {
        // Done before the new frame is stored: 300 frames whose successor starts 5 s after the
        // first make 60 fps.
        line = Report(frame.start - periodStart);
        frames.clear();
        periodStart = frame.start;
    }
    frames.push_back(frame);
    return line;
}

std::string FrameStats::Report(double elapsed) const
{
    std::vector<double> updates, draws, works, presents, renderers;
    for (const Frame& f : frames) {
        updates.push_back(f.update * 1000.0);
        draws.push_back(f.draw * 1000.0);
        // Summed per frame, since the median of sums need not equal the sum of medians.
        works.push_back((f.update + f.draw) * 1000.0);
        presents.push_back(f.present * 1000.0);
        renderers.push_back(double(f.renderers));
    }
    char text[384];
    std::snprintf(text, sizeof text,
                  "[Frames] %.1f fps over %.1f s (%zu frames); update + draw median %.2f ms, 99th percentile %.2f ms, "
                  "worst %.2f ms; update median %.2f ms, draw median %.2f ms; to the screen median %.2f ms; "
                  "renderers drawn over the map up to %.0f, median %.0f",
                  double(frames.size()) / elapsed, elapsed, frames.size(), Percentile(works, 0.5),
                  Percentile(works, 0.99), Percentile(works, 1.0), Percentile(updates, 0.5), Percentile(draws, 0.5),
                  Percentile(presents, 0.5), Percentile(renderers, 1.0), Percentile(renderers, 0.5));
    return text;
}
