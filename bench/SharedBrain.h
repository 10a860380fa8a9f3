#pragma once

#include "SilentConsole.h"

#include <KanaBrain.h>
#include <RandomSource.h>

// The content at `path`, read without console noise and shared with the
// program's code (KanaBrain::shared()) while this lives.
struct SharedBrain {
    explicit SharedBrain(const QString& path) : brain(path, vl::RandomSource::system(), console) {
        KanaBrain::setSharedForTesting(&brain);
    }
    ~SharedBrain() { KanaBrain::setSharedForTesting(nullptr); }
    SharedBrain(const SharedBrain&) = delete;
    SharedBrain& operator=(const SharedBrain&) = delete;

    SilentConsole console;
    KanaBrain brain;
};
