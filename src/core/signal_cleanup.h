#pragma once
// What a program ended by SIGINT or SIGTERM leaves behind: its temporary files and folders
// (a field computation's work folder holds tens of megabytes) and the programs it started.
//
// clean_up_on_signals(), called first thing in main while no other thread runs, blocks the two
// signals in every thread and takes them in a thread of its own with sigwait, outside any
// signal handler, where removing a folder is safe. There it kills the registered programs,
// waits for them to die (so that none writes into a folder being removed), removes the
// registered paths, and ends the program by the same signal, as it would have ended without
// this. A signal that was ignored when the program started stays ignored.
//
// The registrations are kept without clean_up_on_signals() too, and then only cost a lock.

#include <filesystem>

namespace tarvik {

void clean_up_on_signals();

// A path (a file, or a folder with all it holds) to remove on a signal, until forgotten.
void remove_on_signal(const std::filesystem::path& path);
void forget_on_signal(const std::filesystem::path& path);

// A started program to kill on a signal, until forgotten: forget it before it is reaped, so
// that its process id cannot be another program's by then.
void kill_on_signal(int pid);
void forget_program_on_signal(int pid);

}  // namespace tarvik
