#pragma once

#include "KanaData.h"
#include "KanaListType.h"
#include "KanaTileText.h"

#include <QMargins>
#include <QWidget>

#include <optional>

// The tile of one kana on the chart: the kana in the chart's script, a note
// naming its column above the first line of each kind of kana, a note naming
// its consonant group beside the first column, and, when picked, a green disc
// behind the kana. The notes sit in the room the chart's layout leaves beside
// the tile (noteRoom); the rest of the cell is the tile. The chart holds the
// keyboard focus for its tiles.
class KanaListCell : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kanaFontSize = 22;
    static constexpr qreal secondaryFontSize = 18;
    static constexpr qreal noteFontSize = 13;

    explicit KanaListCell(QWidget* parent = nullptr);

    std::optional<KanaListType> listType() const { return m_listType; }
    void setListType(std::optional<KanaListType> listType) { m_listType = listType; }
    const std::optional<KanaData>& kana() const { return m_kana; }
    void setKana(std::optional<KanaData> kana) { m_kana = std::move(kana); }
    // Shows `kana` in `listType`; set both first. Without a kana, or with a
    // kana but no script, nothing changes; a blank cell shows no text.
    void configure();
    // Empties the tile for another kana.
    void prepareForReuse();

    // The picked look: white kana on a green disc, or the plain one.
    void setSelectedStyle();
    void setNormalStyle();
    bool isSelectedStyle() const { return m_selected; }
    // In selection mode a tile is picked and unpicked rather than pressed,
    // and says so to screen readers while picked.
    bool isCheckable() const { return m_checkable; }
    void setCheckable(bool checkable);

    const KanaTileText& kanaText() const { return m_text; }
    const QString& topNote() const { return m_topNote; }
    const QString& sideNote() const { return m_sideNote; }

    // The room left of and above the tile that the notes may use: the cell's
    // contents margins, so its contents rect is the tile.
    QMargins noteRoom() const { return contentsMargins(); }
    void setNoteRoom(const QMargins& room);
    QRect tileRect() const { return contentsRect(); }
    // Where the disc behind the kana goes inside the tile.
    QRectF kanaBackgroundRect() const;

    static KanaTileText kanaText(KanaListType listType, const KanaData& kana);
    // The notes a kana carries in the chart, empty where it carries none.
    static QString topNote(const KanaData& kana);
    static QString sideNote(const KanaData& kana);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyAccessibleName();
    QFont kanaFont() const;

    std::optional<KanaListType> m_listType;
    std::optional<KanaData> m_kana;
    KanaTileText m_text;
    QString m_topNote;
    QString m_sideNote;
    bool m_selected = false;
    bool m_checkable = false;
};
