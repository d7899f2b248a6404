#pragma once

#include "info/detaillists.h"
#include "info/info1.h"
#include "info/summarytext.h"
#include "monitor/form1.h"

#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>

class QPushButton;

namespace info {

// The system information window: a one-page summary of the machine, refreshed every 15
// seconds, whose command labels open the detail lists.
class Form5 : public QWidget {
  public:
    // The value labels, in the rows' order from the top.
    enum Row : std::size_t {
        WindowsInfo,    // command3d28
        SwapFile,       // command3d45
        DiskCache,      // command3d2
        CpuType,        // command3d6
        Shell,          // command3d40
        Keyboard,       // command3d41
        ComputerName,   // command3d27
        UserName,       // command3d39
        WindowsDir,     // command3d43
        SystemDir,      // command3d46
        TempDir,        // command3d47
        VideoDriver,    // command3d29
        Resolution,     // command3d30
        Colors,         // command3d38
        UserResources,  // panel3d1
        GdiResources,   // panel3d2
        TotalResources, // panel3d3
        TotalPhys,      // command3d4
        PhysFree,       // command3d10
        PhysLoad,       // command3d12
        Processes,      // command3d14
        DiskDrives,     // command3d16
        TimeAndDate,    // command3d18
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

    explicit Form5(monitor::Form1& form);
    ~Form5() override;

    // Starts the cache counters, fills every row, centres the window and shows it.
    void load();
    void fillSummary();
    void refreshInfo();

    QString rowText(Row row) const { return values[row]->caption(); }
    // The detail list shown instead of this window, if any.
    Info1* detailList() const { return info1_.get(); }
    void openDetail(Detail detail);
    void showKeyboardState();

    std::array<monitor::Element*, RowCount> values{};
    std::array<monitor::Element*, CommandCount> commands{};
    // Label2, Label3, Label4: the bars behind the three resource rows.
    std::array<monitor::Element*, 3> bars{};
    QPushButton* Command3d22 = nullptr;
    QTimer Timer1;

    // Run when the window closes, after the refresh and the counters are stopped.
    std::function<void()> onClose;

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

    monitor::Form1& form_;
    platform::Platform platform_;
    std::optional<platform::MemoryStatus> memory_;
    std::unique_ptr<Info1> info1_;
};

} // namespace info
