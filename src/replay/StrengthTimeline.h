#pragma once
#include <glm/vec4.hpp>

#include <vector>

// How a battle turned: each side's strength (garrisons plus walking units) every second, the
// moments areas changed hands, and the player's figures. Made by TimelineRecorder, drawn by
// TimelineChart.
struct StrengthTimeline {
    struct Side {
        int group = 0;
        glm::vec4 colour{1.0f};
        std::vector<int> strength; // one sample a second, from the start
        int lost = 0; // units that fell, walking or in a garrison
    };
    struct Capture {
        float seconds = 0.0f;
        int group = 0; // the new owner
    };

    std::vector<Side> sides; // by group: the player's first
    std::vector<Capture> captures;
    float seconds = 0.0f;
    int unitsSent = 0; // the player's garrisons sent
    int areasTaken = 0; // by the player

    int Peak() const;
    // The group's side; none for a group that took no part.
    const Side* SideOf(int group) const;
    Side* SideOf(int group);
};
