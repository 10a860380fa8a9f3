#pragma once

class QApplication;

// The look of the host's own windows (the gallery, the menus): the named face
// that has every kana and hanzi, and the dark appearance when the desktop or
// $VELMORANTH_APPEARANCE asks for it. The widgets' cards keep their own
// pictures and black texts either way.
void applyHostAppearance(QApplication& app);
