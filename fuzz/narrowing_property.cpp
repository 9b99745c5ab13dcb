// A narrowing pass over a previous offset list of arbitrary bytes (odd
// length, descending, duplicate or negative records): the list it writes is
// strictly ascending and a subset of both the pass's hits and the previous
// list, the previous list is kept as it was, and for a well-formed previous
// list the result is exactly the common offsets. The pass is run twice: once
// handing every hit to add, as a full scan does, and once looking only at the
// offsets that candidates names, as a narrowing scan does; both must write
// the same list.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <set>
#include <vector>

#include "core/offset_recorder.h"
#include "fuzz_properties.h"
#include "recording_frontend.h"
#include "scratch_dir.h"

namespace brenmarrow::fuzz {

namespace {
int32_t recordAt(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

std::vector<int32_t> recordsOf(const std::string& bytes) {
  std::vector<int32_t> records;
  for (size_t at = 0; at + 4 <= bytes.size(); at += 4) records.push_back(recordAt(reinterpret_cast<const uint8_t*>(bytes.data()) + at));
  return records;
}

bool strictlyAscendingAndNotNegative(const std::vector<int32_t>& records) {
  for (size_t i = 0; i < records.size(); ++i)
    if (records[i] < 0 || (i > 0 && records[i] <= records[i - 1])) return false;
  return true;
}

// The input's first byte says how many 4-byte hit records follow; the
// remaining bytes are the previous list. Hits become a strictly ascending
// set of offsets, as an engine delivers them.
void splitInput(const uint8_t* data, size_t size, std::vector<int32_t>& hits, std::string& previous) {
  size_t count = size > 0 ? data[0] : 0;
  size_t at = size > 0 ? 1 : 0;
  std::set<int32_t> unique;
  for (; count > 0 && at + 4 <= size; --count, at += 4) unique.insert(recordAt(data + at) & 0x7fffffff);
  hits.assign(unique.begin(), unique.end());
  previous.assign(reinterpret_cast<const char*>(data) + at, size - at);
}

// Hands the recorder only the hits among the offsets it names as
// candidates, batch by batch, the way a narrowing scan walks a file.
void addCandidateHits(OffsetRecorder& recorder, const std::set<int32_t>& hitSet) {
  constexpr int batchSize = 3;  // small, so that passes cross many batches
  for (int64_t p = 0; p <= INT32_MAX;) {
    const CandidateRun run = recorder.candidates(static_cast<int32_t>(p), batchSize);
    const int32_t* batch = run.offs;
    const int count = run.count;
    if (count == 0) return;
    int64_t next = p;
    for (int i = 0; i < count; ++i) {
      if (batch[i] < next) continue;
      next = static_cast<int64_t>(batch[i]) + 1;
      if (hitSet.count(batch[i])) recorder.add(batch[i]);
    }
    p = next;
  }
}

// One narrowing pass over previousBytes as the earlier current list; the
// list it writes, and the frontend's record of what it said.
std::string narrow(const std::string& previousBytes, const std::vector<int32_t>& hits, bool byCandidates,
                   RecordingFrontend& frontend) {
  const std::string current = scratchFile("offsets.bnm");
  const std::string previous = scratchFile("andoffs.bnm");
  std::remove(previous.c_str());
  writeWholeFile(current, previousBytes.data(), previousBytes.size());
  OffsetRecorder recorder(current.c_str(), previous.c_str(), frontend);
  recorder.startAnd();
  if (byCandidates)
    addCandidateHits(recorder, std::set<int32_t>(hits.begin(), hits.end()));
  else
    for (int32_t off : hits) recorder.add(off);
  recorder.finish();
  return readWholeFile(current);
}
}  // namespace

std::string checkNarrowing(const uint8_t* data, size_t size) {
  ensureLanguageTable();
  std::vector<int32_t> hits;
  std::string previousBytes;
  splitInput(data, size, hits, previousBytes);
  const std::string previous = scratchFile("andoffs.bnm");

  // A pass that keeps none of a list's offsets leaves the lists as they were
  // (the current one holds previousBytes, the previous one stays removed);
  // any other pass makes the list it narrowed the previous one.
  const std::vector<int32_t> before = recordsOf(previousBytes);
  auto listsAsExpected = [&](const std::string& written) {
    if (!before.empty() && written == previousBytes && ::access(previous.c_str(), F_OK) != 0) return true;
    return readWholeFile(previous) == previousBytes;
  };
  RecordingFrontend candidateFrontend;
  std::string byCandidates = narrow(previousBytes, hits, true, candidateFrontend);
  if (!listsAsExpected(byCandidates)) return "the previous list was not kept as it was (candidate scan)";
  RecordingFrontend frontend;
  std::string written = narrow(previousBytes, hits, false, frontend);
  if (byCandidates != written)
    return "looking only at candidates wrote " + quoted(byCandidates) + ", handing every hit to add wrote " + quoted(written);
  if (!before.empty() && written == previousBytes && ::access(previous.c_str(), F_OK) != 0) {
    if (!strictlyAscendingAndNotNegative(before)) return "";
    std::vector<int32_t> sorted(hits.begin(), hits.end()), common;
    std::sort(sorted.begin(), sorted.end());
    std::set_intersection(sorted.begin(), sorted.end(), before.begin(), before.end(), std::back_inserter(common));
    return common.empty() ? "" : "the list stayed as it was although both lists hold " + std::to_string(common.size()) + " offsets";
  }

  if (written.size() % 4 != 0) return "the written list has " + std::to_string(written.size()) + " bytes, not whole records";
  std::vector<int32_t> result = recordsOf(written);
  if (!strictlyAscendingAndNotNegative(result)) return "the written list is not strictly ascending: " + quoted(written);
  std::set<int32_t> hitSet(hits.begin(), hits.end()), beforeSet(before.begin(), before.end());
  for (int32_t off : result) {
    if (!hitSet.count(off)) return "offset " + std::to_string(off) + " was written but is no hit of the pass";
    if (!beforeSet.count(off)) return "offset " + std::to_string(off) + " was written but is not in the previous list";
  }
  if (!listsAsExpected(written)) return "the previous list was not kept as it was";
  if (previousBytes.empty() && frontend.messages.empty()) return "an empty previous list gave no message";

  if (strictlyAscendingAndNotNegative(before)) {
    std::vector<int32_t> common;
    std::set_intersection(hits.begin(), hits.end(), before.begin(), before.end(), std::back_inserter(common));
    if (common != result)
      return "the pass wrote " + std::to_string(result.size()) + " offsets of the " + std::to_string(common.size()) +
             " that both lists hold";
  }
  return "";
}

}  // namespace brenmarrow::fuzz
