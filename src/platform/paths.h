// Where things live: the player's data directory, the installed asset
// directory (fonts only) and the executable's own directory. Results are
// plain concatenations, never normalised. dataDir, assetDir and cacheDir are
// computed on first use (thread-safe) and kept for the life of the process.
#pragma once

#include <string>

namespace paths {

// XDG_DATA_HOME/ovTarnwickMoltaven, else $HOME/.local/share/...; a
// variable that is empty or not absolute counts as unset, and without a
// usable HOME the password database's home is taken. When even that fails,
// a private directory of the user's in /tmp stands in for the home:
// /tmp/ovTarnwickMoltaven-<uid>, or, when someone else holds that name,
// the /tmp/ovTarnwickMoltaven-<uid>-XXXXXX that is this user's, found again
// at every start; a "[data]" line names where the data are then.
// Created on first use (folders 0700); one of the user's own that others
// may enter is narrowed to the owner with a "[data]" line.
// It must be fit for the player's files: a real folder (no link) of the
// player's, writable and not the game's installation, and each folder on
// the way to it, from the home or XDG_DATA_HOME down, the player's or the
// system's with nobody else able to swap what is in it. Where that fails,
// the same folder under the private place in /tmp stands in for it, found
// again at every start, and a "[data]" line says why (dataDetour).
// Returned even when that could not be made either: saving then fails and
// says so.
const std::string& dataDir();

// The data folder the environment names, when dataDir() is the private
// place in its stead; `usual` is empty otherwise. `why` is the reason, for
// the log. `ownFolder`: it is a folder of the player's that only cannot be
// written, so the records in it may still be read.
struct DataDetour {
    std::string usual;
    std::string why;
    bool ownFolder = false;
};
const DataDetour& dataDetour();

// Same pattern under XDG_CACHE_HOME / ~/.cache. Nothing uses it yet.
const std::string& cacheDir();

// First candidate holding the three probe fonts, else exeDir().
const std::string& assetDir();

// assetDir() + "/" + rel, e.g. asset("assets/fonts/DejaVuSans.ttf").
std::string asset(const std::string& rel);

// Directory of /proc/self/exe, "." when it cannot be read. Not cached.
std::string exeDir();

bool ensureDir(const std::string& path);

// Makes path (mode 0700) when it is missing; true when it is a directory,
// not a link, owned by this user and closed to everyone else.
bool privateDir(const std::string& path);

// One directory per user for files that must meet across all of the user's
// copies, whatever their environment says: /run/user/<uid> when it exists
// and is private, else /tmp/ovTarnwickMoltaven-run-<uid> (or the user's own
// -XXXXXX beside it when someone else holds that name, as for dataDir);
// "" when none can be had.
const std::string& userRuntimeDir();

// Runs once at start-up, before any text is laid out. Empty on Linux: the
// system's fontconfig plus gfx::registerBundledFonts is all text needs.
void prepareFontconfig();

}  // namespace paths
