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

constexpr int PatternCount = static_cast<int>(FillPattern::Checks) + 1;
// Dark enough that the marks show on the lightest colour and in grey.
const Color MarkShade = Color(0.38f, 0.38f, 0.38f, 1.0f);

constexpr int FlagWidth = 128;
constexpr int FlagHeight = 96;
constexpr float FlagPeriod = 30.0f; // three repeats up the flag: each mark several pixels wide

constexpr int RimSize = 128;
constexpr float RimOuter = 63.0f;
constexpr float RimInner = 45.0f;
constexpr int RimRepeats = 10; // marks around the ring

std::string NameOf(const char* what, FillPattern pattern)
{
    return std::string(what) + std::to_string(static_cast<int>(pattern));
}

Sprite MakeFlag(FillPattern pattern)
{
    return SpritePainter::Painted(
        NameOf("GroupFlag", pattern), FlagWidth, FlagHeight, FlagWidth, 0, [pattern](SpritePainter& p) {
            const std::vector<glm::vec2>& outline = GameArt::FlagOutline();
            p.Polygon(outline, Color::White());
            p.Fill({0, 0}, {FlagWidth, FlagHeight}, MarkShade, [&](glm::vec2 q) {
                return Polygon2D::Contains(outline, q) && PatternFill::Covers(pattern, q, FlagPeriod);
            });
        });
}

// The ring unrolled: along it whole repeats, across it one repeat the band's width, so that every
// mark sits on the band instead of being cut by its edges.
Sprite MakeRim(FillPattern pattern)
{
    return SpritePainter::Painted(
        NameOf("GroupRim", pattern), RimSize, RimSize, RimSize, 0, [pattern](SpritePainter& p) {
            const glm::vec2 centre{RimSize / 2.0f};
            p.Ring(centre, RimOuter, RimInner, Color::White());
            p.Fill({0, 0}, {RimSize, RimSize}, MarkShade, [&](glm::vec2 q) {
                const glm::vec2 d = q - centre;
                const float r = std::hypot(d.x, d.y);
                if (r < RimInner || r > RimOuter)
                    return false;
                const float turn = std::atan2(d.y, d.x) / (2.0f * std::numbers::pi_v<float>);
                const glm::vec2 unrolled{turn * RimRepeats, (r - RimInner) / (RimOuter - RimInner)};
                return PatternFill::Covers(pattern, unrolled, 1.0f);
            });
        });
}

template <Sprite (*Make)(FillPattern)>
const Sprite& OnePerPattern(FillPattern pattern)
{
    static const std::array<Sprite, PatternCount> sprites = [] {
        return std::array<Sprite, PatternCount>{Make(FillPattern::None),  Make(FillPattern::Stripes),
                                                Make(FillPattern::Dots),  Make(FillPattern::CrossHatch),
                                                Make(FillPattern::Waves), Make(FillPattern::Checks)};
    }();
    const int index = static_cast<int>(pattern);
    return sprites[index >= 0 && index < PatternCount ? index : 0];
}

}

const Sprite& GroupMarks::Flag(FillPattern pattern) { return OnePerPattern<MakeFlag>(pattern); }

const Sprite& GroupMarks::UnitRim(FillPattern pattern) { return OnePerPattern<MakeRim>(pattern); }
