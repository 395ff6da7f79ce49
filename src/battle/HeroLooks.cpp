/*
 * Draws the heroes in code and lists them for the units manager. Each row of the Figures table
 * picks a head, a weapon and optional parts, which Paint lays over one another on a small canvas,
 * from the outline up to the head. Sprites builds two sets from the table, one for the menus and
 * one with a wider rim for battle, and keeps them for the rest of the run. Catalogue then joins
 * each row with its two sprites by index, so the sets must stay in table order.
 */
#include "battle/HeroLooks.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpritePainter.h"

#include <cmath>
#include <deque>
#include <string>

namespace {

// The figure's canvas: 96 pixels across; the figure faces up (-y). The unit template sizes it.
constexpr int Size = 96;
// 96 / 0.8 gives 120 pixels to a unit, so the whole canvas spans 0.8 units and a body 34 pixels
// wide about 0.28.
constexpr float PixelsPerUnit = Size / 0.8f;
constexpr glm::vec2 Centre{48.0f, 52.0f};

// The group's tint colours the figure, so the body is white to take it in full; Light stays close
// to it and Detail dark enough to stand out in every group.
const Color Body = Color::White();
const Color Light = Color::Rgb(225, 225, 225);
const Color Detail = Color::Rgb(60, 60, 66);
const Color Rim = Color(0.0f, 0.0f, 0.0f, 0.75f);
// A battle figure is a dozen pixels across, where the menus' rim is under half a pixel: on a
// territory of its own colour (the player's units at home) the figure all but vanished. Its rim
// grows to about a pixel, dark against every territory; the group's tint leaves it dark.
const Color BattleRim = Color(0.0f, 0.0f, 0.0f, 0.85f);
// At a dozen screen pixels for the canvas's 96, one screen pixel covers 8 of the canvas. The plain
// outline stands out 3 pixels, or 0.4 on screen; with 6 more it is 9, or 1.1.
constexpr float BattleRimGrowth = 6.0f;

enum class Head { Round, Helmet, Hood, Crown, Ears, BigEars, Horns, Hat, Jester, Beak, Tiara, Plume, Skull };
enum class Weapon {
    None,
    Pick,
    Bow,
    Daggers,
    Staff,
    Sword,
    Spear,
    Club,
    Greatsword,
    Hammer,
    Lance,
    Axe,
    Cane,
    Wand,
    Scythe
};

// One row of the table. The id becomes the catalogue ID and part of both sprite names, so it has
// to be unique.
struct Figure {
    const char* id;
    Quality quality;
    Head head;
    Weapon weapon;
    bool shield;
    bool cape;
    float width; // shoulder half-width in pixels
};

// Every hero of the catalogue, with a silhouette of its own.
const Figure Figures[] = {
    {"Miner", Quality::Common, Head::Helmet, Weapon::Pick, false, false, 17},
    {"Human_Princess", Quality::Common, Head::Tiara, Weapon::Wand, false, true, 15},
    {"Human_Executioner", Quality::Common, Head::Hood, Weapon::Axe, false, false, 19},
    {"Human_Knight_03", Quality::Common, Head::Plume, Weapon::Lance, false, false, 17},
    {"Elf_01", Quality::Common, Head::Ears, Weapon::Bow, false, false, 15},
    {"Undead_Footman_02", Quality::Common, Head::Skull, Weapon::Sword, true, false, 17},
    {"Human_Knight_01", Quality::Good, Head::Helmet, Weapon::Sword, true, false, 18},
    {"Elf_Assassin", Quality::Good, Head::Hood, Weapon::Daggers, false, true, 15},
    {"Human_Knight_Heavy_02", Quality::Good, Head::Helmet, Weapon::Hammer, true, false, 21},
    {"Undead_Skeleton", Quality::Good, Head::Skull, Weapon::Spear, false, false, 14},
    {"Goblin_Hunter", Quality::Good, Head::BigEars, Weapon::Spear, false, false, 15},
    {"Human_Knight_Templar", Quality::Good, Head::Plume, Weapon::Sword, true, true, 18},
    {"Human_Knight_Dark", Quality::Rare, Head::Horns, Weapon::Greatsword, false, true, 19},
    {"Human_Gladiator_Closed", Quality::Rare, Head::Plume, Weapon::Spear, true, false, 18},
    {"Human_Jester", Quality::Rare, Head::Jester, Weapon::None, false, false, 15},
    {"Human_King", Quality::Rare, Head::Crown, Weapon::Sword, false, true, 18},
    {"Goblin_King", Quality::Epic, Head::BigEars, Weapon::Club, false, true, 17},
    {"Undead_King", Quality::Epic, Head::Crown, Weapon::Scythe, false, true, 17},
    {"Elf_King", Quality::Epic, Head::Ears, Weapon::Bow, false, true, 16},
    {"Human_Doctor", Quality::Legendary, Head::Beak, Weapon::Cane, false, true, 16},
    {"Human_Wizard", Quality::Legendary, Head::Hat, Weapon::Staff, false, true, 16},
};

// Turns an offset from the figure's centre into a canvas point; negative dy lies towards the
// front. At(0, -4) is (48, 48).
glm::vec2 At(float dx, float dy) { return Centre + glm::vec2(dx, dy); }

// Most weapons start at the right hand, 2 pixels outside the shoulder, and point forward, so they
// shift with the figure's width: for w = 17 the hand is At(19, -4), canvas point (67, 48).
void PaintWeapon(SpritePainter& p, Weapon weapon, float w)
{
    const glm::vec2 hand = At(w + 2, -4);
    switch (weapon) {
    case Weapon::None:
        break;
    case Weapon::Pick:
        p.Line(hand, hand + glm::vec2(0, -30), 4, Detail);
        p.Line(hand + glm::vec2(-10, -26), hand + glm::vec2(10, -30), 5, Detail);
        break;
    case Weapon::Bow:
        // An arc held across the front, its string straight.
        for (int i = 0; i < 6; ++i) {
            // Six steps of 0.34 take the arc from -2.6 to -0.56 radians, centred near straight
            // ahead. The string below repeats those two angles, so a change to the step or the
            // count must change its end as well.
            const float a0 = -2.6f + i * 0.34f;
            const float a1 = a0 + 0.34f;
            p.Line(At(0, -4) + glm::vec2(std::cos(a0), std::sin(a0)) * 22.0f,
                   At(0, -4) + glm::vec2(std::cos(a1), std::sin(a1)) * 22.0f, 4, Detail);
        }
        p.Line(At(0, -4) + glm::vec2(std::cos(-2.6f), std::sin(-2.6f)) * 22.0f,
               At(0, -4) + glm::vec2(std::cos(-0.56f), std::sin(-0.56f)) * 22.0f, 1.5f, Light);
        break;
    case Weapon::Daggers:
        p.Line(hand, hand + glm::vec2(2, -16), 4, Detail);
        // The left dagger mirrors the right one across the figure's middle.
        p.Line(At(-w - 2, -4), At(-w - 4, -20), 4, Detail);
        break;
    case Weapon::Staff:
    case Weapon::Cane:
        p.Line(hand + glm::vec2(0, 8), hand + glm::vec2(0, -32), 4, Detail);
        p.Circle(hand + glm::vec2(0, -34), weapon == Weapon::Staff ? 6 : 3, weapon == Weapon::Staff ? Light : Detail);
        break;
    case Weapon::Sword:
        p.Line(hand, hand + glm::vec2(0, -28), 4, Light);
        p.Line(hand + glm::vec2(-6, -2), hand + glm::vec2(6, -2), 4, Detail);
        break;
    case Weapon::Greatsword:
        p.Line(hand, hand + glm::vec2(-4, -38), 6, Light);
        p.Line(hand + glm::vec2(-8, -2), hand + glm::vec2(8, -2), 5, Detail);
        break;
    case Weapon::Spear:
    case Weapon::Lance:
        // The longest reach on the canvas: the tip is 46 pixels ahead of the hand, at y = 52 - 4 -
        // 46 = 2, so there are only 2 pixels left before the edge. The point starts at -36,
        // overlapping the shaft's end at -38 so that no gap shows.
        p.Line(hand + glm::vec2(0, 10), hand + glm::vec2(0, -38), weapon == Weapon::Lance ? 6 : 3, Detail);
        p.Polygon({hand + glm::vec2(-5, -36), hand + glm::vec2(0, -46), hand + glm::vec2(5, -36)}, Light);
        break;
    case Weapon::Club:
    case Weapon::Hammer:
        p.Line(hand, hand + glm::vec2(0, -24), 4, Detail);
        if (weapon == Weapon::Club)
            p.Circle(hand + glm::vec2(0, -26), 7, Detail);
        else
            p.RoundedRect(hand + glm::vec2(-10, -32), hand + glm::vec2(10, -22), 2, Detail);
        break;
    case Weapon::Axe:
        p.Line(hand, hand + glm::vec2(0, -28), 4, Detail);
        p.Polygon(
            {hand + glm::vec2(0, -30), hand + glm::vec2(12, -34), hand + glm::vec2(12, -18), hand + glm::vec2(0, -20)},
            Light);
        break;
    case Weapon::Wand:
        p.Line(hand, hand + glm::vec2(0, -16), 3, Detail);
        p.Circle(hand + glm::vec2(0, -18), 4, Light);
        break;
    case Weapon::Scythe:
        p.Line(hand + glm::vec2(0, 10), hand + glm::vec2(0, -34), 4, Detail);
        // The blade sweeps back across the front of the figure: with w = 17 it runs from 19 pixels
        // right of the middle to 7 left of it.
        p.Polygon({hand + glm::vec2(0, -34), hand + glm::vec2(-20, -30), hand + glm::vec2(-26, -20),
                   hand + glm::vec2(-16, -26), hand + glm::vec2(0, -28)},
                  Light);
        break;
    }
}

void PaintHead(SpritePainter& p, Head head)
{
    // The same centre as the outline's circle, so a head of radius 10 keeps an even rim of 3
    // pixels in the menus and 9 in battle.
    const glm::vec2 c = At(0, -2);
    switch (head) {
    case Head::Ears:
    case Head::BigEars: {
        const float reach = head == Head::BigEars ? 16 : 11;
        // The ears start inside the head's circle, which is painted afterwards and hides their
        // inner ends. Their tips stand 17 or 22 pixels from the middle.
        p.Polygon({c + glm::vec2(-6, -2), c + glm::vec2(-6 - reach, -8), c + glm::vec2(-6, 4)}, Light);
        p.Polygon({c + glm::vec2(6, -2), c + glm::vec2(6 + reach, -8), c + glm::vec2(6, 4)}, Light);
        p.Circle(c, 10, Light);
        break;
    }
    case Head::Horns:
        p.Polygon({c + glm::vec2(-8, -4), c + glm::vec2(-18, -16), c + glm::vec2(-4, -8)}, Detail);
        p.Polygon({c + glm::vec2(8, -4), c + glm::vec2(18, -16), c + glm::vec2(4, -8)}, Detail);
        p.Circle(c, 10, Detail);
        break;
    case Head::Hat:
        p.Circle(c, 16, Detail);
        p.Circle(c, 8, Light);
        break;
    case Head::Hood:
        p.Polygon({c + glm::vec2(-11, 6), c + glm::vec2(0, -16), c + glm::vec2(11, 6)}, Detail);
        p.Circle(c, 10, Detail);
        break;
    case Head::Helmet:
        p.Circle(c, 11, Detail);
        p.Line(c + glm::vec2(0, -10), c + glm::vec2(0, 8), 3, Light);
        break;
    case Head::Plume:
        p.Circle(c, 10, Detail);
        p.RoundedRect(c + glm::vec2(-3, -16), c + glm::vec2(3, 10), 3, Light);
        break;
    case Head::Crown:
    case Head::Tiara:
        p.Circle(c, 10, Light);
        // The studs sit on the head's edge along the front: a crown's five run from -2.6 to -0.4
        // radians, a tiara's three from -2.6 to -1.0. They follow the disc, which would otherwise
        // cover their inner halves.
        for (int i = 0; i < (head == Head::Crown ? 5 : 3); ++i) {
            const float a = -2.6f + i * (head == Head::Crown ? 0.55f : 0.8f);
            p.Circle(c + glm::vec2(std::cos(a), std::sin(a)) * 10.0f, 3, Detail);
        }
        break;
    case Head::Jester:
        p.Circle(c, 10, Light);
        p.Polygon({c + glm::vec2(-4, -4), c + glm::vec2(-18, -18), c + glm::vec2(-8, 2)}, Detail);
        p.Polygon({c + glm::vec2(4, -4), c + glm::vec2(18, -18), c + glm::vec2(8, 2)}, Detail);
        break;
    case Head::Beak:
        p.Polygon({c + glm::vec2(-5, -4), c + glm::vec2(0, -20), c + glm::vec2(5, -4)}, Detail);
        p.Circle(c, 10, Detail);
        break;
    case Head::Skull:
        p.Circle(c, 10, Light);
        // The eyes must come after the disc, and sit ahead of its centre because the figure faces
        // up.
        p.Circle(c + glm::vec2(-4, -3), 2.5f, Detail);
        p.Circle(c + glm::vec2(4, -3), 2.5f, Detail);
        break;
    case Head::Round:
        p.Circle(c, 10, Light);
        break;
    }
}

// The figure's outline (shoulders and head) grown by `grow` pixels.
void PaintOutline(SpritePainter& p, float w, float grow, const Color& color)
{
    // The box is the body's, widened by 3 pixels on each side before `grow`: for w = 17 it is 40
    // pixels wide in the menus and 52 in battle. The corner radius grows along with it, which
    // keeps the rim even around the corners.
    p.RoundedRect(At(-w - 3 - grow, -9 - grow), At(w + 3 + grow, 13 + grow), 10 + grow, color);
    p.Circle(At(0, -2), 13 + grow, color);
}

// Later parts cover earlier ones, so the order is the stacking: rim, cape, body, shield, weapon,
// head.
void Paint(SpritePainter& p, const Figure& figure, bool battle)
{
    const float w = figure.width;
    // A dark rim under the body keeps the figure apart from a territory of its own colour.
    if (battle)
        PaintOutline(p, w, BattleRimGrowth, BattleRim);
    else
        PaintOutline(p, w, 0.0f, Rim);
    if (figure.cape)
        p.RoundedRect(At(-w + 2, 0), At(w - 2, 20), 8, Detail);
    // The body ends at 10 and the cape at 20, so painting the body second leaves the cape showing
    // as a strip of 10 pixels behind the figure.
    p.RoundedRect(At(-w, -6), At(w, 10), 8, Body);
    // The shoulders bulge 3 pixels past the body's sides, as far as the menus' outline reaches; in
    // battle 6 pixels of rim remain beyond them.
    p.Circle(At(-w + 2, 2), 5, Body);
    p.Circle(At(w - 2, 2), 5, Body);
    if (figure.shield)
        p.RoundedRect(At(-w - 6, -12), At(-w + 4, 6), 4, Light);
    PaintWeapon(p, figure.weapon, w);
    PaintHead(p, figure.head);
}

// The figure is an entry of the static table, so the painting keeps a reference to it.
Sprite Make(const Figure& figure, bool battle)
{
    // The suffix keeps the two versions of a hero apart by name, as in Hero_Miner and
    // Hero_Miner_Battle.
    return Sprite(
        std::string("Hero_") + figure.id + (battle ? "_Battle" : ""), Size, Size,
        [&figure, battle](Bitmap& bitmap) {
            SpritePainter p(bitmap);
            Paint(p, figure, battle);
        },
        PixelsPerUnit);
}

// Made once per run, like the other procedural sprites; deque keeps their addresses. The menus
// show the figures as they are, the battle with their wider rim.
const std::deque<Sprite>& Sprites(bool battle)
{
    auto make = [](bool forBattle) {
        std::deque<Sprite> made;
        for (const Figure& figure : Figures)
            made.push_back(Make(figure, forBattle));
        return made;
    };
    // The first call builds both sets, whichever one it asks for; later calls only return a
    // reference.
    static const std::deque<Sprite> menu = make(false);
    static const std::deque<Sprite> inBattle = make(true);
    return battle ? inBattle : menu;
}

}

std::vector<UnitsManager::UnitData> HeroLooks::Catalogue()
{
    std::vector<UnitsManager::UnitData> catalogue;
    // Both sets were filled by walking Figures from its start, so index i means the same hero in
    // the table and in each set.
    const std::deque<Sprite>& menu = Sprites(false);
    const std::deque<Sprite>& battle = Sprites(true);
    for (std::size_t i = 0; i < std::size(Figures); ++i) {
        UnitsManager::UnitData data;
        data.Quality = Figures[i].quality;
        data.ID = Figures[i].id;
        // The same name as the menu sprite's, without the battle suffix.
        data.Material = std::string("Hero_") + Figures[i].id;
        // These pointers lead into the static sets, so they outlive the returned vector, and every
        // call hands out the same sprites.
        data.MaterialMenu = &menu[i];
        data.Mesh = &battle[i];
        catalogue.push_back(std::move(data));
    }
    return catalogue;
}
