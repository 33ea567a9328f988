#include "platform/paths.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fcntl.h>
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

// The user's own place in /tmp that stands in for a home (ownPlace): the
// same at every start.
const std::string& tmpHome() {
    static const std::string own = [] {
        const std::string name = uidName("/tmp/ovTarnwickMoltaven-");
        const std::string dir = ownPlace(name);
        return dir.empty() ? name : dir;  // unusable: saving fails and says so
    }();
    return own;
}

// HOME, else the user's home from the password database, else a directory
// of this user's own in the temporary directory (tmpHome): never the
// working directory, never a place other users share.
std::string home() {
    if (std::string h = absoluteEnv("HOME"); !h.empty()) return h;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/')
        return pw->pw_dir;
    g_homeInTmp = true;
    return tmpHome();
}

std::string why(const std::string& path, const char* what) { return path + " " + what; }
std::string whyErrno(const std::string& path, const char* what) {
    return path + " " + what + " (" + std::strerror(errno) + ")";
}
std::string whyOwner(const std::string& path, const char* what, uid_t uid) {
    return path + " " + what + " (uid " + std::to_string(uid) + ")";
}
std::string whyMode(const std::string& path, const char* what, mode_t mode) {
    char m[8];
    std::snprintf(m, sizeof m, "%04o", unsigned(mode & 07777));
    return path + " " + what + " (" + m + ")";
}

// Someone other than the player could swap what is in a folder of this
// mode: others (or a group that is not the player's own) may write it, and
// no sticky bit keeps each of them to their own entries.
bool othersMayReplace(const struct stat& st) {
    if (st.st_mode & S_ISVTX) return false;
    return (st.st_mode & S_IWOTH) || ((st.st_mode & S_IWGRP) && st.st_gid != ::getegid());
}

// A folder on the way to the game's own: the player's or the system's, and
// nobody else may swap what is in it. A link is followed (a home or
// ~/.local/share on another disk is common) when the player or the system
// made it. mayMake: made (0700) when missing, as the game makes ~/.local.
// "" when it will do, else why not.
std::string checkOnTheWay(const std::string& path, bool mayMake) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno != ENOENT) return whyErrno(path, "cannot be reached");
        if (!mayMake) return why(path, "does not exist");
        if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return whyErrno(path, "could not be made");
        if (::lstat(path.c_str(), &st) != 0) return whyErrno(path, "cannot be reached");
    }
    const uid_t me = ::geteuid();
    if (S_ISLNK(st.st_mode)) {
        if (st.st_uid != me && st.st_uid != 0) return whyOwner(path, "is a link of another user's", st.st_uid);
        if (::stat(path.c_str(), &st) != 0) return whyErrno(path, "is a link that leads nowhere");
    }
    if (!S_ISDIR(st.st_mode)) return why(path, "is not a folder");
    if (st.st_uid != me && st.st_uid != 0) return whyOwner(path, "belongs to another user", st.st_uid);
    if (othersMayReplace(st)) return whyMode(path, "is open to other users", st.st_mode);
    return {};
}

bool hasProbeFonts(const std::string& dir);

// The game's own folder: made when missing; a folder of the player's (or
// the player's own link to one) that nobody else may enter (one an older version left open
// is narrowed to the owner, and the log says so; the files in it stay as
// they are), not the game's installation, and writable. "" when it will
// do, else why not; *onlyUnwritable when it is the player's own folder and
// only cannot be written.
std::string checkOwn(const std::string& dir, bool* onlyUnwritable) {
    *onlyUnwritable = false;
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return whyErrno(dir, "could not be made");
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat st;
    if (fd < 0 && ::lstat(dir.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        // The player's own link (the data kept on another disk) leads to a
        // folder that must pass the same looks; anyone else's is refused.
        if (st.st_uid != ::geteuid()) return whyOwner(dir, "is a link of another user's", st.st_uid);
        fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (fd < 0) return errno == ENOTDIR ? why(dir, "is not a folder") : whyErrno(dir, "cannot be opened");
    std::string no;
    if (::fstat(fd, &st) != 0) {
        no = whyErrno(dir, "cannot be looked at");
    } else if (st.st_uid != ::geteuid()) {
        no = whyOwner(dir, "belongs to another user", st.st_uid);
    } else if (hasProbeFonts(dir)) {
        // Narrowed, it would keep its fonts from every other user.
        no = why(dir, "holds the game's installed files");
    } else if ((st.st_mode & 077) != 0) {
        const unsigned was = st.st_mode & 07777, now = st.st_mode & 0700;
        if (::fchmod(fd, now) == 0) {
            platform::logInfo("data", "%s was open to other users (%04o) - now %04o", dir.c_str(), was, now);
        } else {
            const int err = errno;
            platform::logError("data", "%s is open to other users (%04o) and could not be narrowed (%s)",
                               dir.c_str(), was, std::strerror(err));
            // Others may read it, but they cannot change it.
            if (st.st_mode & 022) no = whyMode(dir, "is open to other users and could not be narrowed", st.st_mode);
        }
    }
    ::close(fd);
    if (!no.empty()) return no;
    if (::faccessat(AT_FDCWD, dir.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        *onlyUnwritable = true;
        return whyErrno(dir, "cannot be written");
    }
    return {};
}

// Makes what is missing of base + sub + "/" + kAppDir (base with its
// parents, as the rules for these variables ask) and checks every folder
// the game relies on, from base (the home, or the folder XDG_DATA_HOME
// names) down. "" when the game's folder is fit for the player's files.
std::string prepare(const std::string& base, const std::string& sub, bool* onlyUnwritable) {
    *onlyUnwritable = false;
    platform::fs::ensureDir(base);  // failures show in the look that follows
    std::string no = checkOnTheWay(base, false);
    for (std::size_t from = 1; no.empty() && from <= sub.size();) {
        const std::size_t to = std::min(sub.find('/', from), sub.size());
        no = checkOnTheWay(base + sub.substr(0, to), true);
        from = to + 1;
    }
    return no.empty() ? checkOwn(base + sub + "/" + kAppDir, onlyUnwritable) : no;
}

struct Place {
    std::string dir;
    DataDetour detour;
};

// The game's folder under the XDG variable, else under the home; when that
// cannot be made, written, or is not the player's alone, the same folder
// under the user's own place in /tmp (tmpHome), with a "[data]" line.
Place place(const char* xdgVar, const std::string& homeSub) {
    const std::string xdg = absoluteEnv(xdgVar);
    const std::string base = xdg.empty() ? home() : xdg;
    const std::string sub = xdg.empty() ? homeSub : std::string();
    Place p;
    p.dir = base + sub + "/" + kAppDir;
    bool onlyUnwritable = false;
    const std::string no = prepare(base, sub, &onlyUnwritable);
    if (no.empty()) return p;
    const std::string alone = tmpHome() + homeSub + "/" + kAppDir;
    if (alone == p.dir) {
        platform::logError("data", "%s - saving will fail", no.c_str());
        return p;
    }
    p.detour = {.usual = p.dir, .why = no, .ownFolder = onlyUnwritable};
    p.dir = alone;
    bool unused = false;
    const std::string also = prepare(tmpHome(), homeSub, &unused);
    if (also.empty())
        platform::logError("data", "%s - the data are in %s instead", no.c_str(), alone.c_str());
    else
        platform::logError("data", "%s, and %s - saving will fail", no.c_str(), also.c_str());
    return p;
}

bool hasProbeFonts(const std::string& dir) {
    return platform::fs::isFile(dir + "/assets/fonts/DejaVuSans.ttf") &&
           platform::fs::isFile(dir + "/assets/fonts/DejaVuSans-Bold.ttf") &&
           platform::fs::isFile(dir + "/assets/fonts/TarnwickMoltavenCJK.otf");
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

const Place& dataPlace() {
    static const Place p = [] {
        Place d = place("XDG_DATA_HOME", "/.local/share");
        if (g_homeInTmp && d.detour.usual.empty() && absoluteEnv("XDG_DATA_HOME").empty())
            platform::logInfo("data", "no usable HOME - the data are in %s", d.dir.c_str());
        return d;
    }();
    return p;
}

}  // namespace

const std::string& dataDir() { return dataPlace().dir; }

const DataDetour& dataDetour() { return dataPlace().detour; }

const std::string& cacheDir() {
    static const std::string dir = place("XDG_CACHE_HOME", "/.cache").dir;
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
