// What a report says about the machine and about how the program was
// installed. Every call reads its sources afresh: start-up only, never in
// the signal handler.
#include <dirent.h>
#include <gnu/libc-version.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "crash/ovcrash.h"
#include "crash/ovcrash_detail.h"

namespace ovcrash {

namespace {

// Prepended by sys() on each call, so a change applies from the next path built. Environment
// variables, uname, sysconf and the glibc version don't pass through it and still describe the
// running machine.
std::string g_root;  // prefix of every system path; "" outside the tests

std::string sys(const std::string& path) { return g_root + path; }

// Set means set and non-empty.
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// Values under /sys end in a newline, so gpu_lines depends on this before it compares one with
// "1". A text of blanks alone comes back empty: the first loop has removed everything and
// substr(0) of an empty string is valid.
std::string trim(std::string s) {
    while (!s.empty() && (s.back() == '\t' || s.back() == '\n' || s.back() == ' ')) s.pop_back();
    size_t i = 0;
    while (i < s.size() && (s[i] == '\t' || s[i] == ' ')) ++i;
    return s.substr(i);
}

// The whole file (files under /proc and /sys report size 0, so no size is
// trusted); true only for a non-empty text.
bool read_file(const std::string& path, std::string* out) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    std::ostringstream text;
    // An empty file leaves the stream's text empty, which the return value reports as false. By
    // then *out has been overwritten; only a failed open leaves it as it was.
    text << f.rdbuf();
    *out = text.str();
    return !out->empty();
}

// rfind with position 0 can match only at the very start, so a long line isn't searched any
// further.
bool starts_with(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// The whole line must be equal: "/usr/bin/foo" isn't found through a line "/usr/bin/foobar". A
// file that can't be opened yields no lines and so counts as not having the text.
bool list_has(const std::string& path, const std::string& text) {
    std::ifstream f(path);
    for (std::string line; std::getline(f, line);)
        if (line == text) return true;
    return false;
}

// The first variable that is set and non-empty decides, so snap wins over the other two. os_line
// and package_line compare the returned words literally; a changed word must change there too.
const char* package_kind() {
    if (!env("SNAP").empty()) return "snap";
    if (!env("FLATPAK_ID").empty()) return "flatpak";
    if (!env("APPDIR").empty()) return "appimage";
    return "plain";
}

std::string executable_path() {
    char buf[1024];
    // readlink writes no terminator, hence the byte held back for it and the explicit one below.
    const ssize_t n = ::readlink(sys("/proc/self/exe").c_str(), buf, sizeof buf - 1);
    if (n < 0) return "";
    buf[n] = '\0';
    return buf;
}

// Finds the package whose file list names exe, then looks up its version in the status file. The
// guess saves opening every list: with guess "foo" it tries foo.list, foo:amd64.list and
// foo:arm64.list before the full scan. An empty result means no list names exe, and owner_text
// then asks the next package manager.
std::string from_dpkg(const std::string& exe, const std::string& guess) {
    const std::string info = sys("/var/lib/dpkg/info");
    std::string package;
    if (!guess.empty()) {
        for (const char* arch : {"", ":amd64", ":arm64"}) {
            if (list_has(info + "/" + guess + arch + ".list", exe)) {
                package = guess + arch;
                break;
            }
        }
    }
    if (package.empty()) {
        DIR* d = ::opendir(info.c_str());
        if (!d) return "";
        while (const dirent* e = ::readdir(d)) {
            const std::string name = e->d_name;
            // More than five characters, so that a file called just ".list" can't give an empty
            // package name. "foo:amd64.list" has 14 characters and yields "foo:amd64".
            if (name.size() > 5 && name.compare(name.size() - 5, 5, ".list") == 0 &&
                list_has(info + "/" + name, exe)) {
                package = name.substr(0, name.size() - 5);
                break;
            }
        }
        ::closedir(d);
        if (package.empty()) return "";
    }
    // The status file's Package field has no architecture suffix, so "foo:amd64" is looked up as
    // "foo". Without a colon, find gives npos and substr keeps the whole name.
    const std::string name = package.substr(0, package.find(':'));

    std::ifstream status(sys("/var/lib/dpkg/status"));
    bool ours = false;
    for (std::string line; std::getline(status, line);) {
        if (starts_with(line, "Package: ")) {
            // Set anew at each Package line, so a Version line counts only while the paragraph
            // being read is the wanted one. Both labels are nine characters long, hence substr(9)
            // in both places.
            ours = line.substr(9) == name;
        } else if (ours && starts_with(line, "Version: ")) {
            return "deb " + name + " " + line.substr(9);
        }
    }
    // The owner is known even when no version was found, so the name is reported alone.
    return "deb " + name;
}

std::string from_rpm(const std::string& exe) {
    const std::string rpm = sys("/usr/bin/rpm");
    // The path stands between apostrophes on a shell command line.
    if (::access(rpm.c_str(), X_OK) != 0 || exe.find('\'') != std::string::npos) return "";
    // Between apostrophes the shell expands nothing, so the %{...} fields and a path with spaces
    // reach rpm unchanged. An apostrophe inside exe would end the quoting, which is why such a
    // path was turned away above.
    const std::string cmd =
        rpm + " -qf --qf '%{NAME} %{VERSION}-%{RELEASE}' '" + exe + "' 2>/dev/null";
    std::FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return "";
    char buf[256] = {};
    // The buffer starts zeroed and one byte is left unread, so trim(buf) gets a terminated string
    // whatever the length read.
    std::fread(buf, 1, sizeof buf - 1, p);
    const int status = ::pclose(p);
    const std::string out = trim(buf);
    if (status != 0 || out.empty() || out.find("not owned") != std::string::npos) return "";
    return "rpm " + out;
}

std::string from_pacman(const std::string& exe) {
    const std::string local = sys("/var/lib/pacman/local");
    // The lists hold paths without their leading "/"; an unknown path has
    // nothing to look for.
    if (exe.empty() || ::access(local.c_str(), R_OK) != 0) return "";
    DIR* d = ::opendir(local.c_str());
    if (!d) return "";
    std::string owner;
    while (const dirent* e = ::readdir(d)) {
        if (e->d_name[0] == '.') continue;
        // exe is known to be non-empty here; substr(1) would throw on an empty string.
        // "/usr/bin/foo" is looked for as "usr/bin/foo".
        if (list_has(local + "/" + e->d_name + "/files", exe.substr(1))) {
            // pacman names each directory after the package and its version, so the entry name
            // serves as the answer without opening another file.
            owner = std::string("arch ") + e->d_name;
            break;
        }
    }
    ::closedir(d);
    return owner;
}

std::string owner_text(const std::string& exe) {
    std::string owner;
    if (::access(sys("/var/lib/dpkg/status").c_str(), R_OK) == 0) {
        const char* id = detail::app().id;
        // A null id becomes an empty guess, which sends from_dpkg straight to the full scan.
        owner = from_dpkg(exe, id ? id : "");
    }
    if (owner.empty()) owner = from_rpm(exe);
    if (owner.empty()) owner = from_pacman(exe);
    return owner.empty() ? "unpackaged" : owner;
}

// Each piece begins with a space so that package_line can append the result directly to the
// application id. A missing file adds nothing. The commit is shortened to its first 12 characters.
std::string flatpak_pieces() {
    std::string text, pieces;
    if (!read_file(sys("/.flatpak-info"), &text)) return "";
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (starts_with(line, "branch=")) pieces += " branch " + line.substr(7);
        else if (starts_with(line, "app-commit=")) pieces += " commit " + line.substr(11, 12);
    }
    return pieces;
}

std::string os_value(const std::string& text, const std::string& key) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // The length test keeps line[key.size()] in range, and the '=' test keeps "ID" from
        // matching "ID_LIKE=...". "VERSION_ID=..." fails already because the comparison starts at
        // the first character.
        if (line.size() <= key.size() || line.compare(0, key.size(), key) != 0 ||
            line[key.size()] != '=')
            continue;
        std::string v = line.substr(key.size() + 1);
        // Drops the surrounding pair of quotes: the seven characters "Foo 1" with their quotes
        // become substr(1, 5), Foo 1.
        if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'')) v = v.substr(1, v.size() - 2);
        return v;
    }
    return "";
}

std::string os_line() {
    const std::string kind = package_kind();
    const char* first = "/etc/os-release";
    const char* second = "/usr/lib/os-release";
    // Inside a sandbox /etc/os-release describes the sandbox's base, so the host's copy is read
    // from where snap or flatpak exposes it.
    if (kind == "snap") {
        first = "/var/lib/snapd/hostfs/etc/os-release";
        second = "/var/lib/snapd/hostfs/usr/lib/os-release";
    } else if (kind == "flatpak") {
        first = "/run/host/os-release";
        second = "/run/host/usr/lib/os-release";
    }
    std::string text;
    if (read_file(sys(first), &text) || read_file(sys(second), &text)) {
        // With ID foo, VERSION_ID 1.2 and ID_LIKE bar, the line reads "Foo 1.2 (foo 1.2, like
        // bar)" for a PRETTY_NAME of Foo 1.2. The closing bracket is added at the return, after
        // the optional parts.
        std::string line = os_value(text, "PRETTY_NAME") + " (" + os_value(text, "ID");
        const std::string version = os_value(text, "VERSION_ID");
        const std::string like = os_value(text, "ID_LIKE");
        if (!version.empty()) line += " " + version;
        if (!like.empty()) line += ", like " + like;
        return line + ")";
    }
    if (kind != "plain" &&
        (read_file(sys("/etc/os-release"), &text) || read_file(sys("/usr/lib/os-release"), &text)))
        return "host not readable from the sandbox; sandbox: " + os_value(text, "PRETTY_NAME");
    return "unknown";
}

std::string cpu_line() {
    std::string text;
    if (!read_file(sys("/proc/cpuinfo"), &text)) return "unknown";
    std::string model;
    long processors = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        // /proc/cpuinfo pads its keys with tabs before the colon; untrimmed, neither comparison
        // below would match.
        const std::string key = trim(line.substr(0, colon));
        if (key == "processor") ++processors;
        else if (key == "model name" && model.empty()) model = trim(line.substr(colon + 1));
    }
    if (model.empty()) model = "unknown";
    long threads = ::sysconf(_SC_NPROCESSORS_ONLN);
    // The count of "processor" entries is used only when sysconf gives no usable number.
    if (threads < 1) threads = processors;
    return model + ", " + std::to_string(threads) + " threads";
}

// kB after label, -1 when the label is missing.
long long meminfo_value(const std::string& text, const char* label) {
    const size_t at = text.find(label);
    if (at == std::string::npos) return -1;
    // strtoll skips the padding after the label and stops at " kB". "MemTotal:       16384000 kB"
    // gives 16384000, which memory_text shifts right by 10 to print 16000 MB.
    return std::strtoll(text.c_str() + at + std::strlen(label), nullptr, 10);
}

std::string memory_text() {
    std::string text;
    if (!read_file(sys("/proc/meminfo"), &text)) return "unknown";
    const long long total = meminfo_value(text, "MemTotal:");
    const long long available = meminfo_value(text, "MemAvailable:");
    std::string line = total > 0 ? std::to_string(total >> 10) + " MB" : "unknown";
    // Zero is a valid amount here and is printed; only the -1 of a missing label leaves the part
    // out.
    if (available >= 0) line += ", available " + std::to_string(available >> 10) + " MB";
    return line;
}

std::string session_line() {
    auto orAsk = [](const std::string& v) { return v.empty() ? std::string("?") : v; };
    std::string line = "Session: desktop " + orAsk(env("XDG_CURRENT_DESKTOP")) + ", type " +
                       orAsk(env("XDG_SESSION_TYPE"));
    // Both displays can be listed, as in a Wayland session that also offers an X server.
    if (!env("WAYLAND_DISPLAY").empty()) line += ", Wayland " + env("WAYLAND_DISPLAY");
    if (!env("DISPLAY").empty()) line += ", X " + env("DISPLAY");
    return line + ", lang " + orAsk(env("LANG"));
}

std::vector<std::string> alsa_cards() {
    std::string text;
    if (!read_file(sys("/proc/asound/cards"), &text)) return {"ALSA cards: not readable"};
    std::vector<std::string> cards;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        line = trim(line);
        // A card's entry starts with its index, padded with blanks, so the line is trimmed before
        // the digit test. Lines that start otherwise, such as a card's indented description, are
        // dropped.
        if (!line.empty() && line[0] >= '0' && line[0] <= '9') cards.push_back("ALSA card " + line);
    }
    if (cards.empty()) cards.push_back("ALSA cards: none");
    return cards;
}

}  // namespace

std::string package_line() {
    const std::string exe = executable_path();
    const std::string kind = package_kind();
    if (kind == "snap")
        return "snap " + env("SNAP_INSTANCE_NAME") + " " + env("SNAP_VERSION") + " rev " +
               env("SNAP_REVISION");
    if (kind == "flatpak") return "flatpak " + env("FLATPAK_ID") + flatpak_pieces();
    if (kind == "appimage") return "appimage " + env("APPIMAGE");
    // Only a plain install reaches the package search, which may scan many file lists and start
    // rpm.
    return owner_text(exe) + " (" + exe + ")";
}

std::vector<std::string> system_lines() {
    std::vector<std::string> lines;
    lines.push_back("OS: " + os_line());
    struct utsname u;
    if (::uname(&u) == 0)
        lines.push_back(std::string("Kernel: ") + u.sysname + " " + u.release + " " + u.version +
                        " " + u.machine);
    lines.push_back(std::string("glibc: ") + ::gnu_get_libc_version());
    lines.push_back("CPU: " + cpu_line());
    lines.push_back("RAM: " + memory_text());
    lines.push_back(session_line());
    lines.push_back("Package: " + package_line());
    // The range-for keeps the returned vector alive until the loop ends, so its strings can be
    // moved out.
    for (auto& card : alsa_cards()) lines.push_back(std::move(card));
    return lines;
}

std::vector<std::string> gpu_lines() {
    const std::string drm = sys("/sys/class/drm");
    DIR* d = ::opendir(drm.c_str());
    if (!d) return {"GPUs: /sys/class/drm not readable"};
    std::vector<std::string> cards;
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        // Connectors such as card0-HDMI-A-1 sit in the same directory; the '-' test leaves just
        // the cards.
        if (starts_with(name, "card") && name.find('-') == std::string::npos) cards.push_back(name);
    }
    ::closedir(d);
    std::sort(cards.begin(), cards.end());  // byte order: card10 before card2

    std::vector<std::string> lines;
    for (const auto& card : cards) {
        const std::string dev = drm + "/" + card + "/device/";
        auto id = [&dev](const char* file) {
            std::string text;
            // The result is ignored on purpose: an unreadable file leaves text empty, and the
            // callers below treat that as an absent value.
            read_file(dev + file, &text);
            return trim(text);
        };
        char link[512];
        const ssize_t n = ::readlink((dev + "driver").c_str(), link, sizeof link - 1);
        std::string driver = "?";
        if (n >= 0) {
            link[n] = '\0';
            const char* slash = std::strrchr(link, '/');
            // The link's last component is the driver's name: "../../bus/pci/drivers/foo" gives
            // "foo". Without a link the "?" stays.
            driver = slash ? slash + 1 : link;
        }
        std::string line = "GPU " + card + ": PCI " + id("vendor") + ":" + id("device");
        const std::string subVendor = id("subsystem_vendor");
        if (!subVendor.empty()) line += " (subsystem " + subVendor + ":" + id("subsystem_device") + ")";
        line += ", driver " + driver;
        if (id("boot_vga") == "1") line += ", boot_vga";
        lines.push_back(line);
    }
    if (lines.empty()) lines.push_back("GPUs: none in /sys/class/drm");
    return lines;
}

namespace detail {

// Takes effect for calls made afterwards. The string has no lock, so it must not be changed while
// another thread collects lines.
void set_system_root(const std::string& root) { g_root = root; }

}  // namespace detail

}  // namespace ovcrash
