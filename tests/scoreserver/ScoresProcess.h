#pragma once
#include <string>
#include <vector>

// territories-scores run by a test, its standard output and error read apart. Started with
// "--listen 127.0.0.1:0" among its arguments, it is serving once Port() answers; Stop ends it
// with SIGTERM as an operator would, and the destructor kills what is still running.
class ScoresProcess {
public:
    explicit ScoresProcess(const std::vector<std::string>& arguments);
    ~ScoresProcess();
    ScoresProcess(const ScoresProcess&) = delete;
    ScoresProcess& operator=(const ScoresProcess&) = delete;

    // The port from the "serving" line, or 0 when the program ended (or said nothing) first.
    int Port();
    // SIGTERM, then its exit status (-1 when a signal ended it).
    int Stop();
    // Reads what is left once it ended.
    const std::string& Error();

private:
    static std::string ReadAll(int pipe);

    int pid = -1;
    int output = -1;
    int error = -1;
    std::string errorText;
};
