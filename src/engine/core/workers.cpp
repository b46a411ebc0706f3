#include "engine/core/workers.h"

#include <algorithm>

namespace oona {

void Workers::Queue(std::packaged_task<void()> task) {
  // Each thread holds on to some memory of its own.
  constexpr unsigned kMostThreads = 6;
  while (threads.size() < std::clamp(std::thread::hardware_concurrency(), 1U, kMostThreads)) {
    threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
  }
  {
    const std::scoped_lock lock(mutex);
    queue.push_back(std::move(task));
  }
  hasWork.notify_one();
}

void Workers::Work(const std::stop_token& stop) {
  while (true) {
    std::unique_lock lock(mutex);
    if (!hasWork.wait(lock, stop, [this] { return !queue.empty(); })) return;
    std::packaged_task<void()> task = std::move(queue.front());
    queue.pop_front();
    lock.unlock();
    task();
  }
}

}  // namespace oona
