#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/subprocess.h"
#include "support/tmpdir.h"

extern char** environ;

namespace testsupport {

TempDir::TempDir() {
    const char* base = std::getenv("TMPDIR");
    std::string tmpl = std::string(base && *base ? base : "/tmp") + "/tmcase.XXXXXX";
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    path_ = buf.data();
}

TempDir::~TempDir() {
    std::error_code ec;
    // Tests may leave read-only directories behind; open them up first.
    // Only the directories themselves: a file may be a link to one of the
    // build tree's (placeProgram), a symbolic link may lead anywhere.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code one;
        if (it->symlink_status(one).type() != std::filesystem::file_type::directory) continue;
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, one);
    }
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

void writeText(const std::string& path, const std::string& text) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(text.data(), 1, text.size(), f) != text.size() || std::fclose(f) != 0) {
        std::perror(path.c_str());
        std::abort();
    }
}

std::string readText(const std::string& path) {
    std::string text;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return text;
    char buf[65536];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
    std::fclose(f);
    return text;
}

namespace {

std::vector<std::string> childEnv(const RunOptions& opt) {
    std::map<std::string, std::string> vars;
    if (!opt.clearEnv) {
        for (char** e = environ; *e; ++e) {
            const char* eq = std::strchr(*e, '=');
            if (eq) vars[std::string(*e, static_cast<size_t>(eq - *e))] = eq + 1;
        }
    }
    for (const auto& [k, v] : opt.env) {
        if (v) vars[k] = *v;
        else vars.erase(k);
    }
    std::vector<std::string> out;
    for (const auto& [k, v] : vars) out.push_back(k + "=" + v);
    return out;
}

void drain(int fd, std::string* into, bool* open) {
    char buf[4096];
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n > 0) into->append(buf, static_cast<size_t>(n));
    else if (n == 0 || (errno != EINTR && errno != EAGAIN)) *open = false;
}

// Links from to to when the build already left it open to all (a link
// shares its mode), else copies it and opens the copy: want is the mode
// every user needs.
bool linkOrCopy(const std::filesystem::path& from, const std::filesystem::path& to, mode_t want) {
    struct stat st {};
    if (::stat(from.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    std::error_code ec;
    if ((st.st_mode & want) == want) {
        std::filesystem::create_hard_link(from, to, ec);
        if (!ec) return true;
    }
    return std::filesystem::copy_file(from, to, ec) && ::chmod(to.c_str(), want) == 0;
}

// mkdir does not beat the umask; chmod does.
bool openDir(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return !ec && ::chmod(dir.c_str(), 0755) == 0;
}

// Everything below the folders beside program, folders before their files.
std::vector<std::filesystem::path> besideEntries(const std::string& program, const std::vector<std::string>& beside) {
    const std::filesystem::path home = std::filesystem::path(program).parent_path();
    std::vector<std::filesystem::path> out;
    for (const std::string& rel : beside) {
        out.push_back(home / rel);
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(home / rel, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            out.push_back(it->path());
    }
    return out;
}

}  // namespace

std::string placeProgram(const std::string& program, const std::string& into, const std::vector<std::string>& beside) {
    const std::filesystem::path from = std::filesystem::path(program).parent_path(), to(into);
    const std::string placed = (to / std::filesystem::path(program).filename()).string();
    if (!openDir(to) || !linkOrCopy(program, placed, 0755)) return "";
    for (const std::filesystem::path& e : besideEntries(program, beside)) {
        const std::filesystem::path there = to / e.lexically_relative(from);
        const bool ok = std::filesystem::is_directory(e) ? openDir(there) : linkOrCopy(e, there, 0644);
        if (!ok) return "";
    }
    return placed;
}

std::string whyCannotStart(unsigned uid, const std::string& program, const std::vector<std::string>& beside) {
    // What uid must reach: the program to run, each folder to enter, each
    // file to read.
    std::vector<std::pair<std::string, int>> needs{{program, X_OK}};
    for (const std::filesystem::path& e : besideEntries(program, beside))
        needs.emplace_back(e.string(), std::filesystem::is_directory(e) ? X_OK : R_OK);
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return std::string("no pipe: ") + std::strerror(errno);
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The answer: the index of the first need refused (-1: the change
        // of user) and its errno; nothing when all are met.
        int answer[2] = {-1, 0};
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid_t(uid)) != 0 || ::setuid(uid_t(uid)) != 0) {
            answer[1] = errno;
        } else {
            for (answer[0] = 0; answer[0] < int(needs.size()); ++answer[0])
                if (::access(needs[size_t(answer[0])].first.c_str(), needs[size_t(answer[0])].second) != 0) break;
            answer[1] = errno;
        }
        if (answer[0] < int(needs.size()) && ::write(fds[1], answer, sizeof answer) != ssize_t(sizeof answer))
            ::_exit(1);
        ::_exit(0);
    }
    ::close(fds[1]);
    int answer[2] = {0, 0};
    ssize_t n;
    while ((n = ::read(fds[0], answer, sizeof answer)) < 0 && errno == EINTR) {}
    ::close(fds[0]);
    int st = 0;
    if (pid < 0 || ::waitpid(pid, &st, 0) != pid || !WIFEXITED(st) || WEXITSTATUS(st) != 0)
        return "no child to try it as uid " + std::to_string(uid) + " in";
    if (n == 0) return "";
    const std::string as = "uid " + std::to_string(uid);
    if (answer[0] < 0) return "cannot become " + as + ": " + std::strerror(answer[1]);
    const auto& [path, how] = needs[size_t(answer[0])];
    return as + " cannot " + (how == R_OK ? "read " : path == program ? "start " : "enter ") + path + " (" +
           std::strerror(answer[1]) + ")";
}

Reachable reachableBy(unsigned uid, const std::string& program, const std::vector<std::string>& beside) {
    // One folder for the process, removed at its end by the process that
    // made it (never by a forked child that happens to exit()).
    struct Scratch {
        pid_t owner = ::getpid();
        std::unique_ptr<TempDir> dir = std::make_unique<TempDir>();
        std::map<std::string, std::string> placed;  // program and beside -> the copy
        ~Scratch() {
            if (::getpid() != owner) (void)dir.release();
        }
    };
    static Scratch scratch;
    Reachable r;
    std::string key = program;
    for (const std::string& rel : beside) key += "\n" + rel;
    auto at = scratch.placed.find(key);
    if (at == scratch.placed.end()) {
        const std::string into = *scratch.dir / std::to_string(scratch.placed.size());
        if (::chmod(scratch.dir->path().c_str(), 0755) != 0) {
            r.why = "cannot open " + scratch.dir->path() + " to other users: " + std::strerror(errno);
            return r;
        }
        at = scratch.placed.emplace(key, placeProgram(program, into, beside)).first;
    }
    if (at->second.empty()) {
        r.why = "could not copy " + program + " where other users may start it";
        return r;
    }
    r.why = whyCannotStart(uid, at->second, beside);
    if (r.why.empty()) r.path = at->second;
    return r;
}

unsigned unusedUid(unsigned from) {
    unsigned uid = from;
    while (::getpwuid(uid_t(uid)) || ::getgrgid(gid_t(uid))) ++uid;
    return uid;
}

bool mayChangeUser() { return ::geteuid() == 0; }

std::vector<std::string> onOwnDisplay(const std::string& path, const std::vector<std::string>& rest) {
    // -n before -a: -a looks for a free number from the one given so far.
    std::vector<std::string> argv{path, "-n", std::to_string(200 + ::getpid() % 20000), "-a"};
    argv.insert(argv.end(), rest.begin(), rest.end());
    return argv;
}

RunResult run(const std::vector<std::string>& argv, const RunOptions& opt) {
    RunResult r;
    int outPipe[2], errPipe[2];
    if (::pipe2(outPipe, O_CLOEXEC) != 0 || ::pipe2(errPipe, O_CLOEXEC) != 0) return r;
    std::vector<std::string> env = childEnv(opt);
    std::vector<char*> cargv, cenv;
    for (const auto& a : argv) cargv.push_back(const_cast<char*>(a.c_str()));
    cargv.push_back(nullptr);
    for (const auto& e : env) cenv.push_back(const_cast<char*>(e.c_str()));
    cenv.push_back(nullptr);

    // What the child says before it gives up, written out here: after the
    // fork it may only write (a test that sees 127 alone cannot tell a
    // program it could not reach from one that failed).
    const std::string as = opt.uid ? " as uid " + std::to_string(*opt.uid) : "";
    const std::string noCwd = "[run] could not enter " + opt.cwd + as + ": ";
    const std::string noUser = "[run] could not become" + as + ": ";
    const std::string noLimit = "[run] could not set a limit" + as + ": ";
    const std::string noStart = "[run] could not start " + argv.front() + as + ": ";
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(outPipe[1], 1);
        ::dup2(errPipe[1], 2);
        ::signal(SIGPIPE, SIG_DFL);
        const auto giveUp = [](const std::string& said, int status) {
            const char* why = ::strerrordesc_np(errno);
            if (!why) why = "unknown error";
            ssize_t ignored = ::write(2, said.data(), said.size());
            ignored = ::write(2, why, std::strlen(why));
            ignored = ::write(2, "\n", 1);
            (void)ignored;
            ::_exit(status);
        };
        // A child the test does not time out goes when the test is killed.
        if (opt.timeoutSeconds <= 0) ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (!opt.cwd.empty() && ::chdir(opt.cwd.c_str()) != 0) giveUp(noCwd, 126);
        if (opt.umask) ::umask(mode_t(*opt.umask));
        if (opt.uid && (::setgroups(0, nullptr) != 0 || ::setgid(gid_t(*opt.uid)) != 0 ||
                        ::setuid(uid_t(*opt.uid)) != 0))
            giveUp(noUser, 126);
        // After the change of user: the kernel holds a process made over
        // its limit on processes by a change of user to it at the next exec.
        for (const RunOptions::Limit& l : opt.limits) {
            rlimit now{};
            ::getrlimit(l.resource, &now);
            const rlimit set{rlim_t(l.soft), l.hard == RunOptions::kKeepHard ? now.rlim_max : rlim_t(l.hard)};
            if (::setrlimit(l.resource, &set) != 0) giveUp(noLimit, 126);
        }
        ::execve(cargv[0], cargv.data(), cenv.data());
        giveUp(noStart, 127);
    }
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    if (pid < 0) {
        ::close(outPipe[0]);
        ::close(errPipe[0]);
        return r;
    }
    const bool timed = opt.timeoutSeconds > 0;
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(static_cast<long>(timed ? opt.timeoutSeconds * kSlowdown * 1000 : 0));
    bool outOpen = true, errOpen = true, killed = false;
    while (outOpen || errOpen) {
        pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
        int n = ::poll(fds, 2, 100);
        if (n > 0) {
            if (outOpen && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) drain(outPipe[0], &r.out, &outOpen);
            if (errOpen && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) drain(errPipe[0], &r.err, &errOpen);
        }
        if (timed && !killed && std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            killed = true;
        }
    }
    ::close(outPipe[0]);
    ::close(errPipe[0]);
    int st = 0;
    while (::waitpid(pid, &st, 0) < 0 && errno == EINTR) {}
    if (WIFEXITED(st)) r.status = WEXITSTATUS(st);
    else if (WIFSIGNALED(st)) {
        r.signaled = true;
        r.status = 128 + WTERMSIG(st);
    }
    return r;
}

}  // namespace testsupport
