#pragma once

#include "Scheduler.h"
#include "SystemHandOff.h"

#include <QList>
#include <QUrl>

// Keeps every address handed to the desktop and answers, on the main queue as
// the desktop does, with `opens`. Installs itself as the shared hand-off for
// its lifetime.
class RecordingSystemHandOff : public vl::SystemHandOff {
public:
    explicit RecordingSystemHandOff(bool opens = true) : opens(opens) { vl::SystemHandOff::setSharedForTesting(this); }
    ~RecordingSystemHandOff() override { vl::SystemHandOff::setSharedForTesting(nullptr); }

    void open(const QUrl& url, Completion completion) override {
        opened << url;
        vl::Scheduler::main().async(nullptr, [answer = opens, completion] {
            if (completion)
                completion(answer);
        });
    }

    bool opens;
    QList<QUrl> opened;
};
