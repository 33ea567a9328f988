// A closed world for the crash mail: its own PATH of recording stand-ins,
// HOME, XDG directories and session bus, no display. No installed mail
// program, portal or session can be reached from it, so nothing is ever
// sent.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/tmpdir.h"
#include "support/wait.h"

extern char** environ;

namespace crashtest {

using Env = std::map<std::string, std::optional<std::string>>;

// Starts argv with env on top of this process's environment; the child's
// standard output goes to *out when out is not null. -1 on failure.
inline pid_t spawn(const std::vector<std::string>& argv, const Env& env, int* out = nullptr) {
    std::map<std::string, std::string> vars;
    for (char** e = environ; *e; ++e) {
        const std::string kv = *e;
        const size_t eq = kv.find('=');
        if (eq != std::string::npos) vars[kv.substr(0, eq)] = kv.substr(eq + 1);
    }
    for (const auto& [k, v] : env) {
        if (v) vars[k] = *v;
        else vars.erase(k);
    }
    std::vector<std::string> flat;
    for (const auto& [k, v] : vars) flat.push_back(k + "=" + v);
    std::vector<char*> cargv, cenv;
    for (const auto& a : argv) cargv.push_back(const_cast<char*>(a.c_str()));
    cargv.push_back(nullptr);
    for (const auto& e : flat) cenv.push_back(const_cast<char*>(e.c_str()));
    cenv.push_back(nullptr);
    int pipefd[2] = {-1, -1};
    if (out && pipe2(pipefd, O_CLOEXEC) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        if (out) dup2(pipefd[1], 1);
        execve(cargv[0], cargv.data(), cenv.data());
        _exit(127);
    }
    if (out) {
        close(pipefd[1]);
        *out = pipefd[0];
    }
    return pid;
}

inline void stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

// Waits until the file exists, as long as it takes (the test's timeout is
// the clock).
inline void waitFor(const std::string& path) {
    testsupport::waitUntil([&] { return std::filesystem::exists(path); });
}

// Whether the child has ended (and is reaped); a child that was never
// started counts as ended.
inline bool ended(pid_t pid) { return pid <= 0 || waitpid(pid, nullptr, WNOHANG) != 0; }

// A dbus-daemon of its own, with no service directory: nothing can be
// activated on it.
class PrivateBus {
public:
    explicit PrivateBus(const std::string& dir) {
        const std::string socket = dir + "/bus";
        testsupport::writeText(dir + "/bus.conf",
                               "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus "
                               "Configuration 1.0//EN\"\n"
                               " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                               "<busconfig>\n  <type>session</type>\n"
                               "  <listen>unix:path=" + socket + "</listen>\n"
                               "  <auth>EXTERNAL</auth>\n"
                               "  <policy context=\"default\">\n"
                               "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                               "    <allow eavesdrop=\"true\"/>\n    <allow own=\"*\"/>\n"
                               "  </policy>\n</busconfig>\n");
        pid_ = spawn({"/usr/bin/dbus-daemon", "--nofork", "--nopidfile",
                      "--config-file=" + dir + "/bus.conf"},
                     {});
        // Up once it listens, or never when it ends first.
        bool gone = false;
        testsupport::waitUntil([&] { return std::filesystem::exists(socket) || (gone = ended(pid_)); });
        if (gone) pid_ = -1;
        else address_ = "unix:path=" + socket;
    }
    ~PrivateBus() { stop(pid_); }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    // "" when the daemon did not come up.
    const std::string& address() const { return address_; }

private:
    pid_t pid_ = -1;
    std::string address_;
};

// The Email portal stand-in (portal_standin) on a bus, up once it owns
// the portal's name.
class Portal {
public:
    Portal(const std::string& address, const std::string& version, const std::string& answer,
           const std::string& record) {
        int out = -1;
        pid_ = spawn({PORTAL_STANDIN, "--version", version, "--answer", answer, "--record", record},
                     {{"DBUS_SESSION_BUS_ADDRESS", address}}, &out);
        if (pid_ <= 0) return;
        // Its line, or the end of its output when it stops first.
        std::string seen;
        char buf[64];
        while (seen.find("ready\n") == std::string::npos) {
            const ssize_t n = read(out, buf, sizeof buf);
            if (n > 0) seen.append(buf, size_t(n));
            else if (n == 0 || errno != EINTR) break;
        }
        close(out);
        ready_ = seen.find("ready\n") != std::string::npos;
    }
    ~Portal() { stop(pid_); }
    Portal(const Portal&) = delete;
    Portal& operator=(const Portal&) = delete;

    bool ready() const { return ready_; }

private:
    pid_t pid_ = -1;
    bool ready_ = false;
};

class MailSandbox {
public:
    MailSandbox() {
        for (const char* d : {"home", "config", "data/applications", "cache", "run", "bin", "records",
                              "report", "share", "etc"})
            std::filesystem::create_directories(dir / d);
        chmod((dir / "run").c_str(), 0700);
        env = {{"PATH", dir / "bin"},
               {"HOME", dir / "home"},
               {"XDG_CONFIG_HOME", dir / "config"},
               {"XDG_DATA_HOME", dir / "data"},
               {"XDG_CACHE_HOME", dir / "cache"},
               {"XDG_RUNTIME_DIR", dir / "run"},
               {"XDG_DATA_DIRS", dir / "share"},
               {"XDG_CONFIG_DIRS", dir / "etc"},
               {"GIO_USE_VFS", "local"},
               {"DISPLAY", std::nullopt},
               {"WAYLAND_DISPLAY", std::nullopt},
               {"DBUS_SESSION_BUS_ADDRESS", std::nullopt},
               {"DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + (dir / "no-system-bus")},
               {"SNAP", std::nullopt},
               {"FLATPAK_ID", std::nullopt},
               {"OVCRASH_RECORD_DIR", dir / "records"}};
    }

    // name on PATH records its calls and exits with status.
    void standIn(const std::string& name, int status = 0) {
        const std::string link = dir / "bin" + "/" + name;
        std::filesystem::remove(link);
        std::filesystem::create_symlink(ARGV_RECORDER, link);
        std::string var = "OVCRASH_STATUS_" + name;
        for (char& c : var)
            if (c == '-') c = '_';
        env[var] = std::to_string(status);
    }

    // The desktop's default mailto handler.
    void mailtoHandler(const std::string& id, const std::string& exec) {
        testsupport::writeText(dir / "data/applications" + "/" + id,
                               "[Desktop Entry]\nType=Application\nName=Mail\nExec=" + exec +
                                   "\nMimeType=x-scheme-handler/mailto;\n");
        testsupport::writeText(dir / "config/mimeapps.list",
                               "[Default Applications]\nx-scheme-handler/mailto=" + id + "\n");
    }

    // Every call of a stand-in, each as its arguments.
    std::vector<std::vector<std::string>> calls(const std::string& name) const {
        const std::string text = testsupport::readText(dir / "records" + "/" + name + ".args");
        std::vector<std::vector<std::string>> all;
        std::vector<std::string> call;
        size_t at = 0;
        while (at < text.size()) {
            if (text[at] == '\n') {
                all.push_back(call);
                call.clear();
                ++at;
                continue;
            }
            const size_t nul = text.find('\0', at);
            if (nul == std::string::npos) break;
            call.push_back(text.substr(at, nul - at));
            at = nul + 1;
        }
        return all;
    }

    testsupport::TempDir dir;
    Env env;
};

}  // namespace crashtest
