#pragma once

#include "Scheduler.h"

namespace vl {

// Makes `scheduler` the main scheduler for the lifetime of this object and
// puts the previous one back afterwards.
class ScopedScheduler {
public:
    explicit ScopedScheduler(Scheduler& scheduler) : m_previous(&Scheduler::main()) {
        Scheduler::setMain(&scheduler);
    }
    ~ScopedScheduler() { Scheduler::setMain(m_previous); }
    ScopedScheduler(const ScopedScheduler&) = delete;
    ScopedScheduler& operator=(const ScopedScheduler&) = delete;

private:
    Scheduler* m_previous;
};

}  // namespace vl
