/*
 * Paints flags and unit rims in white with grey marks, one variant for each fill pattern, so that
 * groups can be told apart by more than colour. Both makers lay down the white shape first and
 * then shade the points that PatternFill covers. The finished sprites are kept in one array per
 * maker, indexed by the pattern's value.
 */
#include "ui/GroupMarks.h"

#include "engine/core/Polygon2D.h"
#include "engine/render/PatternFill.h"
#include "engine/render/SpritePainter.h"
#include "ui/GameArt.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace {

// Counts on Checks being the last pattern and on values that run from zero without gaps. A new
// pattern also needs its entry in OnePerPattern.
constexpr int GroupPatternCount = static_cast<int>(FillPattern::Checks) + 1;
// Dark enough that the marks show on the lightest colour and in grey.
const Color GroupMarkShade = Color(0.38f, 0.38f, 0.38f, 1.0f);

constexpr int GroupFlagWidth = 128;
constexpr int GroupFlagHeight = 96;
constexpr float GroupFlagPeriod = 30.0f; // three repeats up the flag: each mark several pixels wide

constexpr int GroupRimSize = 128;
constexpr float GroupRimOuter = 63.0f;
constexpr float GroupRimInner = 45.0f;
constexpr int GroupRimRepeats = 10; // marks around the ring

// Gives every variant a name of its own: the pattern with value 2 makes GroupFlag2.
std::string GroupMarkName(const char* what, FillPattern pattern)
{
    return std::string(what) + std::to_string(static_cast<int>(pattern));
}

Sprite MakeGroupFlag(FillPattern pattern)
{
    return SpritePainter::Painted(
        GroupMarkName("GroupFlag", pattern), GroupFlagWidth, GroupFlagHeight, GroupFlagWidth, 0,
        [pattern](SpritePainter& p) {
            const std::vector<glm::vec2>& outline = GameArt::FlagOutline();
            p.Polygon(outline, Color::White());
            // The outline is tested as well, because the filled box is larger than the pennant and
            // marks would otherwise land outside it.
            p.Fill({0, 0}, {GroupFlagWidth, GroupFlagHeight}, GroupMarkShade, [&](glm::vec2 q) {
                return Polygon2D::Contains(outline, q) && PatternFill::Covers(pattern, q, GroupFlagPeriod);
            });
        });
}

// The ring unrolled: along it whole repeats, across it one repeat the band's width, so that every
// mark sits on the band instead of being cut by its edges.
Sprite MakeGroupRim(FillPattern pattern)
{
    return SpritePainter::Painted(
        GroupMarkName("GroupRim", pattern), GroupRimSize, GroupRimSize, GroupRimSize, 0, [pattern](SpritePainter& p) {
            const glm::vec2 centre{GroupRimSize / 2.0f};
            p.Ring(centre, GroupRimOuter, GroupRimInner, Color::White());
            p.Fill({0, 0}, {GroupRimSize, GroupRimSize}, GroupMarkShade, [&](glm::vec2 q) {
                const glm::vec2 d = q - centre;
                const float r = std::hypot(d.x, d.y);
                if (r < GroupRimInner || r > GroupRimOuter)
                    return false;
                // The angle as a part of a full turn, from -0.5 to 0.5.
                const float turn = std::atan2(d.y, d.x) / (2.0f * std::numbers::pi_v<float>);
                // Ten repeats span -5 to 5 around the ring. The number must stay whole, or the
                // pattern breaks where the two ends meet. Across the band, r = 54 gives (54 - 45)
                // / 18 = 0.5, the middle of one repeat.
                const glm::vec2 unrolled{turn * GroupRimRepeats, (r - GroupRimInner) / (GroupRimOuter - GroupRimInner)};
                return PatternFill::Covers(pattern, unrolled, 1.0f);
            });
        });
}

// Each maker passed as the template argument gets its own static array, and the first request
// paints all its patterns at once.
template <Sprite (*Make)(FillPattern)>
const Sprite& OnePerPattern(FillPattern pattern)
{
    // The order must follow the enum, since the pattern's value is the index.
    static const std::array<Sprite, GroupPatternCount> sprites = [] {
        return std::array<Sprite, GroupPatternCount>{Make(FillPattern::None),  Make(FillPattern::Stripes),
                                                     Make(FillPattern::Dots),  Make(FillPattern::CrossHatch),
                                                     Make(FillPattern::Waves), Make(FillPattern::Checks)};
    }();
    const int index = static_cast<int>(pattern);
    // A value outside the enum falls back to the first entry, the one made for None.
    return sprites[index >= 0 && index < GroupPatternCount ? index : 0];
}

}

const Sprite& GroupMarks::Flag(FillPattern pattern) { return OnePerPattern<MakeGroupFlag>(pattern); }

const Sprite& GroupMarks::UnitRim(FillPattern pattern) { return OnePerPattern<MakeGroupRim>(pattern); }
