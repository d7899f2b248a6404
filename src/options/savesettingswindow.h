#pragma once

#include "monitor/roles.h"

#include <QCoreApplication>
#include <QWidget>
#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

namespace options {

// The Save Settings window: confirms that the live state becomes the stored settings.
class SaveSettingsWindow : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(options::SaveSettingsWindow)

  public:
    enum StartChoice : std::size_t { ButtonsShow, ButtonsHidden };

    explicit SaveSettingsWindow(monitor::SaveSettingsHost& form);

    void saveAllSettings();
    void openWebSite();
    // The page the link opens: the stored address, else the help page beside the program.
    QString webAddress() const;

    QLabel* titleLabel = nullptr;
    QLabel* webSiteLink = nullptr;
    std::array<QRadioButton*, 2> buttonsAtStart{};
    QPushButton* yesButton = nullptr;
    QPushButton* noButton = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void createControls();
    void load();

    monitor::SaveSettingsHost& f_;
};

// "Pelmo  4. 3. 0": the title, a blank, and each version number after a blank.
QString titleAndVersion(const QString& title, int major, int minor, int revision);

} // namespace options
