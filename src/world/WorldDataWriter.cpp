/*
 * Writes a map as indented text: the header comment, the map's own lines, then its continents,
 * then its levels with their areas. Continents, levels and areas are numbered by their position in
 * their vectors, so reordering them changes the output. Coordinates, camera sizes and wait times
 * all go through Number, which alone decides their format.
 */
#include "world/WorldDataWriter.h"

#include <cstdio>
#include <sstream>

namespace {

// An outline of 20 points takes three lines, of 8, 8 and 4 points.
constexpr std::size_t PointsPerLine = 8;

std::string Number(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    std::string result = text;
    // A value such as -0.004 rounds to "-0.00"; dropping the sign keeps it from differing from a
    // plain zero in a diff.
    return result == "-0.00" ? "0.00" : result;
}

std::string Point(glm::vec2 p) { return Number(p.x) + "," + Number(p.y); }

std::string Camera(const CameraData& camera) { return "camera " + Point(camera.Position) + " " + Number(camera.Size); }

void WritePoints(std::ostream& out, const std::vector<glm::vec2>& points, const char* indent)
{
    // Each line repeats the keyword, and an empty list writes no line at all.
    for (std::size_t first = 0; first < points.size(); first += PointsPerLine) {
        out << indent << "points";
        for (std::size_t i = first; i < points.size() && i < first + PointsPerLine; ++i)
            out << ' ' << Point(points[i]);
        out << '\n';
    }
}

void WriteHeader(std::ostream& out, const std::string& comment)
{
    std::istringstream lines(comment);
    // A blank line within the comment becomes a bare "#" without a trailing space; an empty
    // comment writes nothing.
    for (std::string line; std::getline(lines, line);)
        out << (line.empty() ? "#" : "# " + line) << '\n';
}

} // namespace

void WorldDataWriter::WriteMap(std::ostream& out, const MapData& map, const std::string& headerComment)
{
    WriteHeader(out, headerComment);
    out << "map " << map.Name << '\n' << "style " << map.Style << '\n' << Camera(map.CameraMap) << '\n';
    for (std::size_t c = 0; c < map.Continents.size(); ++c) {
        out << "\ncontinent " << c << '\n';
        WritePoints(out, map.Continents[c].Outline, "  ");
    }
    for (std::size_t l = 0; l < map.Levels.size(); ++l) {
        const LevelData& level = map.Levels[l];
        out << "\nlevel " << l << '\n' << "  " << Camera(level.CameraForLevel) << '\n';
        if (level.Tutorial)
            out << "  tutorial " << level.Tutorial->From << ' ' << level.Tutorial->To << '\n';
        for (std::size_t a = 0; a < level.Areas.size(); ++a) {
            const AreaData& area = level.Areas[a];
            // Area 0 of group 2 at (1.5, -2) starts "area 0 group 2 at 1.50,-2.00"; the line stays
            // open because the tuning may follow.
            out << "  area " << a << " group " << area.GroupID << " at " << Point(area.Position);
            // Enemy tuning is always spelled out; other areas only when it was changed.
            if (area.GroupID >= 2 || area.AISettings != AISettingsData{})
                out << " wait " << Number(area.AISettings.WaitTime) << " first "
                    << (area.AISettings.CanAttackFirst ? "yes" : "no");
            out << '\n';
            WritePoints(out, area.Shape, "    ");
        }
    }
}
