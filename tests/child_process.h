#pragma once

// Runs one step of a test or benchmark in a forked child process: a step that
// blocks or never ends is killed at a timeout and fails the test instead of
// hanging it, and the step's peak memory can be told apart from the memory
// the test process already holds.

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

struct ChildOutcome {
  bool timed_out = false;    // still running at the timeout, and killed
  int exit_code = -1;        // what the step returned; -1 when a signal ended it
  long peak_growth_kib = 0;  // the child's peak resident memory above the parent's at the fork
};

/// This process's resident memory now, in KiB.
inline long ResidentKib() {
  long pages = 0;
  long resident = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

/// Runs `step` in a child process and gives its result (0 to 255; an
/// exception gives 255), or timed_out when it did not end within `timeout`.
/// The child starts with the parent's memory, so its peak minus the parent's
/// resident memory at the fork is what the step itself took.
inline ChildOutcome RunInChild(const std::function<int()>& step, std::chrono::milliseconds timeout) {
  std::fflush(nullptr);  // the child must not write the parent's buffered output again
  const long resident_at_fork = ResidentKib();
  const pid_t child = fork();
  if (child == 0) {
    int code = 255;
    try {
      code = step();
    } catch (...) {
    }
    _exit(code);
  }
  ChildOutcome outcome;
  if (child < 0) return outcome;  // no child: exit_code -1

  int status = 0;
  rusage usage{};
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (wait4(child, &status, WNOHANG, &usage) == 0) {
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(child, SIGKILL);
      wait4(child, &status, 0, &usage);
      outcome.timed_out = true;
      return outcome;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  outcome.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  outcome.peak_growth_kib = usage.ru_maxrss - resident_at_fork;
  return outcome;
}
