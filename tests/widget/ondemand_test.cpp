#include "features/featureswindow.h"
#include "info/infowindows.h"
#include "monitor.h"
#include "monitor/ondemandwindow.h"
#include "options/optionswindows.h"
#include "reminders/reminderswindow.h"

#include <QPointer>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// A monitor and the windows above it, held as the program holds them: those go first.
struct Program {
    Monitor m;
    options::OptionsWindows options{m.form};
    info::InfoWindows info{m.form};
    monitor::OnDemandWindow<features::FeaturesWindow> features;
};

} // namespace

TEST(OnDemandWindows, EveryWindowGoesWithTheMonitorOpenHiddenOrClosed) {
    auto p = std::make_unique<Program>();
    std::vector<QPointer<QWidget>> windows;
    const auto keep = [&windows](QWidget* w) { windows.emplace_back(w); };
    keep(&p->options.showOptions());
    keep(&p->options.showElementPopup(p->m.form.figures[monitor::Mem]));
    keep(&p->features.open(p->m.form));
    p->info.showInfo();
    keep(p->info.summary());
    p->info.summary()->openDetail(info::Detail::Desktop); // the summary hides behind its list
    keep(p->info.summary()->detailList());
    p->m.form.remindWindow().showDueReminders(reminders::RemindersWindow::Asker::User);
    keep(&p->m.form.remindWindow());
    // Closed, and its deletion not come yet.
    keep(&p->options.showSaveSettings());
    windows.back()->close();
    ASSERT_FALSE(windows.back().isNull());
    EXPECT_EQ(p->options.saveSettingsWindow(), nullptr);

    p.reset();
    for (const QPointer<QWidget>& w : windows)
        EXPECT_TRUE(w.isNull()) << w->windowTitle().toStdString();
}
