#include "platform/paths.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/fs.h"
#include "platform/log.h"

namespace paths {

namespace {

const char* const kAppDir = "ovTarnwickMoltaven";

// An empty variable counts as unset everywhere in this file.
std::string envOr(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// Only absolute paths count, as the XDG rules say: a relative one would
// put the player's files under whatever directory the game started in.
std::string absoluteEnv(const char* name) {
    std::string v = envOr(name);
    return v.starts_with('/') ? v : std::string();
}

std::string uidName(const char* base) { return std::string(base) + std::to_string(::geteuid()); }

// A directory, not a link, of this user's that nobody else may enter.
bool isPrivate(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 077) == 0;
}

// This user's own place at the absolute path name, the same at every start:
// name itself when it is ours; when someone else holds it, the first
// name-XXXXXX beside it that is ours (nobody else can make one that passes
// isPrivate), made with mkdtemp when there is none yet. One found is kept
// even when name comes free later, so the data never move. "" when nothing
// can be had.
std::string ownPlace(const std::string& name) {
    if (isPrivate(name)) return name;
    const std::size_t slash = name.rfind('/');
    const std::string parent = name.substr(0, slash), stem = name.substr(slash + 1) + "-";
    for (const std::string& entry : platform::fs::listDir(parent.empty() ? "/" : parent)) {
        if (entry.size() == stem.size() + 6 && entry.starts_with(stem) && isPrivate(parent + "/" + entry))
            return parent + "/" + entry;
    }
    if (privateDir(name)) return name;
    std::string fresh = name + "-XXXXXX";
    return ::mkdtemp(fresh.data()) ? fresh : std::string();
}

// Set when no HOME and no password entry name a home: the data then live
// in /tmp, where the player would not look for them.
bool g_homeInTmp = false;

// HOME, else the user's home from the password database, else a directory
// of this user's own in the temporary directory (ownPlace): never the
// working directory, never a place other users share.
std::string home() {
    if (std::string h = absoluteEnv("HOME"); !h.empty()) return h;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/')
        return pw->pw_dir;
    static const std::string own = [] {
        const std::string name = uidName("/tmp/ovTarnwickMoltaven-");
        const std::string dir = ownPlace(name);
        return dir.empty() ? name : dir;  // unusable: saving fails and says so
    }();
    g_homeInTmp = true;
    return own;
}

// The game's own folder is the player's alone. One that others may enter,
// read or write (an older version made it under the umask) is narrowed to
// the owner's bits, and the log says so; the files in it stay as they are.
// A folder of another user's is left alone.
void keepPrivate(const std::string& dir) {
    struct stat st;
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() ||
        (st.st_mode & 077) == 0)
        return;
    const unsigned was = st.st_mode & 07777, now = st.st_mode & 0700;
    if (::chmod(dir.c_str(), now) == 0)
        platform::logInfo("data", "%s was open to other users (%04o) - now %04o", dir.c_str(), was, now);
    else
        platform::logError("data", "%s is open to other users (%04o) and could not be narrowed (%s)",
                           dir.c_str(), was, std::strerror(errno));
}

std::string underXdg(const char* xdgVar, const char* homeSub) {
    std::string base = absoluteEnv(xdgVar);
    std::string dir = base.empty() ? home() + homeSub + "/" + kAppDir : base + "/" + kAppDir;
    platform::fs::ensureDir(dir);  // failures show up where the files are used
    keepPrivate(dir);
    return dir;
}

bool hasProbeFonts(const std::string& dir) {
    return platform::fs::isFile(dir + "/assets/fonts/DejaVuSans.ttf") &&
           platform::fs::isFile(dir + "/assets/fonts/DejaVuSans-Bold.ttf") &&
           platform::fs::isFile(dir + "/assets/fonts/TarnwickMoltavenCJK.ttf");
}

std::string searchAssets() {
    const std::string exe = exeDir();
    const std::string share = std::string("/share/") + kAppDir;
    std::vector<std::string> candidates;
    if (std::string snap = envOr("SNAP"); !snap.empty()) candidates.push_back(snap + "/usr" + share);
    if (std::string app = envOr("APPDIR"); !app.empty()) candidates.push_back(app + "/usr" + share);
    if (std::string own = envOr("OVMOLTAVEN_ASSET_DIR"); !own.empty()) candidates.push_back(own);
    candidates.push_back(exe + "/.." + share);
    candidates.push_back("/usr" + share);
    candidates.push_back("/app" + share);
    candidates.push_back(exe);
    candidates.push_back(exe + "/..");
    candidates.push_back(".");
    for (const auto& c : candidates)
        if (hasProbeFonts(c)) return c;
    return exe;
}

}  // namespace

const std::string& dataDir() {
    static const std::string dir = [] {
        std::string d = underXdg("XDG_DATA_HOME", "/.local/share");
        if (g_homeInTmp && absoluteEnv("XDG_DATA_HOME").empty())
            platform::logInfo("data", "no usable HOME - the data are in %s", d.c_str());
        return d;
    }();
    return dir;
}

const std::string& cacheDir() {
    static const std::string dir = underXdg("XDG_CACHE_HOME", "/.cache");
    return dir;
}

const std::string& assetDir() {
    static const std::string dir = searchAssets();
    return dir;
}

std::string asset(const std::string& rel) { return assetDir() + "/" + rel; }

std::string exeDir() {
    char buf[4096];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    std::string target(buf, static_cast<size_t>(n));
    size_t slash = target.rfind('/');
    if (slash == std::string::npos) return ".";
    return target.substr(0, slash);
}

bool ensureDir(const std::string& path) { return platform::fs::ensureDir(path); }

bool privateDir(const std::string& path) {
    ::mkdir(path.c_str(), 0700);  // already there is fine, if it passes the look below
    return isPrivate(path);
}

const std::string& userRuntimeDir() {
    static const std::string dir = [] {
        // The session's own directory is made by the system, never by us.
        struct stat st;
        if (const std::string run = uidName("/run/user/"); ::lstat(run.c_str(), &st) == 0 && privateDir(run))
            return run;
        return ownPlace(uidName("/tmp/ovTarnwickMoltaven-run-"));
    }();
    return dir;
}

void prepareFontconfig() {}

}  // namespace paths
