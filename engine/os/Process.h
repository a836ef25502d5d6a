#pragma once
// External programs started directly, never through a shell: the program is
// looked up on PATH (unless it holds a "/") and gets exactly the arguments
// given, in a working folder of choice, with its standard input fed from a
// text and its standard output and error collected. A program still running
// at the time limit is killed (with every process of its group) and the run
// counts as failed. Desktop tools only; the device build starts no programs.
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

struct ProcessOptions {
    std::string workDir;      // empty: the current folder
    std::string input;        // written to standard input, which is then closed
    double timeoutSeconds = 100;
    // Output beyond this many bytes per stream is read and dropped.
    size_t maxOutputBytes = 16u << 20;
};

struct ProcessResult {
    bool started = false;   // the program could be started
    bool exited = false;    // it ended by itself within the limit
    bool timedOut = false;  // it was killed at the limit
    int exitCode = -1;      // its exit code when it exited; -1 when killed by a signal
    std::string out, err;   // as the program wrote them
    std::string error;      // why it did not start, or how it ended badly
    // Started, ended by itself within the limit, with exit code 0.
    bool ok() const { return started && exited && exitCode == 0; }
};

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const ProcessOptions& options = {});

// Words of a command-line text: blanks separate, "..." groups (with \" for a
// quote inside). Nothing else is special: no variables, no wildcards, no
// redirections or pipes.
std::vector<std::string> SplitArguments(const std::string& text);

}  // namespace engine
