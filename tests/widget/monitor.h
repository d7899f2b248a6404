#pragma once

#include "fakes/fakeplatform.h"
#include "monitor/monitorwindow.h"

#include <QStringList>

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
    void ticks(int n) {
        for (int i = 0; i < n; ++i)
            form.monitorTick();
    }
    QString slotText(std::size_t i) const { return form.driveFree[i]->caption(); }

    fakes::FakePlatform machine;
    monitor::MonitorWindow form;
};

// Closed windows go at the next turn of the event loop; until then they are only hidden.
inline bool shown(const QWidget* w) {
    return w != nullptr && w->isVisible();
}
