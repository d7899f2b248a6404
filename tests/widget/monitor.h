#pragma once

#include "fakes/fakeplatform.h"
#include "monitor/monitorwindow.h"
#include "seam.h"

#include <QStringList>
#include <vector>

// A monitor window on a fake machine, without the load step: tests set the state they need.
struct Monitor {
    explicit Monitor(const monitor::Variant& v = monitor::Variant::tower())
        : form(machine.platform(), v) {}

    // Uses the given letters in slots 0.., the network ones among them marked so.
    void useSlots(const QStringList& letters, const QStringList& network = {}) {
        std::vector<monitor::DriveSlot> list;
        for (const QString& letter : letters)
            list.push_back({letter, network.contains(letter)});
        form.setDrives(std::move(list));
    }
    // The fake machine runs n processes from now on.
    void runProcesses(int n) {
        machine.processes.list =
            std::vector<platform::ProcessRecord>(static_cast<std::size_t>(n), {"/bin/sleep", 1, 7});
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i)
            form.monitorTick();
    }
    QString slotText(std::size_t i) const { return form.driveFree[i]->caption(); }

    fakes::FakePlatform machine;
    monitor::MonitorWindow form;
};

// Every place of a monitor window's elements and its size, for comparing two arrangements.
inline std::vector<int> places(const monitor::MonitorWindow& f) {
    std::vector<int> out{f.twips().height, f.twips().width};
    auto add = [&out](const monitor::Element* e) {
        const monitor::TwipRect r = e->twips();
        out.insert(out.end(), {r.left, r.top, r.width, r.height});
    };
    for (auto* e : f.figures)
        add(e);
    for (auto* e : f.buttons)
        add(e);
    for (std::size_t i = 0; i < f.driveFree.size(); ++i) {
        add(f.driveFree[i]);
        add(f.driveLetters[i]);
    }
    add(f.firstButtonRow);
    add(f.secondButtonRow);
    add(f.graphView);
    return out;
}

// Closed windows go at the next turn of the event loop; until then they are only hidden.
inline bool shown(const QWidget* w) {
    return w != nullptr && w->isVisible();
}
