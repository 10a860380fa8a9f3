#pragma once

#include "TextAttachment.h"

// Sizes an inline image to height `h`, keeping its aspect ratio, so that its
// vertical centre lies 6 points above the baseline whatever the height.
// An attachment without an image keeps its bounds.
void setImageHeight(vl::TextAttachment& attachment, qreal h);
