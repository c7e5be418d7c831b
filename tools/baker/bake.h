#pragma once
// Drawing many pictures at once: one worker per core, each with its own fonts,
// taking the next picture as soon as it is free. The biggest go first so no
// core is left with a background at the end.
#include <functional>
#include <string>
#include <vector>

#include "job.h"

namespace bake {

struct BakeOutcome {
  std::vector<size_t> done;         // jobs drawn and written
  std::vector<std::string> errors;  // "file:line: why" for the others
};

// Draws jobs[i] for every i in `which` and writes it to path_of(job).
BakeOutcome bake(const std::vector<Job>& jobs, std::vector<size_t> which, int threads,
                 const std::function<std::string(const Job&)>& path_of);

}  // namespace bake
