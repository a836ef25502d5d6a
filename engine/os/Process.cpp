/*
 * Starts a program without a shell, feeds it text, collects both its output streams and waits for
 * it, and splits command-line text into words. A run has three stages, all in the calling thread,
 * which blocks meanwhile: a spawn with pipes on descriptors 0 to 2, a poll loop that moves data
 * until both output streams end, then a wait for the exit status. One deadline spans the last two
 * stages, and passing it in either leads to the same kill.
 */
#include "engine/os/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

extern char** environ;

namespace engine {

namespace {

// Index 0 is the read end, 1 the write end. -1 marks a closed end, so closing twice is harmless,
// and the poll loop uses the same mark to see which streams are still open.
struct Pipe {
    int fd[2] = {-1, -1};
    // O_CLOEXEC keeps these descriptors out of the started program; the copies dup2 makes lack the
    // flag and survive as 0, 1 and 2.
    bool Open() { return ::pipe2(fd, O_CLOEXEC) == 0; }
    void Close(int i) {
        if (fd[i] >= 0) ::close(fd[i]);
        fd[i] = -1;
    }
    ~Pipe() {
        Close(0);
        Close(1);
    }
};

std::string Errno(const char* what, int e) { return std::string(what) + ": " + std::strerror(e); }

}  // namespace

std::vector<std::string> SplitArguments(const std::string& text) {
    std::vector<std::string> out;
    std::string word;
    bool inWord = false, quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            if (c == '\\' && i + 1 < text.size() && text[i + 1] == '"') word += text[++i];
            else if (c == '"') quoted = false;
            else word += c;
        } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            if (inWord) out.push_back(word);
            word.clear();
            inWord = false;
        } else {
            // Set before the quote test, so "" alone yields an empty word, and a"b c"d becomes the
            // single word ab cd. A quote left open runs to the end of the text.
            inWord = true;
            if (c == '"') quoted = true;
            else word += c;
        }
    }
    if (inWord) out.push_back(word);
    return out;
}

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const ProcessOptions& options) {
    ProcessResult r;
    if (program.empty()) {
        r.error = "no program given";
        return r;
    }
    Pipe in, out, err;
    if (!in.Open() || !out.Open() || !err.Open()) {
        r.error = Errno("cannot make pipes", errno);
        return r;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.fd[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out.fd[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err.fd[1], 2);
    if (!options.workDir.empty()) posix_spawn_file_actions_addchdir_np(&actions, options.workDir.c_str());
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // Its own process group, so that a kill at the limit reaches its children too.
    posix_spawnattr_setpgroup(&attr, 0);
    // Blocked and ignored signals carry over exec, so the child gets an empty mask and the default
    // SIGPIPE action whatever the caller has set.
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attr, &none);
    sigset_t dflt;
    sigemptyset(&dflt);
    sigaddset(&dflt, SIGPIPE);
    posix_spawnattr_setsigdefault(&attr, &dflt);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::vector<std::string> argvText;
    argvText.push_back(program);
    argvText.insert(argvText.end(), args.begin(), args.end());
    // Pointers are taken only once argvText is complete, since growing it could move the strings
    // they point into.
    std::vector<char*> argv;
    for (auto& a : argvText) argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = -1;
    int rc = posix_spawnp(&pid, program.c_str(), &actions, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) {
        r.error = Errno(("cannot start " + program).c_str(), rc);
        return r;
    }
    r.started = true;
    // While this process held a write end of out or err, its reads would never see the end of that
    // stream.
    in.Close(0);
    out.Close(1);
    err.Close(1);

    // Writing to a program that no longer reads must not end this process.
    sigset_t pipeSet, oldSet;
    sigemptyset(&pipeSet);
    sigaddset(&pipeSet, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSet, &oldSet);

    size_t written = 0;
    // Empty input gives the program end of file at once. Otherwise writes must not block, or a
    // program that fills its output pipe before reading its input would deadlock with this one.
    if (options.input.empty()) in.Close(1);
    else ::fcntl(in.fd[1], F_SETFL, O_NONBLOCK);
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(std::max(0.0, options.timeoutSeconds)));
    char buf[65536];
    // Ends when both streams close, not when the program exits: a child that inherited them keeps
    // the loop going, up to the limit.
    while (out.fd[0] >= 0 || err.fd[0] >= 0) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            r.timedOut = true;
            break;
        }
        pollfd fds[3];
        int n = 0, iOut = -1, iErr = -1, iIn = -1;
        if (out.fd[0] >= 0) fds[iOut = n++] = {out.fd[0], POLLIN, 0};
        if (err.fd[0] >= 0) fds[iErr = n++] = {err.fd[0], POLLIN, 0};
        if (in.fd[1] >= 0) fds[iIn = n++] = {in.fd[1], POLLOUT, 0};
        int ready = ::poll(fds, static_cast<nfds_t>(n), static_cast<int>(std::min<long long>(left.count(), 1000)));
        if (ready < 0 && errno != EINTR) {
            r.error = Errno("poll failed", errno);
            break;
        }
        if (ready <= 0) continue;
        auto drain = [&](int idx, Pipe& p, std::string& into) {
            if (idx < 0 || !(fds[idx].revents & (POLLIN | POLLHUP | POLLERR))) return;
            ssize_t got = ::read(p.fd[0], buf, sizeof buf);
            if (got > 0) {
                // With a cap of 100 and 90 bytes held, a read of 30 keeps 10 and drops 20. Reading
                // goes on past the cap so the program does not stall on a full pipe.
                size_t room = options.maxOutputBytes > into.size() ? options.maxOutputBytes - into.size() : 0;
                into.append(buf, std::min(room, static_cast<size_t>(got)));
            } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
                p.Close(0);
            }
        };
        drain(iOut, out, r.out);
        drain(iErr, err, r.err);
        if (iIn >= 0 && (fds[iIn].revents & (POLLOUT | POLLERR | POLLHUP))) {
            ssize_t put = ::write(in.fd[1], options.input.data() + written, options.input.size() - written);
            if (put > 0) written += static_cast<size_t>(put);
            if ((put < 0 && errno != EAGAIN && errno != EINTR) || written >= options.input.size()) in.Close(1);
        }
    }
    in.Close(1);

    int status = 0;
    // The program may close its outputs and run on, so the wait polls with WNOHANG to keep the
    // deadline in force.
    while (!r.timedOut) {
        pid_t w = ::waitpid(pid, &status, WNOHANG);
        if (w == pid) break;
        if (w < 0 && errno != EINTR) break;
        if (std::chrono::steady_clock::now() >= deadline) {
            r.timedOut = true;
            break;
        }
        ::usleep(2000);
    }
    if (r.timedOut) {
        ::kill(-pid, SIGKILL);
        ::kill(pid, SIGKILL);
        // Reaps the killed program so that no zombie stays behind.
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        r.error = "still running at the time limit: killed";
    } else if (WIFEXITED(status)) {
        r.exited = true;
        r.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        r.error = std::string("ended by signal ") + std::to_string(WTERMSIG(status));
    }

    // A SIGPIPE raised by the writes above is dropped before the mask goes back.
    timespec zero{0, 0};
    while (sigtimedwait(&pipeSet, nullptr, &zero) > 0) {
    }
    pthread_sigmask(SIG_SETMASK, &oldSet, nullptr);
    return r;
}

}  // namespace engine
