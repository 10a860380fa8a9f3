#pragma once

#include "MemoMode.h"

#include <QString>

// The localized title and subtitle of each kind of practice session, as the
// session header and the home screen's training cards show them.
class MemoModeText {
public:
    static QString title(MemoMode mode);
    static QString subtitle(MemoMode mode);
    static QString titleKey(MemoMode mode);
    static QString subtitleKey(MemoMode mode);
};
