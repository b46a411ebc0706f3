#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <thread>
#include <vector>

namespace oona {

/// A few threads for work that touches nothing of the game. They start with the first job.
class Workers {
 public:
  template <class Job>
  auto Start(Job job) {
    std::packaged_task<decltype(job())()> task(std::move(job));
    auto result = task.get_future();
    Queue(std::packaged_task<void()>(std::move(task)));
    return result;
  }

 private:
  void Queue(std::packaged_task<void()> task);
  void Work(const std::stop_token& stop);

  std::mutex mutex;
  std::condition_variable_any hasWork;
  std::deque<std::packaged_task<void()>> queue;
  /// Last, so that they end before what they share.
  std::vector<std::jthread> threads;
};

}  // namespace oona
