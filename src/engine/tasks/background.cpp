/*
 * Runs submitted work on a few threads and hands the outcome back to the thread that calls
 * `Deliver`. A job stays in one list while it goes from waiting to running to done, and leaves it
 * only in `TakeDone`. One mutex guards the list and each job's progress; one condition wakes both
 * idle workers and callers that wait for jobs to finish.
 */
#include "engine/tasks/background.h"

#include <algorithm>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

namespace Background {
namespace {

constexpr size_t kMaxWorkers = 8;

thread_local const std::string* runningLane = nullptr;

enum class Progress { Waiting, Running, Done };

struct Job {
  std::string lane;
  std::function<void()> work;
  std::function<void(std::exception_ptr)> deliver;
  Progress progress = Progress::Waiting;
  std::exception_ptr error;
  bool isAside = false;
};

/// Holds every job from its start to its delivery, so that what a job captured is freed on the main thread.
class Pool {
 public:
  ~Pool() {
    Change([this] { isClosing_ = true; });
    for (std::thread& worker : workers_) worker.join();
  }

  void Add(Job job) {
    Change([&] {
      jobs_.push_back(std::move(job));
      // Threads start on demand, at most one per added job: the third job held brings a third
      // worker, the ninth none. Finished jobs not yet delivered count too.
      if (workers_.size() < std::min(jobs_.size(), kMaxWorkers)) workers_.emplace_back(&Pool::Serve, this);
    });
  }

  template <class Matters>
  void WaitFor(Matters matters) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] {
      return std::ranges::none_of(jobs_,
                                  [&](const Job& job) { return job.progress != Progress::Done && matters(job); });
    });
  }

  std::list<Job> TakeDone() {
    const std::scoped_lock lock(mutex_);
    std::list<Job> done;
    for (auto next = jobs_.begin(); next != jobs_.end();) {
      // Steps on before the splice, which moves the node into the other list. Going front to back
      // keeps the order of starting.
      if (const auto job = next++; job->progress == Progress::Done) done.splice(done.end(), jobs_, job);
    }
    return done;
  }

  bool IsEmpty() {
    const std::scoped_lock lock(mutex_);
    return jobs_.empty();
  }

 private:
  template <class Edit>
  void Change(Edit edit) {
    const std::scoped_lock lock(mutex_);
    edit();
    changed_.notify_all();
  }

  Job* FirstReady() {
    std::vector<std::string_view> busyLanes;
    for (Job& job : jobs_) {
      if (job.progress == Progress::Running && !job.lane.empty()) busyLanes.push_back(job.lane);
      // A lane is busy if a job before this one runs in it. With A running, then A and B waiting,
      // B is returned. The empty lane is never listed as busy, so its jobs run side by side.
      if (job.progress == Progress::Waiting && std::ranges::count(busyLanes, job.lane) == 0) return &job;
    }
    return nullptr;
  }

  /// Null once the pool closes.
  Job* TakeNext() {
    std::unique_lock lock(mutex_);
    Job* job = nullptr;
    // A ready job wins over closing, so work already queued still runs before the threads are
    // joined.
    changed_.wait(lock, [&] { return (job = FirstReady()) || isClosing_; });
    if (job) job->progress = Progress::Running;
    return job;
  }

  void Serve() {
    while (Job* job = TakeNext()) {
      runningLane = &job->lane;
      try {
        job->work();
      } catch (...) {
        job->error = std::current_exception();
      }
      // Must come before the job is marked done: from then on another thread may take the job out
      // and free it, lane included. The error is stored before that for the same reason.
      runningLane = nullptr;
      Change([job] { job->progress = Progress::Done; });
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::list<Job> jobs_;
  std::vector<std::thread> workers_;
  bool isClosing_ = false;
} pool;

}  // namespace

void Submit(std::string lane, std::function<void()> work, std::function<void(std::exception_ptr)> deliver) {
  pool.Add({std::move(lane), std::move(work), std::move(deliver)});
}

void RunAside(std::function<void()> work) {
  pool.Add({.work = std::move(work), .deliver = [](std::exception_ptr) {}, .isAside = true});
}

void WaitForLane(std::string_view lane) {
  pool.WaitFor([lane](const Job& job) { return job.lane == lane && !job.isAside; });
}

std::optional<std::string_view> RunningLane() {
  if (!runningLane) return std::nullopt;
  return *runningLane;
}

void WaitForAll() {
  pool.WaitFor([](const Job& job) { return !job.isAside; });
}

void Deliver() {
  // The jobs have left the pool and its lock is free, so a delivery may submit new work.
  for (Job& job : pool.TakeDone()) job.deliver(job.error);
}

void Finish() {
  while (!pool.IsEmpty()) {
    pool.WaitFor([](const Job&) { return true; });
    Deliver();
  }
}

}  // namespace Background
