#pragma once
// The contacts of a step and the trigger pairs now overlapping. Box2D reports a pair's
// begin during the step and its end whenever it comes (in a step, or when a shape or
// body goes); the log keeps the begins until the caller takes them after the step, and
// the overlaps from the caller's AddOverlap until the pair ends or an owner is forgotten.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "physics/contact_record.h"
#include "physics/overlap_record.h"

namespace rf {

class ContactLog {
 public:
  // Room for this many begins and overlaps before either list grows: a level's steps
  // then allocate nothing, from the first.
  static constexpr size_t kRoom = 64;
  ContactLog();

  void Began(const ContactRecord& record) { _begins.push_back(record); }
  // A trigger pair that begins and ends in one step never overlapped after it: its begin
  // goes too.
  void Ended(uint64_t ownerA, uint64_t ownerB, bool trigger);

  // Hands the step's begins over by swapping lists, so both keep their storage.
  void TakeBegins(std::vector<ContactRecord>& into);

  // Records a trigger pair as overlapping; a pair already there takes the record's order.
  void AddOverlap(const ContactRecord& record);
  void ForgetOwner(uint64_t owner);
  // Sorted by key, one entry a pair: a list, not a tree, so that pairs coming and going
  // reuse its storage.
  const std::vector<OverlapRecord>& Overlaps() const { return _overlaps; }

 private:
  using Key = std::pair<uint64_t, uint64_t>;
  static Key KeyOf(uint64_t a, uint64_t b);
  std::vector<OverlapRecord>::iterator Find(Key key);

  std::vector<ContactRecord> _begins;
  std::vector<OverlapRecord> _overlaps;
};

}  // namespace rf
