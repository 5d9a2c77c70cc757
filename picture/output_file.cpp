// SPDX-License-Identifier: GPL-3.0-or-later
// Writing through the POSIX calls, so that names stay bytes and every errno has its reason.
#include "output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "message_text.h"
#include "system_error.h"

namespace fraktale {

namespace {

constexpr std::size_t kBufferSize = 1 << 16;
constexpr int kMaxLinks = 40;  // as the kernel follows them

std::string directoryOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string lastComponent(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The name a chain of symbolic links ends at; the end need not exist.
std::string followLinks(std::string path) {
    for (int i = 0; i < kMaxLinks; ++i) {
        struct stat status {};
        if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            return path;
        }
        std::string target(PATH_MAX, '\0');
        const ssize_t length = readlink(path.c_str(), target.data(), target.size());
        if (length < 0) {
            return path;
        }
        target.resize(static_cast<std::size_t>(length));
        path = target.starts_with('/') ? target : directoryOf(path) + "/" + target;
    }
    return path;  // too many links: opening it reports ELOOP
}

mode_t creationMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool writeAll(int fd, const char* data, std::size_t size, int& errorNumber) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            errorNumber = errno;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

bool isStandardOutputName(const std::string& name) {
    return name == "-";
}

bool isSameAsStandardOutput(const std::string& name, int standardOutput) {
    if (isStandardOutputName(name)) {
        return true;
    }
    struct stat named {};
    struct stat output {};
    return ::stat(name.c_str(), &named) == 0 && ::fstat(standardOutput, &output) == 0 &&
           named.st_dev == output.st_dev && named.st_ino == output.st_ino;
}

OutputFile::OutputFile(std::string name, int standardOutput)
    : m_name(std::move(name)), m_standardOutput(standardOutput) {}

OutputFile::~OutputFile() {
    discard();
}

void OutputFile::discard() {
    if (m_fd >= 0 && m_ownsDescriptor) {
        ::close(m_fd);
    }
    m_fd = -1;
    if (!m_temporary.empty()) {
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
    }
}

bool OutputFile::fail(int errorNumber) {
    if (m_error == 0) {
        m_error = errorNumber;
        const std::string reason = " (" + systemErrorReason(errorNumber) + ")";
        m_message =
            isStandardOutputName(m_name)
                ? "Das Bild kann nicht auf die Standardausgabe geschrieben werden" + reason
                : "Die Datei " + quotedName(m_name) + " kann nicht geschrieben werden" + reason;
    }
    discard();
    return false;
}

bool OutputFile::open() {
    m_buffer.reserve(kBufferSize);
    if (isStandardOutputName(m_name)) {
        m_fd = m_standardOutput;
        return true;
    }
    // The kernel follows links for stat, also the magic ones such as /dev/stdout to a pipe.
    struct stat status {};
    if (::stat(m_name.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        // A device, FIFO or directory keeps its nature: write into it (a directory refuses).
        const int fd = ::open(m_name.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) {
            return fail(errno);
        }
        m_fd = fd;
        m_ownsDescriptor = true;
        return true;
    }
    m_target = followLinks(m_name);
    return openTemporary();
}

bool OutputFile::openTemporary() {
    struct stat status {};
    const bool exists = ::stat(m_target.c_str(), &status) == 0;
    if (exists && ::access(m_target.c_str(), W_OK) != 0) {
        return fail(errno);  // a read-only file is not replaced behind its owner's back
    }
    const std::string directory = directoryOf(m_target);
    // The name is only used at the end; a name the directory cannot hold is known now.
    errno = 0;
    const long nameMax = ::pathconf(directory.c_str(), _PC_NAME_MAX);
    if (nameMax < 0 && errno != 0) {
        return fail(errno);
    }
    if (nameMax > 0 && lastComponent(m_target).size() > static_cast<std::size_t>(nameMax)) {
        return fail(ENAMETOOLONG);
    }
    std::string pattern = directory + "/.fraktale-render-XXXXXX";
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        return fail(errno);
    }
    m_fd = fd;
    m_ownsDescriptor = true;
    m_temporary = pattern;
    const mode_t mode = exists ? (status.st_mode & 07777) : creationMode();
    if (::fchmod(fd, mode) != 0) {
        return fail(errno);
    }
    return true;
}

void OutputFile::write(const char* data, std::size_t size) {
    if (m_fd < 0) {
        return;
    }
    if (m_buffer.size() + size > kBufferSize && !flushBuffer()) {
        return;
    }
    if (size >= kBufferSize) {
        int errorNumber = 0;
        if (!writeAll(m_fd, data, size, errorNumber)) {
            fail(errorNumber);
        }
        return;
    }
    m_buffer.insert(m_buffer.end(), data, data + size);
}

bool OutputFile::flushBuffer() {
    int errorNumber = 0;
    const bool written = writeAll(m_fd, m_buffer.data(), m_buffer.size(), errorNumber);
    m_buffer.clear();
    return written || fail(errorNumber);
}

bool OutputFile::commit() {
    if (m_fd < 0 || !flushBuffer()) {
        return false;
    }
    if (m_temporary.empty()) {
        if (m_ownsDescriptor && ::close(m_fd) != 0) {
            const int errorNumber = errno;
            m_fd = -1;
            return fail(errorNumber);
        }
        m_fd = -1;
        return true;
    }
    // Sync before the rename: after a crash the name holds either the old or the new picture.
    if (::fsync(m_fd) != 0) {
        return fail(errno);
    }
    const int result = ::close(m_fd);
    m_fd = -1;
    if (result != 0) {
        return fail(errno);
    }
    if (::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        return fail(errno);
    }
    m_temporary.clear();
    return true;
}

}  // namespace fraktale
