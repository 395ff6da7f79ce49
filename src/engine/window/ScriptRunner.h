#pragma once
#include "engine/input/KeyCode.h"

#include <filesystem>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class World;

// Scripted input, one command a line (blank lines and lines starting with # are skipped):
//   wait S                  let S seconds of game time pass (the unscaled clock, so a
//                           paused game still moves on)
//   click X Y               press and release at a point of the 1080 x 1920 reference screen
//   drag X1 Y1 X2 Y2 S      press at the first point, move to the second over S seconds, release
//   press PATH              tap the UI object at that scene path ("Canvas/PanelShop/ButtonClose")
//   key NAME [S]            press a key ("F10", "Escape", "Return", "A"), released after S seconds
//                           or the next frame
//   screenshot FILE         save the current picture as PNG, drawn off screen; a relative FILE
//                           lands in the shots folder (made when the first one is taken)
// The runner is asked before every frame; it queues that frame's input. A line that cannot be
// carried out stops the run with an error naming its line.
class ScriptRunner {
public:
    struct Error {
        int line;
        std::string message;
        std::string Describe(const std::string& source) const; // "file:3: message"
    };

    // The script, or the first line that is not a valid command.
    static std::optional<Error> Parse(const std::string& text, ScriptRunner& out);
    static std::optional<Error> Load(const std::filesystem::path& file, ScriptRunner& out);
    // Where relative screenshot files go (after Parse or Load); none: the working folder.
    void SetShotsFolder(std::filesystem::path folder) { shots = std::move(folder); }

    enum class Status { Running, Finished, Failed };
    // Queues the input of the coming frame and says whether the script still needs frames.
    Status BeforeFrame(World& world);
    const std::optional<Error>& error() const { return failure; }
    // The line of the command under way (or the last one), for messages.
    int CurrentLine() const;

private:
    struct Command {
        enum class Kind { Wait, Click, Drag, Press, Key, Screenshot };
        Kind kind;
        int line;
        std::vector<float> numbers;
        std::string argument; // path, key name or file
        KeyCode key = KeyCode::None;
    };
    enum class Step { Done, Waiting, Failed };

    Step Execute(Command& command, World& world);
    Step Fail(const Command& command, std::string message);

    std::vector<Command> commands;
    std::filesystem::path shots;
    std::size_t next = 0;
    int phase = 0;
    double phaseStart = 0.0;
    std::optional<Error> failure;
};
