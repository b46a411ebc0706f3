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
  /// Before any job that was started `Later`.
  template <class Job>
  auto Start(Job job) {
    auto [task, result] = Package(std::move(job));
    Add({nullptr, std::move(task)}, false);
    return std::move(result);
  }
  /// Work that nobody waits for yet, on behalf of `owner`, which may `Hurry` or `Drop` it.
  template <class Job>
  auto Later(const void* owner, Job job) {
    auto [task, result] = Package(std::move(job));
    Add({owner, std::move(task)}, true);
    return std::move(result);
  }
  /// What `owner` has left for later is done as soon as it would have been started now.
  void Hurry(const void* owner);
  /// What `owner` has left for later and what has not begun is never done; its results are broken promises.
  void Drop(const void* owner);

 private:
  struct Task {
    const void* owner;
    std::packaged_task<void()> work;
  };

  template <class Job>
  static auto Package(Job job) {
    std::packaged_task<decltype(job())()> task(std::move(job));
    auto result = task.get_future();
    return std::pair{std::packaged_task<void()>(std::move(task)), std::move(result)};
  }
  void Add(Task task, bool isLater);
  void Work(const std::stop_token& stop);

  std::mutex mutex;
  std::condition_variable_any hasWork;
  std::deque<Task> soon;
  std::deque<Task> later;
  /// Last, so that they end before what they share.
  std::vector<std::jthread> threads;
};

}  // namespace oona
