/*
 * Keeps begun contacts in arrival order and overlapping trigger pairs in a list sorted by owner
 * pair. Find locates a pair by binary search, so each change to the overlaps must preserve their
 * order.
 */
#include "physics/contact_log.h"

#include <algorithm>

#include "base/internal_check.h"

namespace rf {

ContactLog::ContactLog() {
  _begins.reserve(kRoom);
  _overlaps.reserve(kRoom);
}

// Makes the pair independent of order: (7, 3) and (3, 7) both give (3, 7).
ContactLog::Key ContactLog::KeyOf(uint64_t a, uint64_t b) { return std::minmax(a, b); }

// Gives the place where the key belongs, which may be the end or another pair, so callers compare
// the key themselves.
std::vector<OverlapRecord>::iterator ContactLog::Find(Key key) {
  return std::lower_bound(_overlaps.begin(), _overlaps.end(), key,
                          [](const OverlapRecord& o, const Key& k) { return o.key < k; });
}

void ContactLog::Ended(uint64_t ownerA, uint64_t ownerB, bool trigger) {
  if (!trigger) return;
  auto at = Find(KeyOf(ownerA, ownerB));
  if (at != _overlaps.end() && at->key == KeyOf(ownerA, ownerB)) _overlaps.erase(at);
  std::erase_if(_begins, [&](const ContactRecord& r) {
    // Begins keep the order they were reported in, so both orders are tried.
    return r.trigger && ((r.ownerA == ownerA && r.ownerB == ownerB) || (r.ownerA == ownerB && r.ownerB == ownerA));
  });
}

void ContactLog::TakeBegins(std::vector<ContactRecord>& into) {
  RF_ASSERT(into.empty());  // the last step's begins were all handled
  std::swap(_begins, into);
  _begins.clear();
}

void ContactLog::AddOverlap(const ContactRecord& record) {
  const Key key = KeyOf(record.ownerA, record.ownerB);
  auto at = Find(key);
  if (at != _overlaps.end() && at->key == key) {
    at->a = record.ownerA;
    at->b = record.ownerB;
  } else {
    _overlaps.insert(at, OverlapRecord{key, record.ownerA, record.ownerB});
  }
  // Lookups by key take the list sorted, one entry a pair.
  RF_ASSERT(std::adjacent_find(_overlaps.begin(), _overlaps.end(), [](const OverlapRecord& x, const OverlapRecord& y) {
              return !(x.key < y.key);
            }) == _overlaps.end());
}

void ContactLog::ForgetOwner(uint64_t owner) {
  // Erasing keeps the rest in order, so the list stays sorted.
  std::erase_if(_overlaps, [owner](const OverlapRecord& o) { return o.a == owner || o.b == owner; });
}

}  // namespace rf
