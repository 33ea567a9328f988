#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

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
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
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

}  // namespace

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

    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(outPipe[1], 1);
        ::dup2(errPipe[1], 2);
        ::signal(SIGPIPE, SIG_DFL);
        // A child the test does not time out goes when the test is killed.
        if (opt.timeoutSeconds <= 0) ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (!opt.cwd.empty() && ::chdir(opt.cwd.c_str()) != 0) ::_exit(126);
        if (opt.umask) ::umask(mode_t(*opt.umask));
        if (opt.uid && (::setgroups(0, nullptr) != 0 || ::setgid(gid_t(*opt.uid)) != 0 ||
                        ::setuid(uid_t(*opt.uid)) != 0))
            ::_exit(126);
        // After the change of user: the kernel holds a process made over
        // its limit on processes by a change of user to it at the next exec.
        for (const RunOptions::Limit& l : opt.limits) {
            rlimit now{};
            ::getrlimit(l.resource, &now);
            const rlimit set{rlim_t(l.soft), l.hard == RunOptions::kKeepHard ? now.rlim_max : rlim_t(l.hard)};
            if (::setrlimit(l.resource, &set) != 0) ::_exit(126);
        }
        ::execve(cargv[0], cargv.data(), cenv.data());
        ::_exit(127);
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
