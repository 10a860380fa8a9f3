/*
 * Declares the footer that holds the done button and hands each click on it to a settable
 * callback.
 */
#pragma once

#include <QWidget>

#include <functional>

class VLButton;

// The summary's footer: the done button, which works once.
class SummeryFooterView : public QWidget {
    Q_OBJECT
public:
    explicit SummeryFooterView(QWidget* parent = nullptr);

    VLButton* confirmButton() const { return m_confirmButton; }
    void setCallback(std::function<void()> callback) { m_callback = std::move(callback); }

    void confirmAction();

private:
    VLButton* m_confirmButton;
    std::function<void()> m_callback;
};
