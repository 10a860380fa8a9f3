/*
 * Creates the background image view lazily, stretches it over the whole screen once the view
 * loads, and keeps it matching the screen's rect on every resize.
 */
#include "VLBackgroundViewController.h"

VLBackgroundViewController::VLBackgroundViewController(QWidget* parent) : vl::Screen(parent) {}

vl::ImageView* VLBackgroundViewController::bgImageView() {
    if (!m_bgImageView) {
        m_bgImageView = new vl::ImageView(this);
        m_bgImageView->hide();
        m_bgImageView->setContentMode(vl::ImageView::ContentMode::scaleAspectFill);
    }
    return m_bgImageView;
}

void VLBackgroundViewController::viewDidLoad() {
    vl::Screen::viewDidLoad();
    vl::ImageView* background = bgImageView();
    background->setGeometry(rect());
    background->show();
    // Behind every other subview, whatever order they are added in.
    background->lower();
}

void VLBackgroundViewController::resizeEvent(QResizeEvent* event) {
    // Before viewDidLoad or bgImageView has made the view there is nothing to size; a resize never
    // creates it.
    if (m_bgImageView)
        m_bgImageView->setGeometry(rect());
    vl::Screen::resizeEvent(event);
}
