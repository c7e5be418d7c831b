#pragma once
// Whole-file reads and writes for the data folder, and where that folder is.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The whole file, or nothing when it is missing, not a regular file or
// cannot be read. Quiet: callers decide whether a missing file is news.
std::optional<std::string> read_file(const std::filesystem::path& path);

// A file the data folder really holds: `name` is a plain file name in
// `folder`, and whatever links lead through must end inside the folder (a
// link planted in the folder cannot make the game read someone else's file).
// Refused, with `refusal` saying why in a few words: a name that is not a
// plain file name, a missing file, a link out of the folder, anything but a
// regular file, a file larger than `max_bytes`, or one that cannot be read.
struct FolderFile {
  std::optional<std::string> data;
  std::string refusal;
};
FolderFile read_file_in(const std::filesystem::path& folder, std::string_view name,
                        std::uintmax_t max_bytes);

// Replaces the file in one step: the data goes to a temporary file in the same
// folder, reaches the disk, and is then renamed over the old one, so a crash
// leaves either the old content or the new, never a half-written file.
// Failures are logged and reported as false.
bool write_file(const std::filesystem::path& path, std::string_view data);

// The folder for the save, custom looks and logs: the flag when given and not
// empty, else $XDG_DATA_HOME/gohanpan (only an absolute XDG_DATA_HOME counts),
// else ~/.local/share/gohanpan. Without a flag the development host gets
// gohanpan-devhost instead, because it wipes its save at every launch.
std::filesystem::path resolve_data_dir(const std::optional<std::filesystem::path>& flag,
                                       bool dev_host);

}  // namespace eng
