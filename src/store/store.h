// The store owns the single Settings and Progress records and their sealed
// files "settings.dat" and "saves.dat" in paths::dataDir(). Main thread
// only; nothing is saved implicitly: whoever changes a record saves it.
// Reading is forgiving (missing keys keep defaults, every value is clamped);
// failures print a tagged "[store]" line on stderr and never stop the game.
#pragma once

#include <string>
#include <vector>

#include "game/records.h"

namespace store {

// Loads saves.dat, then settings.dat; missing or broken files leave
// defaults. False when settings.dat gave no text (absent or set aside).
bool init();

// The settings as stored, read without touching any file (a broken one is
// not moved aside): for a copy that is refused before it may load them.
game::Settings peekSettings();

game::Settings& settings();
game::Progress& progress();

// Write the whole record sealed through "<file>.neu", synced and renamed;
// true when it reached the disk. A failure leaves the old file and the
// record in memory untouched, removes the cut temporary and marks the
// record unsaved: each later save of either record writes it again.
bool saveSettings();
bool saveProgress();
// A record is unsaved: the last write of it failed and none succeeded
// since. The player is shown a lasting notice while it holds.
bool saveFailing();
// Of the unsaved records, one is not written because a file of the player's
// that could neither be read, moved nor copied is in its place: the disk is
// not the cause.
bool saveRefused();
// Called every frame with the clock in seconds: while a record is unsaved,
// it is written again a few seconds after the failure and every few seconds
// after that, until a write lands.
void retryFailedSaves(double now);

// Copies made at load of files that a newer version wrote (their format
// number is higher than this version's): "<file>.format<N>" and so on. The
// file itself is read as far as this version understands it and is written
// in this version's format at the next save.
const std::vector<std::string>& newerFormatCopies();

// key=value texts of the files; these touch no file. The decoders reset
// the record to its defaults first and return false only for an empty text.
std::string encodeSettings(const game::Settings& s);
std::string encodeProgress(const game::Progress& p);
bool decodeSettings(const std::string& text, game::Settings* s);
bool decodeProgress(const std::string& text, game::Progress* p);

// Separate progress in "saves-debug.dat"; nothing in the game turns it on,
// the main menu turns it off when it finds it on.
bool debugProgressActive();
void useDebugProgress(bool on);

// Fault injection for tests, which run as root where permissions stop
// nothing. Not for game code.
namespace testing {
struct Faults {
    bool readFails = false;  // sealed-file reads fail as on an I/O error
    bool moveFails = false;  // moving an unreadable file aside fails
    bool writeFails = false; // the temporary cannot be written, as on a full disk
    // Called with the target once "<target>.neu" is written and synced.
    void (*beforeRename)(const std::string& target) = nullptr;
};
void setFaults(const Faults& f);
}  // namespace testing

}  // namespace store
