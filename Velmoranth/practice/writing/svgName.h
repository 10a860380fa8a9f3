#pragma once

#include <QString>

// The resource name part of a kana text's stroke-order drawing: each Unicode
// scalar as "0" and its lower-case hexadecimal, joined ("あ" -> "03042").
QString svgName(const QString& text);
