/*
 * Learns the GL driver's name in a forked child, so that the driver loads, and may crash or hang,
 * outside this process. The child writes the name to a pipe and exits, while the parent reads
 * until the pipe closes and then reaps it. Without an answer the name is empty, which IsSoftware
 * takes as not software.
 */
#include "engine/window/GlDriverProbe.h"

#include <SDL2/SDL.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace {

// Limits each wait for data, not the whole probe; the time starts afresh after a read.
constexpr int AnswerMilliseconds = 5000;

// In the child: opens a hidden GL window and writes what its context says it is.
[[noreturn]] void Answer(int out)
{
    std::string name;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
        constexpr unsigned GlRenderer = 0x1F01; // GL_RENDERER
        using GetString = const unsigned char* (*)(unsigned);
        auto getString = context ? reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")) : nullptr;
        if (const unsigned char* text = getString ? getString(GlRenderer) : nullptr)
            name = reinterpret_cast<const char*>(text);
    }
    const ssize_t written = write(out, name.data(), name.size());
    // Nothing of the parent's (buffers, handlers, destructors) may run here.
    _exit(written == static_cast<ssize_t>(name.size()) ? 0 : 1);
}

}

std::string GlDriverProbe::RendererName()
{
    // The child would inherit a video subsystem already running, so no probe is made then.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        return {};
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        Answer(pipeEnds[1]);
    }
    // While the parent holds its own copy of the write end, read cannot report the end of the
    // data, and the loop would sit out the timeout.
    close(pipeEnds[1]);
    std::string name;
    if (child > 0) {
        pollfd wait{pipeEnds[0], POLLIN, 0};
        std::array<char, 256> buffer;
        while (poll(&wait, 1, AnswerMilliseconds) > 0) {
            const ssize_t got = read(pipeEnds[0], buffer.data(), buffer.size());
            if (got <= 0)
                break;
            name.append(buffer.data(), static_cast<std::size_t>(got));
        }
        // A child that hangs (a driver that never answers) is not waited for.
        kill(child, SIGKILL);
        // Reaps the child so that no zombie stays. Until then its pid is not reused, so the kill
        // cannot hit another process even if the child has already exited.
        waitpid(child, nullptr, 0);
    }
    close(pipeEnds[0]);
    return name;
}

bool GlDriverProbe::IsSoftware(std::string_view glRenderer)
{
    // The names below are in lower case, so "Software Rasterizer" matches only after this
    // conversion.
    std::string lower(glRenderer);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (std::string_view software : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (lower.find(software) != std::string::npos)
            return true;
    return false;
}
