#pragma once

#include <QDialog>

class Autostart;
class QCheckBox;
class QHBoxLayout;
class QScrollArea;
class QVBoxLayout;
class WidgetHost;

// The widget gallery: every widget of the bundle with a snapshot, its name,
// description and sizes, a button to place it in each size; the widgets on
// the desktop with a button to remove each; and the choice to start the
// widgets at login. Focus starts on the first button that places a widget;
// Escape closes the gallery, the host keeps running. The gallery fits in the
// screen's available area with its frame; a long list scrolls.
class WidgetGallery : public QDialog {
    Q_OBJECT
public:
    WidgetGallery(WidgetHost& host, const Autostart& autostart, QWidget* parent = nullptr);

    // Takes the snapshots anew and brings the gallery forward.
    void present();

signals:
    void quitRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeWidgetRow(int index);
    void refreshPlaced();
    void refreshSnapshots();
    void fitToScreen();

    WidgetHost& m_host;
    const Autostart& m_autostart;
    QList<class QLabel*> m_snapshots;
    QScrollArea* m_scroll = nullptr;
    QVBoxLayout* m_placed = nullptr;
    QHBoxLayout* m_footer = nullptr;
    QCheckBox* m_atLogin = nullptr;
    QWidget* m_firstAdd = nullptr;
};
