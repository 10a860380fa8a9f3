#pragma once

// How the program's audio mixes with other sound; kept as a setting only.
enum class SoundCategory { ambient, soloAmbient, playback, record, playAndRecord };
