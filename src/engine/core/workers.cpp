/*
 * Runs packaged jobs on a few threads that empty `soon` before `later`; one mutex guards both
 * queues.
 */
#include "engine/core/workers.h"

#include <algorithm>

namespace oona {

void Workers::Add(Task task, bool isLater) {
  // Each thread holds on to some memory of its own.
  constexpr unsigned kMostThreads = 6;
  // `hardware_concurrency` may return 0, hence the lower bound.
  while (threads.size() < std::clamp(std::thread::hardware_concurrency(), 1U, kMostThreads)) {
    threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
  }
  {
    const std::scoped_lock lock(mutex);
    (isLater ? later : soon).push_back(std::move(task));
  }
  hasWork.notify_one();
}

void Workers::Hurry(const void* owner) {
  const std::scoped_lock lock(mutex);
  // Stable, so the owner's tasks keep their order when they move.
  const auto [first, last] =
      std::ranges::stable_partition(later, [&](const Task& task) { return task.owner != owner; });
  std::move(first, last, std::back_inserter(soon));
  later.erase(first, last);
}

void Workers::Drop(const void* owner) {
  const std::scoped_lock lock(mutex);
  std::erase_if(later, [&](const Task& task) { return task.owner == owner; });
}

void Workers::Work(const std::stop_token& stop) {
  while (true) {
    std::unique_lock lock(mutex);
    // After a stop request this turns false only once both queues are empty, so threads finish
    // queued work before they end.
    if (!hasWork.wait(lock, stop, [this] { return !soon.empty() || !later.empty(); })) return;
    std::deque<Task>& queue = soon.empty() ? later : soon;
    std::packaged_task<void()> task = std::move(queue.front().work);
    queue.pop_front();
    // Unlocked before running, so that other threads can queue and take jobs meanwhile.
    lock.unlock();
    task();
  }
}

}  // namespace oona
