#pragma once

#include "platform/dialogs.h"

#include <QCoreApplication>
#include <QFontDialog>

class QComboBox;
class QGroupBox;

namespace platform {

// The font dialog as a request asks for it: a size outside the request's range is refused at
// OK, the effects hold the text colour beside strikeout and underline, and the effects are
// left out when the request does not offer them.
class FontDialog : public QFontDialog {
    Q_DECLARE_TR_FUNCTIONS(platform::FontDialog)

  public:
    explicit FontDialog(FontRequest request, QWidget* parent = nullptr);

    FontChoice choice() const;
    // The group of effects (hidden when not offered) and its colour list.
    QGroupBox* effectsBox() const { return effects_; }
    QComboBox* colourBox() const { return colours_; }

    void done(int result) override;

  private:
    void addColours();
    void leaveOutEffects();
    void showColourInSample();

    FontRequest request_;
    QGroupBox* effects_ = nullptr;
    QComboBox* colours_ = nullptr;
};

} // namespace platform
