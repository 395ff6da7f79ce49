#pragma once
#include "engine/core/Component.h"

#include <string>

class Text;

// A short message to the player low on the screen, over every screen, that goes by itself after
// a few seconds: what a press could not do ("No video available right now"). It runs on the real
// clock, so a paused game does not keep it up; a new message replaces the one showing.
class ShortNotice : public Component {
public:
    static constexpr const char* ObjectName = "CanvasShortNotice";
    static constexpr float ShownSeconds = 2.5f;

    static void Show(const std::string& message);

    Text* TextMessage = nullptr;

    void Update() override;

    void References(ReferenceVisitor& v) override { v.Ref("TextMessage", TextMessage); }

private:
    float shownFor = 0.0f;
};
