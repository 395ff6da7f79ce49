#pragma once
#include "engine/render/Color.h"

#include <array>
#include <string_view>

// How colours look to eyes that lack one kind of cone, and how far apart two colours look:
// the simulations of Machado, Oliveira and Fernandes (2009) at full severity, applied in linear
// RGB, and the CIEDE2000 difference on CIE L*a*b* (D65).
class ColourVision {
public:
    enum class Kind { Normal, Protanopia, Deuteranopia, Tritanopia };
    static constexpr std::array<Kind, 4> Kinds = {Kind::Normal, Kind::Protanopia, Kind::Deuteranopia, Kind::Tritanopia};
    static std::string_view Name(Kind kind);

    struct Lab {
        double L;
        double a;
        double b;
    };

    static Color Simulate(const Color& srgb, Kind kind); // alpha ignored
    static Lab ToLab(const Color& srgb);
    static double Ciede2000(const Lab& first, const Lab& second);
    // Both colours seen by that eye, then compared.
    static double Distance(const Color& first, const Color& second, Kind kind);
};
