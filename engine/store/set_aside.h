#pragma once
// Where a save that cannot be used goes: beside the live one under a dated
// name, with what SQLite keeps next to it, so a player's progress can still
// be rescued by hand. Nothing here ever deletes.
#include <filesystem>
#include <optional>

namespace eng {

// What SQLite may keep beside a save file; they belong to it wherever it goes.
inline constexpr const char* kSaveJournals[] = {"-wal", "-shm"};

// Anything but a certain "not there" counts as present: a move must never
// land on top of another file.
bool present(const std::filesystem::path& path);

// Moves the file (when there is one) with its -wal and -shm to
// <file>.damaged-<unix time>[-n]; the new name, or nothing (logged) when a
// move failed.
std::optional<std::filesystem::path> move_aside(const std::filesystem::path& file);

// A write-ahead log or shared-memory file beside a save that is missing or
// does not even begin like one. SQLite would throw such a log away on opening
// (taking any writes it still held with it), so it must be dealt with first.
bool journal_without_save(const std::filesystem::path& file);

}  // namespace eng
