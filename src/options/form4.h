#pragma once

#include "monitor/form1.h"

#include <QWidget>
#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

namespace options {

// The Save Settings window: confirms that the live state becomes the stored settings.
class Form4 : public QWidget {
  public:
    enum StartChoice : std::size_t { ButtonsShow, ButtonsHidden };

    explicit Form4(monitor::Form1& form);

    void saveAllSettings();
    void openWebSite();
    // The page the link opens: the stored address, else the help page beside the program.
    QString webAddress() const;

    QLabel* Label1 = nullptr;
    QLabel* Label8 = nullptr;
    std::array<QRadioButton*, 2> Option3d1{};
    QPushButton* Command3d1 = nullptr;
    QPushButton* Command3d2 = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void createControls();
    void load();

    monitor::Form1& f_;
};

// "Pelmo  4. 3. 0": the title, a blank, and each version number after a blank.
QString titleAndVersion(const QString& title, int major, int minor, int revision);

} // namespace options
