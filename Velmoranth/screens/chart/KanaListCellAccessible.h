#pragma once

#include <QAccessibleWidget>

class KanaListCell;

// What assistive technology hears of a chart tile: a button named by its
// kana and romaji, which in selection mode is checked while picked.
class KanaListCellAccessible : public QAccessibleWidget {
public:
    explicit KanaListCellAccessible(KanaListCell* cell);

    QAccessible::State state() const override;

    // Registers the interface for every tile, once however often asked.
    static void install();

private:
    KanaListCell* cell() const;
};
