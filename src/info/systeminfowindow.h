#pragma once

#include "info/detaillists.h"
#include "info/detaillistwindow.h"
#include "info/summarytext.h"
#include "monitor/roles.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>

class QPushButton;

namespace info {

// The system information window: a one-page summary of the machine, refreshed every 15
// seconds, whose command labels open the detail lists.
class SystemInfoWindow : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(info::SystemInfoWindow)

  public:
    // The value labels, in the rows' order from the top.
    enum Row : std::size_t {
        WindowsInfo,
        SwapFile,
        DiskCacheSizes,
        CpuType,
        Shell,
        Keyboard,
        ComputerName,
        UserName,
        WindowsDir,
        SystemDir,
        TempDir,
        VideoDriver,
        Resolution,
        Colors,
        UserResources,
        GdiResources,
        TotalResources,
        TotalPhys,
        PhysFree,
        PhysLoad,
        Processes,
        DiskDrives,
        TimeAndDate,
        RowCount
    };
    // The labels that are commands.
    enum Command : std::size_t {
        DesktopCommand,
        KeyboardCommand,
        MemoryCommand,
        StartUpCommand,
        ProcessesCommand,
        DrivesCommand,
        TimeCommand,
        CommandCount
    };

    explicit SystemInfoWindow(monitor::InfoHost& form);
    ~SystemInfoWindow() override;

    // Starts the cache counters, fills every row, centres the window and shows it.
    void load();
    void fillSummary();
    void refreshInfo();

    QString rowText(Row row) const { return values[row]->caption(); }
    // The detail list shown instead of this window, if any.
    DetailListWindow* detailList() const { return detailList_.get(); }
    void openDetail(Detail detail);
    void showKeyboardState();

    std::array<monitor::Element*, RowCount> values{};
    std::array<monitor::Element*, CommandCount> commands{};
    // The bars behind the three resource rows.
    std::array<monitor::Element*, 3> bars{};
    QPushButton* closeButton = nullptr;
    QTimer refreshTimer;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void createRows();
    void createCommands();
    monitor::Element* label(const QString& caption, std::uint32_t colour,
                            const monitor::TwipRect& where);
    void showMemory();
    void showResources();
    void showThreads();
    void showCacheAndSwap();
    void closeDetail();

    monitor::InfoHost& form_;
    platform::Platform platform_;
    std::optional<platform::MemoryStatus> memory_;
    std::unique_ptr<DetailListWindow> detailList_;
};

} // namespace info
