#pragma once

// What the learner is told about the progress store: that a damaged or
// foreign file was kept aside and a new store started, or why answers are not
// recorded (a store from a newer program, a folder or file that cannot be
// written, a full disk, a file that cannot be used at all).
enum class ProgressNotice { damagedKeptAside, newerFile, readOnly, diskFull, unusable };
