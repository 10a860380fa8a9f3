#pragma once

#include "VerticalFlowLayout.h"

namespace vl {

// Rows one under the other, each as wide as its section (the view less the
// section inset) and as high as its cell asks for that width, touching
// unless minimumLineSpacing is set. A fixed row height goes in
// itemSize.height(); headers and insets as in VerticalFlowLayout.
class ListLayout : public VerticalFlowLayout {
public:
    ListLayout() {
        itemSize = QSizeF(automaticDimension, automaticDimension);
        minimumInteritemSpacing = 0;
        minimumLineSpacing = 0;
    }
};

}  // namespace vl
