#pragma once

namespace vl {
class SettingsSuite;
}

// The app-group suite the program writes ("group.velmoranth.share" under
// $XDG_CONFIG_HOME/velmoranth/), read only. Every call checks the file and
// reads it again when it has changed since the last read, so the widgets see
// each of the program's writes without keeping a watch on it.
vl::SettingsSuite* groupDefaults();
