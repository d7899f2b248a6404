#pragma once

#include "monitor/element.h"
#include "platform/platform.h"
#include "probes/processwalk.h"

#include <QCoreApplication>
#include <QWidget>
#include <array>
#include <functional>

class QListWidget;
class QPushButton;

namespace info {

// The detail list window: up to five lists whose rows correspond by position, with headers,
// in one of three layouts. A mode marker decides what a click on a row of the first list does.
class DetailListWindow : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(info::DetailListWindow)

  public:
    enum ListIndex : std::size_t { UpperLeft, UpperMiddle, UpperRight, LowerLeft, LowerRight };
    enum class Layout { TwoColumns, ThreeColumns, Memory };
    // "OK" links rows, "mod" lists the modules of a process, "Disk" reports on a drive.
    enum class Marker { Ok, Mod, Disk };

    explicit DetailListWindow(const platform::Platform& platform);

    void arrange(Layout layout);
    void setHeaders(const QStringList& upper, const QStringList& lower = {});
    void setMarker(Marker m) { marker_ = m; }
    Marker marker() const { return marker_; }
    void fill(ListIndex list, const QStringList& rows);
    // Rows that carry a key of their own (a drive's root), the row's number in keys.
    void fill(ListIndex list, const QStringList& rows, const QStringList& keys);
    // Rows that carry a process id.
    void fill(ListIndex list, const std::vector<probes::ListRow>& rows);

    // The report of a drive into the third list, under its header.
    void listDriveReport(const QString& root);
    // The modules of the process in the selected row of the first list.
    void listModules();
    // Each row of lists that stand in step is read with its columns: "Process Name: bash,
    // Path of Program: /usr/bin".
    void speakRows();

    std::array<QListWidget*, 5> lists{};
    std::array<monitor::Element*, 3> upperHeaders{};
    std::array<monitor::Element*, 2> lowerHeaders{};
    QPushButton* closeButton = nullptr;

    // Run when the window closes, before it goes.
    std::function<void()> onClose;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void rowChanged(ListIndex list, int row);
    void select(ListIndex list, int row);
    void selectInStep(ListIndex partner, ListIndex clicked, int row);
    int count(ListIndex list) const;
    monitor::Element* header(ListIndex list) const;

    platform::Platform platform_;
    Marker marker_ = Marker::Ok;
};

} // namespace info
