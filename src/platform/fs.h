// File operations: the thin layer through which the framework touches the
// file system. Every function reports failure only through its result
// (false, -1 or an empty list), prints nothing and keeps no state, so any
// thread may call it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::fs {

// Whole file into *out. False when it cannot be opened (*out untouched) or
// when a read error occurred (*out then holds what came before it).
bool readFile(const std::string& path, std::string* out);

// readFile for files that have a known use: one larger than maxBytes is not
// read (TooLarge, *out untouched), so a stray huge file costs neither time
// nor memory.
enum class ReadResult { Ok, Failed, TooLarge };
ReadResult readFileAtMost(const std::string& path, std::size_t maxBytes, std::string* out);

// Writes data into a file created at path, synced before it is closed. Fails
// when anything is already there, a link included: nothing outside the
// path itself is ever written through it.
bool writeNewFile(const std::string& path, const std::string& data);

// Creates or truncates path and writes all of data. True only when every
// byte was written and the file closed cleanly; false for a link at path,
// which is never written through.
bool writeFile(const std::string& path, const std::string& data);

// POSIX rename: an existing target is replaced in one step; the directory
// holding the target is synced after it.
bool replaceAtomic(const std::string& from, const std::string& to);

// fsync of the file's contents; false when it cannot be opened or synced.
bool syncFile(const std::string& path);

// Creates the directory with its parents, each new one 0700 whatever the
// umask; true when path is now a directory.
bool ensureDir(const std::string& path);

bool isDir(const std::string& path);   // links followed; errors give false
bool isFile(const std::string& path);  // regular file, links followed

// Size of a regular file in bytes, -1 on any error.
std::int64_t fileSize(const std::string& path);

// Removes a file, link or empty directory; a missing path gives false.
bool remove(const std::string& path);

// Entry names without "." and "..", sorted by bytes; empty on failure.
std::vector<std::string> listDir(const std::string& path);

}  // namespace platform::fs
