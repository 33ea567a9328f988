// The game's own threads, started after the start-up check: any of them may
// be refused later, when another program of the player's has used up the
// limit on processes or the address space has no room for one more stack.
// Every start goes through here, so a refusal never throws; the caller goes
// on with less (the work done on its own thread). Tests refuse starts with
// RefuseThreads to walk those ways.
#pragma once

#include <pthread.h>

#include <cstddef>
#include <functional>

namespace platform {

// A joinable thread of the game's own; the destructor joins it.
class Thread {
public:
    Thread() = default;
    ~Thread();
    Thread(Thread&& other) noexcept;
    Thread& operator=(Thread&& other) noexcept;  // joins the thread it held first
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    bool joinable() const { return running_; }
    void join();
    pthread_t native() const { return id_; }

private:
    friend bool startThreadWithStack(const char*, Thread*, std::size_t, std::function<void()>);
    pthread_t id_{};
    bool running_ = false;
};

// Starts job on a new thread named name (15 characters at most, as the
// system shows it) into *thread; false, with job not run and *thread left
// as it was, when none can be had. The first refusal of each name gets a
// "[threads]" line. The stack is ownThreadStack().
bool startThread(const char* name, Thread* thread, std::function<void()> job);
// The same on a stack of stack bytes.
bool startThreadWithStack(const char* name, Thread* thread, std::size_t stack, std::function<void()> job);
// The same for a thread nobody joins.
bool startDetached(const char* name, std::function<void()> job);

// The stack of a thread started here: the system's default for new threads
// (the stack limit, as fitted at start), at most 2 MiB. The game's threads
// paint, mix rows or copy bytes; 256 KiB carried whole levels on the main
// thread. Library threads keep the default.
std::size_t ownThreadStack();
// The system's default stack for a new thread.
std::size_t defaultThreadStack();

// False while a test refuses new threads; for threads started by other
// means (a library's, through GLib), which honour the same seam.
bool threadStartAllowed();
// Counts a refusal that happened elsewhere and says it as startThread does.
void noteRefusedThread(const char* name, const char* why);
// Starts refused since the process began, by the system or by a test.
int refusedThreadStarts();

// Test seam: while one lives, the next `allowed` starts succeed, the
// `refused` after them are refused (-1: every later one), and those after
// that succeed again. One at a time.
class RefuseThreads {
public:
    explicit RefuseThreads(int allowed = 0, int refused = -1);
    ~RefuseThreads();
    RefuseThreads(const RefuseThreads&) = delete;
    RefuseThreads& operator=(const RefuseThreads&) = delete;
};

// One parked thread held from the start for a library thread that cannot
// be done without (see library_threads.cpp): its end frees a place in the
// limit on processes and a stack's worth of address space. hold starts it
// (false when it cannot be had); release ends it and returns whether one
// was held.
bool holdThreadReserve();
bool releaseThreadReserve();

// A thread the game cannot do without could not be had: the game ends as
// the start check would have refused it. Any thread; the main loop asks
// threadsRanOut() once a frame and ends, saving as at any end.
void ranOutOfThreads(const char* name);
bool threadsRanOut();
// What the ending message names as the limit it met.
const char* ranOutDetail();

}  // namespace platform
