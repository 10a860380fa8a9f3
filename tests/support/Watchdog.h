#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

// Ends the test program when a step outlives its deadline, so a reader that
// hangs fails the run at once, naming the step, instead of stalling it.
class Watchdog {
public:
    Watchdog(std::chrono::milliseconds deadline, std::string step)
        : m_thread([this, deadline, step = std::move(step)] {
              std::unique_lock lock(m_mutex);
              if (!m_finished.wait_for(lock, deadline, [this] { return m_done; })) {
                  std::fprintf(stderr, "hung past its deadline: %s\n", step.c_str());
                  std::_Exit(EXIT_FAILURE);
              }
          }) {}

    ~Watchdog() {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_finished.notify_one();
        m_thread.join();
    }

    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_finished;
    bool m_done = false;
    std::thread m_thread;
};
