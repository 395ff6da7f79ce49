/*
 * Turns script text into a list of commands and plays them as simulated input, frame by frame.
 * Parse checks the whole text before anything runs, so a malformed line is reported without any
 * input sent. BeforeFrame then walks the list with next as its position, and Execute uses phase
 * and phaseStart to remember how far the current command has come between frames. A command that
 * fails while running is kept in failure, which ends the run for good.
 */
#include "engine/window/ScriptRunner.h"

#include "engine/core/LimitedFile.h"
#include "engine/core/Log.h"
#include "engine/core/Logger.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/window/Presentation.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>
#include <string_view>

namespace {

std::vector<std::string> Words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// The whole word must be a number: "1.5s" is refused because parsing stops before the s.
// from_chars also reads "inf" and "nan", hence the finite check.
bool ToNumber(const std::string& text, float& out)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Script text in a message, in quotes and escaped, so that a message about a bad line cannot drive
// the terminal it is printed on.
std::string Quoted(std::string_view text) { return "'" + Logger::Escape(text) + "'"; }

// Converts the pair starting at index at, so 0 is the first point and 2 the second. It runs when
// the command does, not at parsing.
glm::vec2 Point(const std::vector<float>& n, std::size_t at) { return Screen::ReferenceToScreen({n[at], n[at + 1]}); }

}

std::string ScriptRunner::Error::Describe(const std::string& source) const
{
    return source + ":" + std::to_string(line) + ": " + message;
}

std::optional<ScriptRunner::Error> ScriptRunner::Load(const std::filesystem::path& file, ScriptRunner& out)
{
    std::string text;
    if (auto problem = LimitedFile::Read(file, text))
        return Error{0, "cannot read the script: " + *problem};
    return Parse(text, out);
}

std::optional<ScriptRunner::Error> ScriptRunner::Parse(const std::string& text, ScriptRunner& out)
{
    struct Syntax {
        const char* name;
        Command::Kind kind;
        std::size_t numbers; // numeric arguments after the name
        bool takesText; // a key name, or a path or file (the rest of the line)
        const char* usage;
    };
    static const Syntax syntaxes[] = {
        {"wait", Command::Kind::Wait, 1, false, "wait SECONDS"},
        {"click", Command::Kind::Click, 2, false, "click X Y"},
        {"drag", Command::Kind::Drag, 5, false, "drag X1 Y1 X2 Y2 SECONDS"},
        {"press", Command::Kind::Press, 0, true, "press PATH"},
        {"key", Command::Kind::Key, 0, true, "key NAME [SECONDS]"},
        {"screenshot", Command::Kind::Screenshot, 0, true, "screenshot FILE"},
    };
    // Drops earlier commands, progress and failure, and the shots folder too, which is why that is
    // set after parsing.
    out = ScriptRunner();
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::vector<std::string> words = Words(line);
        if (words.empty() || words[0].front() == '#')
            continue;
        const Syntax* syntax = nullptr;
        for (const Syntax& s : syntaxes)
            if (words[0] == s.name)
                syntax = &s;
        if (!syntax)
            return Error{number, "unknown command " + Quoted(words[0])};
        Command command{syntax->kind, number, {}, {}, KeyCode::None};
        const std::size_t given = words.size() - 1;
        const bool isKey = syntax->kind == Command::Kind::Key;
        const bool optionalSeconds = isKey && given == 2;
        // A path or a file name is the rest of the line and may hold spaces.
        const bool restOfLine = syntax->takesText && !isKey;
        // "key F10" gives one word and "key F10 2" two, both accepted; "click 5" gives one where
        // two are needed. A path may be any number of words but not none.
        const bool countOk = restOfLine ? given >= 1 : given == syntax->numbers + (isKey ? 1 : 0) || optionalSeconds;
        if (!countOk)
            return Error{number, "expected '" + std::string(syntax->usage) + "'"};
        if (isKey) {
            command.argument = words[1];
        } else if (restOfLine) {
            // The first match is the command itself, being the first word of the line. The count
            // check has made sure that more text follows, so the search for its start cannot come
            // up empty.
            const std::size_t start = line.find(words[0]) + words[0].size();
            command.argument = line.substr(line.find_first_not_of(" \t", start));
            // Also removes the carriage return that a script with Windows line ends leaves on each
            // line.
            while (!command.argument.empty() && std::isspace(static_cast<unsigned char>(command.argument.back())))
                command.argument.pop_back();
        }
        // Within bounds only because of the count check above. For key, press and screenshot the
        // table says 0, which makes this empty.
        std::vector<std::string> numbers(words.begin() + 1, words.begin() + 1 + syntax->numbers);
        if (optionalSeconds)
            numbers.push_back(words[2]);
        for (const std::string& w : numbers) {
            float value = 0;
            if (!ToNumber(w, value))
                return Error{number, Quoted(w) + " is not a number in '" + std::string(syntax->usage) + "'"};
            command.numbers.push_back(value);
        }
        const bool timed =
            syntax->kind == Command::Kind::Wait || syntax->kind == Command::Kind::Drag || optionalSeconds;
        // The seconds are the last number in each timed command, so back() finds them for wait,
        // drag and key alike.
        if (timed && command.numbers.back() < 0.0f)
            return Error{number, "seconds cannot be negative"};
        if (syntax->kind == Command::Kind::Key) {
            const auto key = KeyCodes::FromName(command.argument);
            if (!key)
                return Error{number, "unknown key " + Quoted(command.argument)};
            command.key = *key;
        }
        out.commands.push_back(std::move(command));
    }
    return std::nullopt;
}

int ScriptRunner::CurrentLine() const
{
    if (commands.empty())
        return 0;
    // After the last command next equals the size, so it is clamped: with three commands done,
    // next is 3 and the line is that of index 2.
    return commands[std::min(next, commands.size() - 1)].line;
}

ScriptRunner::Step ScriptRunner::Fail(const Command& command, std::string message)
{
    failure = Error{command.line, std::move(message)};
    return Step::Failed;
}

ScriptRunner::Status ScriptRunner::BeforeFrame(World& world)
{
    if (failure)
        return Status::Failed;
    // A command that is done lets the following one start in the same frame, so "wait 0" before a
    // click costs no frame. A waiting one is called again next frame with its phase kept.
    while (next < commands.size()) {
        const Step step = Execute(commands[next], world);
        if (step == Step::Failed)
            return Status::Failed;
        if (step == Step::Waiting)
            return Status::Running;
        ++next;
        phase = 0;
    }
    return Status::Finished;
}

ScriptRunner::Step ScriptRunner::Execute(Command& c, World& world)
{
    const double now = world.time.unscaledTime;
    // Taken again only while phase is 0, so later calls measure from the command's first frame.
    if (phase == 0)
        phaseStart = now;
    switch (c.kind) {
    case Command::Kind::Wait:
        if (phase == 0) {
            phase = 1;
            return c.numbers[0] > 0.0f ? Step::Waiting : Step::Done;
        }
        // Half a frame of slack so that "wait 1" at 60 frames a second takes 60 frames, not 61.
        return now - phaseStart < c.numbers[0] - 0.5 * world.time.unscaledDeltaTime ? Step::Waiting : Step::Done;
    case Command::Kind::Click:
        if (phase == 0)
            Input::SimulatePointerDown(Point(c.numbers, 0));
        else if (phase == 1)
            Input::SimulatePointerUp(Point(c.numbers, 0));
        // Three calls in all: press at phase 0, release at phase 1, done at phase 2. Press and
        // release thus fall in separate frames, and the next command starts a frame after the
        // release.
        return phase++ < 2 ? Step::Waiting : Step::Done;
    case Command::Kind::Drag: {
        const float seconds = c.numbers[4];
        if (phase == 0) {
            Input::SimulatePointerDown(Point(c.numbers, 0));
            phase = 1;
            return Step::Waiting;
        }
        if (phase == 2)
            return Step::Done;
        // Half a second into a 2 second drag t is 0.25, so from x 100 to 500 the pointer is at
        // 200. Zero seconds skips the division and releases on the second call.
        const float t = seconds <= 0.0f ? 1.0f : float((now - phaseStart) / seconds);
        if (t < 1.0f) {
            Input::SimulatePointerMove(Point(c.numbers, 0) + (Point(c.numbers, 2) - Point(c.numbers, 0)) * t);
            return Step::Waiting;
        }
        // Released at the exact end point, however far the last frame overshot the time.
        Input::SimulatePointerUp(Point(c.numbers, 2));
        phase = 2;
        return Step::Waiting;
    }
    case Command::Kind::Press:
        if (phase == 0) {
            // Looked up when the command's turn comes, since earlier commands may have opened the
            // panel that holds the object.
            if (!world.Find(c.argument))
                return Fail(c, "no active object at " + Quoted(c.argument));
            Input::SimulateTap(c.argument);
        }
        return phase++ == 0 ? Step::Waiting : Step::Done;
    case Command::Kind::Key: {
        const float hold = c.numbers.empty() ? 0.0f : c.numbers[0];
        if (phase == 0) {
            Input::SimulateKeyDown(c.key);
            phase = 1;
            return Step::Waiting;
        }
        // With no hold time the right side is not above zero, so the key is released on the very
        // next frame.
        if (phase == 1 && now - phaseStart < hold - 0.5 * world.time.unscaledDeltaTime)
            return Step::Waiting;
        if (phase == 1) {
            Input::SimulateKeyUp(c.key);
            phase = 2;
            return Step::Waiting;
        }
        return Step::Done;
    }
    case Command::Kind::Screenshot: {
        std::filesystem::path file = c.argument;
        // An absolute path, or any path when no shots folder is set, is used as written.
        if (file.is_relative() && !shots.empty()) {
            std::error_code ignored; // a folder that cannot be made fails the save below, named
            std::filesystem::create_directories(shots, ignored);
            file = shots / file;
        }
        const std::string error = Presentation::Of(world).SaveScreenshot(file);
        if (!error.empty())
            return Fail(c, "cannot save the screenshot " + Quoted(file.string()) + ": " + error);
        return Step::Done;
    }
    }
    return Step::Done;
}
