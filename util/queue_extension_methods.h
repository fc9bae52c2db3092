#pragma once
// Helpers on queues.
#include <queue>

namespace rf::QueueExtensionMethods {

// Appends every element of list to the back of queue, in list order; what the
// queue held before stays in front. Returns the queue.
template <typename T, typename Container, typename List>
std::queue<T, Container>& ToQueue(std::queue<T, Container>& queue, const List& list) {
  for (const auto& item : list) queue.push(item);
  return queue;
}

}  // namespace rf::QueueExtensionMethods
