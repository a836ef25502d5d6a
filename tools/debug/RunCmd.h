#pragma once
// Starts desktop programs for the tools. Programs are started directly with
// their arguments, never through a shell: an argument text is split into
// words (blanks separate, "..." groups) and nothing in it is interpreted.
#include <string>
#include <vector>

#include "engine/os/Process.h"

class RunCmd {
public:
    static RunCmd& main();

    // True only when the program started, ended within the limit (100 s
    // unless given) and exited with 0; a program still running at the limit
    // is killed and answers false. `args` is a command-line text.
    static bool ExecuteProgram(const std::string& exeFilename, const std::string& args, const std::string& workDir,
                               double timeoutSeconds = 100);

    // The command with its arguments, streams redirected (output and error
    // read as UTF-8), in `workdir` when not empty.
    struct Output {
        bool ok = false;
        std::string out, err;
    };
    Output Run(const std::string& cmd, const std::string& args, const std::string& workdir,
               double timeoutSeconds = 100);
    engine::ProcessResult CreateCmdProcess(const std::string& cmd, const std::vector<std::string>& args,
                                           const std::string& workdir, double timeoutSeconds = 100);

    // "/" becomes "\"; on the macOS editor "\" becomes "/" again.
    static std::string FormatPath(const std::string& path);
};
