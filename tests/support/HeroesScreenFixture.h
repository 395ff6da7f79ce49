/*
 * Opens the heroes screen in its own world and gives tests short ways to press, wait and read
 * progress. The constructor does the whole set-up: it seeds the random generator, fills the
 * palette, turns the hero catalogue into figures, then builds and shows the panel. The generator,
 * the palette and the progress are reached through static accessors, not through the world member.
 */
#pragma once
#include "battle/HeroLooks.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "heroes/HeroesLayout.h"
#include "heroes/UIPanelCharacters.h"
#include "heroes/UIPanelPortal.h"
#include "progress/Progress.h"
#include "world/ColorSettingsGlobal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

// The heroes screen as the menu opens it, over a palette of ten colours, on a fixed step.
class HeroesScreenFixture : public ::testing::Test {
protected:
    static constexpr float Dt = 0.02f;

    HeroesScreenFixture()
    {
        world.log.SetEcho(false);
        Random::Global().InitState(3);
        ColorSettingsGlobal* palette = ColorSettingsGlobal::Instance();
        for (int i = 0; i < 10; ++i) {
            // Red runs from 0.0 to 0.9, which keeps the ten entries distinct.
            const float shade = static_cast<float>(i) / 10.0f;
            palette->Colors.push_back({{shade, 0.2f, 0.4f, 1.0f}, {shade, 0.6f, 0.8f, 1.0f}, {}, {}});
        }
        // Looks the index up at each call, so a colour change during a test is followed.
        palette->PlayerColorIndex = [] { return Progress::game().IdColor; };
        std::vector<HeroFigure> figures;
        for (const UnitsManager::UnitData& look : HeroLooks::Catalogue())
            figures.push_back({look.Quality, look.ID, look.MaterialMenu});
        GameObject* canvas = UIFactory::CreateCanvas(world, "Canvas")->gameObject;
        panel = HeroesLayout::Build(canvas, figures);
        portal = panel->PanelPortal;
        panel->Show();
        world.Step(Dt);
    }

    void Run(float seconds)
    {
        // Rounds to the nearest frame, so a quotient just under a whole number loses none: 4
        // seconds are 200 frames.
        for (int i = 0, frames = static_cast<int>(std::lround(seconds / Dt)); i < frames; ++i)
            world.Step(Dt);
    }

    // Presses a button below the heroes card, as a script's press does.
    void Tap(const std::string& path)
    {
        Input::SimulateTap("Canvas/PanelCharacters/" + path);
        world.Step(Dt);
    }
    void TapHeroes(const std::string& path) { Tap("Card/ObjUnitsActive/" + path); }
    // TapPortal("X") presses Canvas/PanelCharacters/PanelPortal/Card/ObjPortal/X.
    void TapPortal(const std::string& path) { Tap("PanelPortal/Card/ObjPortal/" + path); }

    // Lets every card of a summon land, then taps the card view away.
    void FinishReveal()
    {
        Run(4.0f);
        // Press and release get a frame each, so the screen sees the pointer held before it is let
        // go.
        Input::SimulatePointerDown({10, 10});
        world.Step(Dt);
        Input::SimulatePointerUp({10, 10});
        world.Step(Dt);
    }

    // The id must be one FindUnit knows, as the result is dereferenced at once.
    static Progress::Game::Unit& Record(const std::string& id) { return *Progress::game().FindUnit(id); }

    static int MissionProgress(const char* type)
    {
        for (const Progress::Game::Achievement& achievement : Progress::game().Achievements)
            if (achievement.Type == type)
                return achievement.Value;
        // Tells a missing mission type from one with no progress yet, which gives its stored
        // value.
        return -1;
    }

    World world;
    UIPanelCharacters* panel = nullptr;
    UIPanelPortal* portal = nullptr;
};
