/*
 * Runs a program to its end and hands back its exit status with its standard output and error in
 * one string. Start and Walkthrough only build arguments and pass them down to StartProgram, which
 * goes through a shell. Signalled spawns the game directly instead, because it needs the process
 * id to send a signal, and it guards against a hang with a one-minute deadline. In both ways SDL
 * is given its dummy audio driver.
 */
#include "e2e/ProgramRun.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

ProgramRun ProgramRun::Start(const std::string& arguments, const std::filesystem::path& workingFolder,
                             const std::string& shellSetUp)
{
    return StartProgram(TERRITORIES_BINARY, arguments, workingFolder, shellSetUp);
}

// The fixed seed and time step make every walkthrough play under the same conditions, whatever the
// speed of the machine.
ProgramRun ProgramRun::Walkthrough(const std::string& script, const std::filesystem::path& dataFolder,
                                   const std::filesystem::path& shots, const std::string& moreArguments)
{
    const std::string more = moreArguments.empty() ? "" : moreArguments + " ";
    return Start("--headless --seed 3 --fixed-dt 0.02 " + more + "--data-dir " + dataFolder.string() + " --shots " +
                 shots.string() + " --script " + script);
}

ProgramRun ProgramRun::StartProgram(const std::filesystem::path& program, const std::string& arguments,
                                    const std::filesystem::path& workingFolder, const std::string& shellSetUp)
{
    ProgramRun run;
    const std::string setUp = shellSetUp.empty() ? "" : shellSetUp + "; ";
    const std::string inFolder = workingFolder.empty() ? "" : "cd '" + workingFolder.string() + "' && ";
    // With "umask 022" and the folder /tmp/a the shell gets "umask 022; cd '/tmp/a' && ... exec
    // ...". The set-up runs in the same shell, so the program inherits it, and exec puts the
    // program in the shell's place, so the status is its own.
    const std::string command =
        setUp + inFolder + "SDL_AUDIODRIVER=dummy exec '" + program.string() + "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    std::array<char, 4096> buffer{};
    // Reads until the program closes its output; only then does pclose collect the status.
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        run.output.append(buffer.data(), n);
    const int raw = pclose(pipe);
    // A program ended by a signal has no exit code and is reported as -1.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

ProgramRun ProgramRun::Signalled(const std::vector<std::string>& arguments, const std::string& readyText, int signal)
{
    ProgramRun run;
    int out[2];
    // Close-on-exec keeps the original pipe ends out of the child. The copies made by dup2 lack
    // that flag, so they stay open as its output and error.
    if (::pipe2(out, O_CLOEXEC) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    // argv points into these strings, so the vector must stay unchanged until the spawn.
    std::vector<std::string> words{TERRITORIES_BINARY};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, TERRITORIES_BINARY, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    // No child exists here, so there is nothing to wait for.
    if (spawned != 0) {
        ::close(out[0]);
        return run;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    bool ready = false, signalled = false;
    auto signalAt = deadline;
    bool ended = false;
    while (!ended) {
        // The search covers all output so far, so a text split between two reads is still found.
        // The signal follows two seconds later.
        if (!ready && run.output.find(readyText) != std::string::npos) {
            ready = true;
            signalAt = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        }
        if (ready && !signalled && std::chrono::steady_clock::now() >= signalAt)
            signalled = ::kill(pid, signal) == 0;
        // If the text comes at 10 s, the wait ends at 12 s to send the signal; if it comes at 59
        // s, the deadline at 60 s wins.
        const auto until = ready && !signalled ? std::min(signalAt, deadline) : deadline;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        pollfd readable{out[0], POLLIN, 0};
        // A negative timeout would make poll wait without limit, so a moment already past becomes
        // 0.
        const int polled = ::poll(&readable, 1, static_cast<int>(std::max<long>(left.count(), 0)));
        if (polled < 0 || (polled == 0 && until == deadline))
            break;
        // The time for the signal has come; the next round sends it.
        if (polled == 0)
            continue;
        std::array<char, 4096> buffer{};
        const ssize_t got = ::read(out[0], buffer.data(), buffer.size());
        ended = got <= 0; // the program closed its output: it is ending
        if (got > 0)
            run.output.append(buffer.data(), static_cast<std::size_t>(got));
    }
    ::close(out[0]);
    // After a timeout or a failed poll the child may still be running, and waitpid would block
    // until it ended.
    if (!ended)
        ::kill(pid, SIGKILL);
    int raw = 0;
    ::waitpid(pid, &raw, 0);
    if (!ended)
        return run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}
