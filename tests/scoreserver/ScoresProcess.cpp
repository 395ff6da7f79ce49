/*
 * Runs the scores program as a child process with its standard output and error on two pipes, and
 * ends it by signal. The constructor keeps the read ends, Port takes the port from the first, and
 * Stop and Error drain the second until the child has closed it. Error adds to the text it already
 * holds, so it can be asked again after Stop.
 */
#include "ScoresProcess.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

extern char** environ;

ScoresProcess::ScoresProcess(const std::vector<std::string>& arguments)
{
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0)
        throw std::runtime_error("no pipes");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, err[0]);
    std::vector<std::string> line = {TERRITORIES_SCORES_BINARY};
    line.insert(line.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of line, which must stay unchanged until the spawn is
    // done.
    for (std::string& argument : line)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // A pipe reports its end only when every write end is closed. With these copies left open,
    // ReadAll would never return.
    close(out[1]);
    close(err[1]);
    output = out[0];
    error = err[0];
    if (failed != 0)
        throw std::runtime_error("cannot start " + line[0]);
}

ScoresProcess::~ScoresProcess()
{
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    close(output);
    close(error);
}

int ScoresProcess::Port()
{
    // "territories-scores: serving http://127.0.0.1:PORT", within a few seconds.
    std::string said;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (said.find('\n') == std::string::npos && std::chrono::steady_clock::now() < end) {
        // Waits at most 100 ms at a time, so a silent program cannot hold the loop past its
        // deadline.
        pollfd ready{output, POLLIN, 0};
        if (poll(&ready, 1, 100) <= 0)
            continue;
        char buffer[256];
        const ssize_t got = read(output, buffer, sizeof buffer);
        if (got <= 0)
            return 0;
        said.append(buffer, static_cast<std::size_t>(got));
    }
    const std::size_t colon = said.rfind(':');
    return said.find("serving http://127.0.0.1:") == std::string::npos ? 0 : std::stoi(said.substr(colon + 1));
}

int ScoresProcess::Stop()
{
    kill(pid, SIGTERM);
    // Drained before the wait, because a child blocked on a full pipe could not exit.
    Error();
    int status = 0;
    waitpid(pid, &status, 0);
    // The child is reaped and its number may be given to another process, so the destructor must
    // not signal it.
    pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

const std::string& ScoresProcess::Error()
{
    errorText += ReadAll(error);
    return errorText;
}

std::string ScoresProcess::ReadAll(int pipe)
{
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(pipe, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    return text;
}
