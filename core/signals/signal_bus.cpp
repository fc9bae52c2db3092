/*
 * Keeps the subscription lists that the inline Fire walks. Each record type gets a program-wide
 * slot number; a bus owns its lists through _dictionary and finds them by slot through _bySlot. A
 * list's firing count decides how a change is made: at zero the list is edited directly, otherwise
 * entries are withdrawn in place or parked in added, and the end of that list's outermost dispatch
 * calls Settle to apply them.
 */
#include "core/signals/signal_bus.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include <fmt/format.h>

#include "base/class_info.h"
#include "base/log.h"

namespace rf {

RF_DEFINE_PLAIN_CLASS(SignalBus, "SignalBus")

void ActualPointerToMethod::LogFailure(const char* signalName) const noexcept {
  // An exception leaving a noexcept function ends the program, so a failure while building the
  // text falls back to fixed strings.
  try {
    rf::LogFailure(_class->name, "A handler of " + ReadableTypeName(signalName));
  } catch (...) {
    rf::LogFailure("?", "?");
  }
}

SignalBus::~SignalBus() = default;

void SignalBus::Settle(Subscribers& subs) {
  RF_ASSERT(subs.firing == 0);  // a walk in progress holds pointers into the list
  // Erasing first and appending second keeps subscription order: the survivors, then those added
  // during the dispatch.
  std::erase_if(subs.list, [](const ActualPointerToMethod& h) { return h.Withdrawn(); });
  subs.list.insert(subs.list.end(), subs.added.begin(), subs.added.end());
  subs.added.clear();
  subs.changed = false;
}

size_t SignalBus::SlotOf(std::type_index type) {
  // Shared by every bus; the program's buses live on the main thread, the lock is for safety.
  static std::mutex mutex;
  static std::unordered_map<std::type_index, size_t> slots;
  std::lock_guard lock(mutex);
  // The size is read before the insertion, so the first type gets 0 and the next 1; a type already
  // known keeps its number.
  return slots.try_emplace(type, slots.size()).first->second;
}

const SignalBus::Subscribers* SignalBus::FindList(std::type_index type) const {
  const size_t slot = SlotOf(type);
  return slot < _bySlot.size() ? _bySlot[slot] : nullptr;
}

SignalBus::Subscribers& SignalBus::GetList(std::type_index type) {
  const size_t slot = SlotOf(type);
  if (slot < _bySlot.size() && _bySlot[slot]) {
    RF_ASSERT(_bySlot[slot]->type == type);
    return *_bySlot[slot];
  }
  // Each list is its own heap allocation, so growing _dictionary moves only pointers, and a
  // running dispatch keeps a valid reference when a handler brings in a new type.
  _dictionary.push_back(std::make_unique<Subscribers>(Subscribers{type, {}}));
  if (slot >= _bySlot.size()) _bySlot.resize(slot + 1, nullptr);
  _bySlot[slot] = _dictionary.back().get();
  return *_dictionary.back();
}

size_t SignalBus::SubscriptionCount(std::type_index type) const {
  const Subscribers* subs = FindList(type);
  if (!subs) return 0;
  return subs->added.size() +
         static_cast<size_t>(std::count_if(subs->list.begin(), subs->list.end(),
                                           [](const ActualPointerToMethod& h) { return !h.Withdrawn(); }));
}

SignalBus& SignalBus::Add(std::type_index type, ActualPointerToMethod handler) {
  Subscribers& subs = GetList(type);
  if (subs.firing == 0) {
    RF_ASSERT(subs.added.empty());  // the last dispatch settled them
    subs.list.push_back(std::move(handler));
  } else {
    // The list is being walked: it joins after the dispatch, and the list does not move.
    subs.added.push_back(std::move(handler));
    subs.changed = true;
  }
  return *this;
}

SignalBus& SignalBus::Remove(std::type_index type, const void* obj, const MethodId& info) {
  Subscribers& subs = GetList(type);
  auto same = [&](const ActualPointerToMethod& h) { return h.IsSame(obj, info); };
  if (subs.firing == 0) {
    std::erase_if(subs.list, same);
    return *this;
  }
  // The list is being walked: withdraw in place so no entry moves under the walk.
  for (auto& h : subs.list) {
    if (same(h)) {
      h.Withdraw();
      subs.changed = true;
    }
  }
  std::erase_if(subs.added, same);
  return *this;
}

SignalBus& SignalBus::Sub(std::type_index type, Object& obj, const HandlerInfo& info) {
  // The record reaches the handler as an untyped pointer, so a mismatch let through here would
  // make it read one record as another.
  if (type != info.signalType) {
    Log::Error(fmt::format("The handler {} of {} takes {}, so it cannot be subscribed under {}.", info.name,
                           obj.Class().name, ReadableTypeName(info.signalType.name()), ReadableTypeName(type.name())));
    return *this;
  }
  return Add(type, ActualPointerToMethod(obj, info));
}

// MethodId holds the address of info, so the same table entry must be passed as to Sub; an equal
// copy matches nothing.
SignalBus& SignalBus::UnSub(std::type_index type, const Object& obj, const HandlerInfo& info) {
  return Remove(type, static_cast<const void*>(&obj), MethodId(info));
}

SignalBus& SignalBus::RefuseNullTarget(const char* operation) {
  Log::Error(fmt::format("SignalBus.{} needs a target object; nothing was changed.", operation));
  return *this;
}

void SignalBus::Clear() {
  // Lists that are being dispatched stay, emptied, until their dispatch ends.
  for (auto& subs : _dictionary) {
    if (subs->firing == 0) continue;
    for (auto& h : subs->list) h.Withdraw();
    subs->added.clear();
    subs->changed = true;
  }
  std::erase_if(_dictionary, [](const std::unique_ptr<Subscribers>& subs) { return subs->firing == 0; });
  // Slots are wiped before the surviving lists are put back, so none points at a freed list.
  std::fill(_bySlot.begin(), _bySlot.end(), nullptr);
  for (auto& subs : _dictionary) _bySlot[SlotOf(subs->type)] = subs.get();
}

}  // namespace rf
