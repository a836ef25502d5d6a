/*
 * Wraps engine::RunProcess for the tools. ExecuteProgram, which answers only yes or no, and Run,
 * which also hands back the printed text, both split the argument text and go through
 * CreateCmdProcess, so a failure is logged there whichever of them is used.
 */
#include "tools/debug/RunCmd.h"

#include "engine/core/Log.h"
#include "foundation/FileUtil.h"
#include "foundation/Platform2.h"

using engine::Log;

RunCmd& RunCmd::main() {
    static RunCmd m;
    return m;
}

engine::ProcessResult RunCmd::CreateCmdProcess(const std::string& cmd, const std::vector<std::string>& args,
                                               const std::string& workdir, double timeoutSeconds) {
    engine::ProcessOptions o;
    o.workDir = workdir;
    o.timeoutSeconds = timeoutSeconds;
    engine::ProcessResult r = engine::RunProcess(cmd, args, o);
    // The process error text is preferred; without one the exit code is named, so a program that
    // ends with 3 logs "exit code 3".
    if (!r.ok()) Log::Error("RunCmd " + cmd + " failed: " + (r.error.empty() ? "exit code " + std::to_string(r.exitCode) : r.error));
    return r;
}

bool RunCmd::ExecuteProgram(const std::string& exeFilename, const std::string& args, const std::string& workDir,
                            double timeoutSeconds) {
    return main().CreateCmdProcess(exeFilename, engine::SplitArguments(args), workDir, timeoutSeconds).ok();
}

RunCmd::Output RunCmd::Run(const std::string& cmd, const std::string& args, const std::string& workdir,
                           double timeoutSeconds) {
    engine::ProcessResult r = CreateCmdProcess(cmd, engine::SplitArguments(args), workdir, timeoutSeconds);
    // Both texts are handed over on failure too, so a caller can show what a failed program
    // printed.
    return {r.ok(), FileUtil::DecodeUtf8(r.out), FileUtil::DecodeUtf8(r.err)};
}

std::string RunCmd::FormatPath(const std::string& path) {
    std::string out = path;
    for (char& c : out)
        if (c == '/') c = '\\';
    // The first loop has already turned "a/b" into "a\b"; this one gives "a/b" again, and a mixed
    // path comes out uniform.
    if (Platform2::isMac && Platform2::isEditor)
        for (char& c : out)
            if (c == '\\') c = '/';
    return out;
}
