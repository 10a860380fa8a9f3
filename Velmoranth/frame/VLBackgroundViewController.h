#pragma once

#include "VLStyle.h"

#include "ImageView.h"
#include "MemoMode.h"
#include "Screen.h"

#include <optional>

// The themed base screen of every practice screen: the kind of session it
// belongs to, its theme, and an image view filling it behind everything
// else. Whoever presents the screen sets these and the background image.
class VLBackgroundViewController : public vl::Screen {
    Q_OBJECT
public:
    explicit VLBackgroundViewController(QWidget* parent = nullptr);

    virtual MemoMode mode() const { return m_mode; }
    virtual void setMode(MemoMode mode) { m_mode = mode; }
    virtual bool isSinglePresetingMode() const { return m_singlePresenting; }
    virtual void setSinglePresetingMode(bool single) { m_singlePresenting = single; }
    virtual std::optional<VLStyle> style() const { return m_style; }
    virtual void setStyle(std::optional<VLStyle> style) { m_style = style; }
    // Made on first use; later reads return the same view.
    virtual vl::ImageView* bgImageView();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    MemoMode m_mode = MemoMode::learning;
    bool m_singlePresenting = false;
    std::optional<VLStyle> m_style;
    vl::ImageView* m_bgImageView = nullptr;
};
