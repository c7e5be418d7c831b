#pragma once
// What the last bake made: one line per picture, the hash of everything it was
// drawn from and its name. A picture is drawn again only when that hash moves
// or its file went missing; pictures no recipe makes any more are removed.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "job.h"

namespace bake {

using Manifest = std::map<std::string, uint64_t>;

Manifest parse_manifest(std::string_view text);
std::string format_manifest(const Manifest& manifest);

// `baker` identifies the baker program itself, so a new baker redraws all.
uint64_t job_hash(const Job& job, uint64_t baker);

struct Plan {
  std::vector<size_t> draw;         // indices into the jobs
  std::vector<std::string> remove;  // names baked before that nothing makes now
  Manifest next;                    // the manifest once every drawing succeeded
};

Plan plan(const std::vector<Job>& jobs, const Manifest& last, uint64_t baker,
          const std::function<bool(const std::string& name)>& baked_file_exists);

}  // namespace bake
