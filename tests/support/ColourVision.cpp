/*
 * Works out how a colour looks to a given kind of eye and how far apart two colours look. Distance
 * runs the whole path: Simulate on each colour, ToLab on each result, then Ciede2000 on the pair.
 * Simulate and ToLab both decode sRGB to linear light first, because their matrices apply to
 * linear values, and Simulate encodes its result again so that ToLab can take it. No state is kept
 * between calls.
 */
#include "support/ColourVision.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using VisionMatrix = std::array<std::array<double, 3>, 3>;

// Machado et al. 2009, severity 1.0.
constexpr VisionMatrix MachadoProtanopia = {
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
constexpr VisionMatrix MachadoDeuteranopia = {
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr VisionMatrix MachadoTritanopia = {
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};

// Negative input takes the straight branch too, so pow never gets a negative base.
double SrgbToLinear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

double LinearToSrgb(double c)
{
    // The matrices can push a saturated colour out of range: pure green under protanopia gets a
    // red of 1.052583, which is cut to 1.
    c = std::clamp(c, 0.0, 1.0);
    return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
}

double DegreesToRadians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// The result lies in 0 to 360, and b comes before a, as in atan2. With b = -1 and a = 0 the angle
// is -90, returned as 270.
double HueInDegrees(double b, double a)
{
    if (a == 0.0 && b == 0.0)
        return 0.0;
    const double h = std::atan2(b, a) * 180.0 / std::numbers::pi;
    return h < 0.0 ? h + 360.0 : h;
}

}

std::string_view ColourVision::Name(Kind kind)
{
    switch (kind) {
    case Kind::Normal:
        return "normal";
    case Kind::Protanopia:
        return "protanopia";
    case Kind::Deuteranopia:
        return "deuteranopia";
    case Kind::Tritanopia:
        return "tritanopia";
    }
    // Reached only by a value outside the enum.
    return "?";
}

Color ColourVision::Simulate(const Color& srgb, Kind kind)
{
    // Skips the decoding and encoding, so a normal eye gets exactly the colour passed in.
    if (kind == Kind::Normal)
        return srgb;
    // Tritanopia is the fallback arm, so a kind added to the enum would silently use its matrix
    // until it gets an arm here.
    const VisionMatrix& m = kind == Kind::Protanopia     ? MachadoProtanopia
                            : kind == Kind::Deuteranopia ? MachadoDeuteranopia
                                                         : MachadoTritanopia;
    const std::array<double, 3> linear = {SrgbToLinear(srgb.r), SrgbToLinear(srgb.g), SrgbToLinear(srgb.b)};
    std::array<double, 3> seen{};
    // Each matrix row sums to 1 within rounding, so greys keep their colour.
    for (std::size_t i = 0; i < 3; ++i)
        seen[i] = LinearToSrgb(m[i][0] * linear[0] + m[i][1] * linear[1] + m[i][2] * linear[2]);
    return {static_cast<float>(seen[0]), static_cast<float>(seen[1]), static_cast<float>(seen[2]), srgb.a};
}

ColourVision::Lab ColourVision::ToLab(const Color& srgb)
{
    const double r = SrgbToLinear(srgb.r), g = SrgbToLinear(srgb.g), b = SrgbToLinear(srgb.b);
    // The divisors of x and z are the sums of their rows and the y row sums to 1, so white gives
    // 1, 1, 1 and lands on L = 100, a = b = 0.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    constexpr double Epsilon = 216.0 / 24389.0;
    constexpr double Kappa = 24389.0 / 27.0;
    // The two branches meet at Epsilon: the cube root is 6/29 there, and the line gives (8 + 16) /
    // 116, the same value.
    auto f = [](double t) { return t > Epsilon ? std::cbrt(t) : (Kappa * t + 16.0) / 116.0; };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

// Sharma, Wu and Dalal's formulation, with kL = kC = kH = 1.
double ColourVision::Ciede2000(const Lab& first, const Lab& second)
{
    const double c1 = std::hypot(first.a, first.b);
    const double c2 = std::hypot(second.a, second.b);
    const double meanC7 = std::pow((c1 + c2) / 2.0, 7.0);
    // Stretches the a axis for dull colours: g is 0.5 at zero chroma, about 0.15 at a mean of 25,
    // and falls towards 0 for vivid ones.
    const double g = 0.5 * (1.0 - std::sqrt(meanC7 / (meanC7 + std::pow(25.0, 7.0))));
    const double a1 = (1.0 + g) * first.a;
    const double a2 = (1.0 + g) * second.a;
    const double cp1 = std::hypot(a1, first.b);
    const double cp2 = std::hypot(a2, second.b);
    const double hp1 = HueInDegrees(first.b, a1);
    const double hp2 = HueInDegrees(second.b, a2);

    const double dL = second.L - first.L;
    const double dC = cp2 - cp1;
    double dh = 0.0;
    // A neutral colour has no hue, so the difference stays 0. Otherwise it takes the short way
    // round: from 350 to 10 is -340, corrected to 20.
    if (cp1 * cp2 != 0.0) {
        dh = hp2 - hp1;
        if (dh > 180.0)
            dh -= 360.0;
        else if (dh < -180.0)
            dh += 360.0;
    }
    const double dH = 2.0 * std::sqrt(cp1 * cp2) * std::sin(DegreesToRadians(dh / 2.0));

    const double meanL = (first.L + second.L) / 2.0;
    const double meanCp = (cp1 + cp2) / 2.0;
    // If one colour is neutral its hue is 0, so the plain sum is the other colour's hue and must
    // not be halved.
    double meanH = hp1 + hp2;
    if (cp1 * cp2 != 0.0) {
        // Averages across the wrap at 360: 350 and 20 give (370 - 360) / 2 = 5, while 200 and 10
        // give (210 + 360) / 2 = 285.
        if (std::abs(hp1 - hp2) <= 180.0)
            meanH = (hp1 + hp2) / 2.0;
        else
            meanH = (hp1 + hp2 + (hp1 + hp2 < 360.0 ? 360.0 : -360.0)) / 2.0;
    }
    const double t =
        1.0 - 0.17 * std::cos(DegreesToRadians(meanH - 30.0)) + 0.24 * std::cos(DegreesToRadians(2.0 * meanH)) +
        0.32 * std::cos(DegreesToRadians(3.0 * meanH + 6.0)) - 0.20 * std::cos(DegreesToRadians(4.0 * meanH - 63.0));
    const double dTheta = 30.0 * std::exp(-std::pow((meanH - 275.0) / 25.0, 2.0));
    const double meanCp7 = std::pow(meanCp, 7.0);
    const double rc = 2.0 * std::sqrt(meanCp7 / (meanCp7 + std::pow(25.0, 7.0)));
    // Lightness counts fully at a mean L of 50, where sl is 1, and less towards black and white,
    // where it reaches about 1.75.
    const double sl = 1.0 + 0.015 * std::pow(meanL - 50.0, 2.0) / std::sqrt(20.0 + std::pow(meanL - 50.0, 2.0));
    const double sc = 1.0 + 0.045 * meanCp;
    const double sh = 1.0 + 0.015 * meanCp * t;
    // Matters only around hue 275, where dTheta peaks at 30; 50 degrees away dTheta is already
    // down to about 0.55.
    const double rt = -std::sin(DegreesToRadians(2.0 * dTheta)) * rc;
    return std::sqrt(std::pow(dL / sl, 2.0) + std::pow(dC / sc, 2.0) + std::pow(dH / sh, 2.0) +
                     rt * (dC / sc) * (dH / sh));
}

double ColourVision::Distance(const Color& first, const Color& second, Kind kind)
{
    return Ciede2000(ToLab(Simulate(first, kind)), ToLab(Simulate(second, kind)));
}
