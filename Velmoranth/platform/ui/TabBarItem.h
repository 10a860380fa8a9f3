#pragma once

#include "Image.h"

#include <QString>

namespace vl {

// What a tab bar shows for one tab.
struct TabBarItem {
    QString title;
    Image image;
    Image selectedImage;
};

}  // namespace vl
