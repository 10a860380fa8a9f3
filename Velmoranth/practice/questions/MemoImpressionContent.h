#pragma once

#include "EtymologyRun.h"

#include <TextKind.h>

#include <QList>
#include <QString>

#include <optional>

// What an impression page shows of its item. A text left none keeps what the
// page had; a hidden element stays hidden.
struct MemoImpressionContent {
    std::optional<QString> romaji;
    bool romajiHidden = false;
    std::optional<QString> mainText;
    std::optional<QString> subText;
    // The romaji and the main text are Japanese; the line under the main text
    // and the meaning are what the item makes them.
    vl::TextKind subTextKind = vl::TextKind::japanese;
    std::optional<QString> meaningTitle;
    std::optional<QString> meaning;
    vl::TextKind meaningKind = vl::TextKind::interface;
    // The etymology panel: its title and text, shown only when not hidden.
    std::optional<QList<EtymologyRun>> significance;
    bool significanceHidden = false;
};
