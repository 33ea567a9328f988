#include "platform/fs.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::fs {

namespace stdfs = std::filesystem;

bool readFile(const std::string& path, std::string* out) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    out->clear();
    // On the heap: the start may run on a small stack (its limit is checked
    // later), and records are read before that.
    std::vector<char> buf(65536);
    for (;;) {
        size_t n = std::fread(buf.data(), 1, buf.size(), f);
        if (n == 0) break;
        out->append(buf.data(), n);
    }
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    return !failed;
}

ReadResult readFileAtMost(const std::string& path, std::size_t maxBytes, std::string* out) {
    // Non-blocking, so a fifo in its place fails instead of waiting.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return ReadResult::Failed;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && std::uint64_t(st.st_size) > maxBytes) {
        ::close(fd);
        return ReadResult::TooLarge;
    }
    // The size can grow while it is read: the bound holds for what is read.
    std::string bytes;
    std::vector<char> buf(65536);  // on the heap, as in readFile
    ReadResult r = ReadResult::Ok;
    for (;;) {
        const ssize_t n = ::read(fd, buf.data(), buf.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) r = ReadResult::Failed;
        if (n <= 0) break;
        if (bytes.size() + std::size_t(n) > maxBytes) {
            r = ReadResult::TooLarge;
            break;
        }
        bytes.append(buf.data(), std::size_t(n));
    }
    ::close(fd);
    if (r == ReadResult::Ok) *out = std::move(bytes);
    return r;
}

bool writeNewFile(const std::string& path, const std::string& data) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const char* p = data.data();
    std::size_t left = data.size();
    bool ok = true;
    while (left > 0) {
        const ssize_t w = ::write(fd, p, left);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            ok = false;
            break;
        }
        p += w;
        left -= std::size_t(w);
    }
    ok = ok && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

bool writeFile(const std::string& path, const std::string& data) {
    // As fopen's "wb", but never through a link.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    std::FILE* f = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    if (!f) {
        if (fd >= 0) ::close(fd);
        return false;
    }
    size_t written = data.empty() ? 0 : std::fwrite(data.data(), 1, data.size(), f);
    bool closed = std::fclose(f) == 0;
    return closed && written == data.size();
}

bool replaceAtomic(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) return false;
    // The new name lives in the directory: until it is synced, a power cut
    // may bring the old file back, or none.
    const std::size_t slash = to.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : to.substr(0, slash);
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);  // a file system that cannot sync a directory still renamed
        ::close(fd);
    }
    return true;
}

bool syncFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool ensureDir(const std::string& path) {
    if (path.empty()) return false;
    // Each missing folder is made 0700, whatever the umask: the game's
    // folders hold the player's saves and lock, and no other user has any
    // business in them (the XDG rules ask the same).
    for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
        const std::string part = path.substr(0, end);
        if (!part.ends_with('/') && ::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            // Already there, but read-only or out of reach: fine if it is a folder.
            struct stat st;
            if (::stat(part.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
        }
        if (end == std::string::npos) break;
    }
    std::error_code ec;
    return stdfs::is_directory(path, ec) && !ec;
}

bool isDir(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    bool r = stdfs::is_directory(path, ec);
    return r && !ec;
}

bool isFile(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    bool r = stdfs::is_regular_file(path, ec);
    return r && !ec;
}

std::int64_t fileSize(const std::string& path) {
    std::error_code ec;
    if (!stdfs::is_regular_file(path, ec) || ec) return -1;
    auto n = stdfs::file_size(path, ec);
    if (ec) return -1;
    return static_cast<std::int64_t>(n);
}

bool remove(const std::string& path) {
    std::error_code ec;
    bool removed = stdfs::remove(path, ec);
    return removed && !ec;
}

std::vector<std::string> listDir(const std::string& path) {
    std::vector<std::string> names;
    std::error_code ec;
    stdfs::directory_iterator it(path, ec);
    if (ec) return names;
    for (const auto& entry : it) names.push_back(entry.path().filename().string());
    // std::string compares with char_traits<char>, which is byte order.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace platform::fs
