/*
 * Declares a preview of a practice screen built from the shared controls. Builder methods make the
 * header, question, answers, typing row and origin panel, and the fields keep pointers to the
 * widgets they make. applyTheme takes one VLStyle for the whole screen.
 */
#pragma once

#include "AnswerCell.h"
#include "VLBackgroundViewController.h"

class QLabel;
class QLineEdit;
class RichTextView;
class VLButton;
class VLProgressView;
class VLTextField;

namespace vl {
class BarButton;
class ImageView;
}

// A practice screen put together from the shared controls, drawn in one
// theme the way a session draws its screens.
class PracticePreview : public VLBackgroundViewController {
    Q_OBJECT
public:
    explicit PracticePreview(QWidget* parent = nullptr);
    void applyTheme(VLStyle style);

protected:
    void viewDidLoad() override;

private:
    QWidget* makeHeader();
    QWidget* makeQuestion();
    QWidget* makeAnswers();
    QWidget* makeTyping();
    QWidget* makeOrigin();
    // Takes a palette rather than reading one itself, so the origin panel's content is filled for
    // whichever theme's colours the caller passes.
    void fillOrigin(const VLStylePalette& palette);

    vl::BarButton* m_close = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_subtitle = nullptr;
    vl::ImageView* m_speaker = nullptr;
    VLProgressView* m_progress = nullptr;
    QLabel* m_kana = nullptr;
    QLabel* m_prompt = nullptr;
    // Holds every answer cell of the preview, where each other control has a single pointer.
    QList<AnswerCell*> m_answers;
    VLTextField* m_field = nullptr;
    VLButton* m_continue = nullptr;
    VLButton* m_skip = nullptr;
    QWidget* m_panel = nullptr;
    RichTextView* m_origin = nullptr;
};
