/*
 * Turns the record of the last bake into a work list for the next one. The stored text becomes a
 * map from name to hash, every job is hashed afresh, and comparing the two decides what to draw
 * and what to remove. The new map can be written back as text in the same form.
 */
#include "manifest.h"

#include <charconv>
#include <cstdio>

#include "hash.h"

namespace bake {

Manifest parse_manifest(std::string_view text) {
  Manifest manifest;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    size_t gap = line.find(' ');
    if (gap == std::string_view::npos) continue;
    uint64_t hash = 0;
    auto [ptr, ec] = std::from_chars(line.data(), line.data() + gap, hash, 16);
    // A damaged line only costs a redraw of that picture.
    if (ec != std::errc() || ptr != line.data() + gap || gap + 1 >= line.size()) continue;
    manifest[std::string(line.substr(gap + 1))] = hash;
  }
  return manifest;
}

std::string format_manifest(const Manifest& manifest) {
  std::string text;
  for (const auto& [name, hash] : manifest) {
    // Sixteen hex digits, a space and the terminating zero take 18 bytes.
    char buf[20];
    std::snprintf(buf, sizeof buf, "%016llx ", static_cast<unsigned long long>(hash));
    text += buf + name + "\n";
  }
  return text;
}

uint64_t job_hash(const Job& job, uint64_t baker) {
  std::string_view id(reinterpret_cast<const char*>(&baker), sizeof baker);
  // The baker's hash is fed into the hash of the description, so the result depends on both.
  return fnv1a(job.description, fnv1a(id));
}

Plan plan(const std::vector<Job>& jobs, const Manifest& last, uint64_t baker,
          const std::function<bool(const std::string& name)>& baked_file_exists) {
  Plan result;
  for (size_t i = 0; i < jobs.size(); ++i) {
    uint64_t hash = job_hash(jobs[i], baker);
    result.next[jobs[i].name] = hash;
    auto it = last.find(jobs[i].name);
    // The file check comes last, so it is asked only about pictures whose hash still matches.
    if (it == last.end() || it->second != hash || !baked_file_exists(jobs[i].name)) {
      result.draw.push_back(i);
    }
  }
  for (const auto& [name, hash] : last) {
    if (!result.next.count(name)) result.remove.push_back(name);
  }
  return result;
}

}  // namespace bake
