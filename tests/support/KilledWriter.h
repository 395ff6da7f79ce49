#pragma once
// Header only: the engine's test program uses it too, and it links no support library.
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

// Starts writer(ackPipe) in a child process; the writer acknowledges each finished write with one
// byte on the pipe and never returns. After between 1 and maxWritesBeforeKill acknowledgements
// and a pause of up to maxDelayMicros, so that the kill lands inside a later write, the child gets
// SIGKILL. Returns every write it acknowledged, or -1 when it died on its own.
template <typename Writer>
int RunAndKillMidWrite(std::mt19937& random, int maxWritesBeforeKill, int maxDelayMicros, Writer writer)
{
    int ack[2];
    if (pipe(ack) != 0)
        return -1;
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        close(ack[0]);
        writer(ack[1]);
        _exit(0);
    }
    close(ack[1]);
    const int writesBeforeKill = std::uniform_int_distribution(1, maxWritesBeforeKill)(random);
    int acknowledged = 0;
    char byte;
    while (acknowledged < writesBeforeKill && read(ack[0], &byte, 1) == 1)
        ++acknowledged;
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, maxDelayMicros)(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    while (read(ack[0], &byte, 1) == 1)
        ++acknowledged;
    close(ack[0]);
    return WIFSIGNALED(status) ? acknowledged : -1;
}
