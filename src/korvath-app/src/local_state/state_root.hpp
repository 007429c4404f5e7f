#pragma once
// Where the client keeps what it remembers between runs: the local state folder.

#include <filesystem>
#include <optional>
#include <string>

namespace korvath::app::local_state {

// The local state folder, or none when this run keeps no state on disk. First match wins:
// ZAT_CAPTURE set: none; KORVATH_HOME set: its value as is (empty too); ZAT_UNATTENDED or
// ZAT_RIG set: this process's run folder (its path fixed at the first call, made 0700
// when missing, none when it cannot be made safely); the workspace root (with a linked work tree's
// main checkout in its place) joined with "korvath-config"; else the program's folder joined with
// "korvath-config".
std::optional<std::filesystem::path> local_state_root();

// The base of the state folder for a source checkout: the checkout, or the main checkout that
// owns it when it is a linked work tree (its ".git" file says "gitdir: <main>/.git/worktrees/
// <name>") and no ".probe-identity" entry is there. Any failure keeps the checkout.
std::filesystem::path state_checkout_base(const std::filesystem::path& checkout);

// base / ("korvath-run-" + pid) / "korvath-config".
std::filesystem::path local_state_run_folder(const std::filesystem::path& base, long pid);

// Makes a folder of our own under a shared folder: mode 0700, never through a link, owned by
// this user and closed to others. False (with a warning) when someone else's entry holds the
// name or the folder cannot be made.
bool make_private_folder(const std::filesystem::path& folder);

// True when ZAT_UNATTENDED, ZAT_CAPTURE or ZAT_RIG is set and KORVATH_HOME is not: the run
// keeps its own state in the run folder (the application build says so at start-up).
bool unattended_state_notice_due();

}  // namespace korvath::app::local_state
