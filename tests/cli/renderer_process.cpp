// SPDX-License-Identifier: GPL-3.0-or-later
// Runs programs with fork and exec: arguments and names stay bytes, and the standard output
// can be a file, a pipe that is read, or a pipe nobody reads.
#include "renderer_process.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>

namespace fraktale::cli::testing_support {

namespace {

// Limit for one whole run. When it passes, the child is killed and exitCode stays -1.
constexpr auto kTimeout = std::chrono::seconds(60);

// Runs only in the forked child. It leaves through _exit, never by returning, so nothing of the
// parent's test state runs twice. Status 127 marks a failed set-up.
[[noreturn]] void startChild(const std::vector<std::string>& argv, const std::string& workDir,
                             const Redirect& redirect, int outPipe, int errPipe) {
    // chdir comes first, so relative names in argv and in stdoutFile resolve inside workDir.
    if (chdir(workDir.c_str()) != 0) {
        _exit(127);
    }
    int out = outPipe;
    if (!redirect.stdoutFile.empty()) {
        // Opened without O_CREAT or O_TRUNC: the file must already exist and is written from its
        // start.
        out = open(redirect.stdoutFile.c_str(), O_WRONLY);
    }
    // The pipes carry O_CLOEXEC while the dup2 copies do not, so only fds 1 and 2 reach the new
    // program.
    if (out < 0 || dup2(out, STDOUT_FILENO) < 0 || dup2(errPipe, STDERR_FILENO) < 0) {
        _exit(127);
    }
    // stdin reads from /dev/null, so the program meets end of input at once instead of waiting on
    // the test's terminal.
    const int devNull = open("/dev/null", O_RDONLY);
    dup2(devNull, STDIN_FILENO);
    // An ignored SIGPIPE would survive exec; resetting it lets a write to a closed pipe
    // (closeStdoutAtOnce) act as it would under a shell.
    signal(SIGPIPE, SIG_DFL);
    std::vector<char*> args;
    for (const std::string& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);
    // execv does no PATH search, so argv[0] must be a path to the binary.
    execv(args[0], args.data());
    _exit(127);
}

}  // namespace

std::string rendererBinary() {
    return FRAKTALE_RENDER_BINARY;
}

ProcessResult runProgram(const std::vector<std::string>& argv, const std::string& workDir,
                         const Redirect& redirect) {
    int outPipe[2], errPipe[2];
    // If a pipe cannot be made, the default result with exitCode -1 is returned and no process is
    // started.
    if (pipe2(outPipe, O_CLOEXEC) != 0 || pipe2(errPipe, O_CLOEXEC) != 0) {
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        startChild(argv, workDir, redirect, outPipe[1], errPipe[1]);
    }
    // The parent closes its write ends, so read returns 0 once the child and its copies are gone.
    close(outPipe[1]);
    close(errPipe[1]);
    // The read end closes before the child writes, so its first write to stdout meets a pipe
    // without a reader.
    if (redirect.closeStdoutAtOnce) {
        close(outPipe[0]);
        outPipe[0] = -1;
    }
    ProcessResult result;
    const auto deadline = std::chrono::steady_clock::now() + kTimeout;
    pollfd fds[2] = {{.fd = outPipe[0], .events = POLLIN, .revents = 0},
                     {.fd = errPipe[0], .events = POLLIN, .revents = 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    bool timedOut = false;
    // Loops until both pipes reach end of file; entries set to -1 are ignored by poll.
    while (fds[0].fd >= 0 || fds[1].fd >= 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            timedOut = true;
            kill(child, SIGKILL);
            break;
        }
        // The one-second wait lets the deadline be rechecked; a failed poll, e.g. one interrupted
        // by a signal, is simply retried.
        if (poll(fds, 2, 1000) < 0) {
            continue;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            char buffer[1 << 16];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
            }
        }
    }
    // Only after a timeout can a read end still be open here.
    for (const pollfd& fd : fds) {
        if (fd.fd >= 0) {
            close(fd.fd);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A signal death or a timeout leaves exitCode at -1.
    if (!timedOut && WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
    }
    return result;
}

ProcessResult runRenderer(const std::vector<std::string>& args, const QString& workDir,
                          const Redirect& redirect) {
    std::vector<std::string> argv{rendererBinary()};
    argv.insert(argv.end(), args.begin(), args.end());
    // encodeName gives the directory name as the bytes the file system uses.
    return runProgram(argv, QFile::encodeName(workDir).toStdString(), redirect);
}

std::vector<std::string> directoryEntries(const QString& dir) {
    std::vector<std::string> names;
    DIR* directory = opendir(QFile::encodeName(dir).constData());
    // A missing or unreadable directory gives an empty list.
    if (!directory) {
        return names;
    }
    while (const dirent* entry = readdir(directory)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    }
    closedir(directory);
    std::sort(names.begin(), names.end());
    return names;
}

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string fileBytes(const QString& path) {
    return fileBytes(QFile::encodeName(path).toStdString());
}

// Empty lines are dropped and a final newline adds nothing, e.g. "a\n\nb\n" gives {"a", "b"}.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t begin = 0;
    while (begin < text.size()) {
        auto end = text.find('\n', begin);
        if (end == std::string::npos) {
            end = text.size();
        }
        if (end > begin) {
            lines.push_back(text.substr(begin, end - begin));
        }
        begin = end + 1;
    }
    return lines;
}

}  // namespace fraktale::cli::testing_support
