#pragma once

#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// Ends the whole run when what it watches takes far longer than any machine needs, as Qt's layout
// does on some documents, rather than leave the test waiting for minutes. It measures nothing:
// how long the work takes is the benchmark's to print.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit)
        : m_thread([this, limit] {
              std::unique_lock lock(m_mutex);
              if (!m_woken.wait_for(lock, limit, [this] { return m_done; }))
                  qFatal("still working after %lld s", static_cast<long long>(limit.count()));
          })
    {
    }
    ~Watchdog()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_woken.notify_one();
        m_thread.join();
    }
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_woken;
    bool m_done = false;
    std::thread m_thread;
};
