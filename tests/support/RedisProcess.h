#pragma once
// Header only: the score server's test program and the benchmarks use it, and neither links the
// game's support library.
#include <chrono>
#include <csignal>
#include <stdexcept>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

// A redis-server of our own on 127.0.0.1, keeping nothing on disk, stopped with the object.
class RedisProcess {
public:
    RedisProcess()
    {
        // The free port is found before redis-server takes it, so another program may win the
        // race; a few tries settle that.
        for (int attempt = 0; attempt < 3 && pid <= 0; ++attempt)
            TryStart(FreePort());
        if (pid <= 0)
            throw std::runtime_error("cannot start redis-server on 127.0.0.1");
    }
    ~RedisProcess()
    {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    RedisProcess(const RedisProcess&) = delete;
    RedisProcess& operator=(const RedisProcess&) = delete;

    int Port() const { return port; }
    pid_t Pid() const { return pid; }

private:
    static int FreePort()
    {
        const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        const bool found = fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                           getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0;
        if (fd >= 0)
            close(fd);
        if (!found)
            throw std::runtime_error("cannot find a free port on 127.0.0.1");
        return ntohs(address.sin_port);
    }

    static bool Accepts(int port)
    {
        const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        const bool connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        close(fd);
        return connected;
    }

    void TryStart(int candidate)
    {
        const std::string portText = std::to_string(candidate);
        const pid_t child = fork();
        if (child == 0) {
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            execlp("redis-server", "redis-server", "--port", portText.c_str(), "--bind", "127.0.0.1", "--save", "",
                   "--appendonly", "no", "--loglevel", "warning", static_cast<char*>(nullptr));
            _exit(127);
        }
        for (int i = 0; i < 500; ++i) { // five seconds at most
            if (waitpid(child, nullptr, WNOHANG) == child)
                return; // it gave up: the port was taken
            if (Accepts(candidate)) {
                pid = child;
                port = candidate;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }

    pid_t pid = -1;
    int port = 0;
};
