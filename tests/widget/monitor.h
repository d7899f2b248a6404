#pragma once

#include "fakes/fakeplatform.h"
#include "monitor/form1.h"

#include <QStringList>

// A monitor window on a fake machine, without the load step: tests set the state they need.
struct Monitor {
    explicit Monitor(const monitor::Variant& v = monitor::Variant::tower())
        : form(machine.platform(), v) {}

    // Shows the given letters in slots 0.. and hides the rest.
    void useSlots(const QStringList& letters) {
        for (std::size_t i = 0; i < form.Command3.size(); ++i) {
            const bool used = i < static_cast<std::size_t>(letters.size());
            form.Command3[i]->setVisible(used);
            form.Command2[i]->setVisible(used);
            if (used)
                form.Command3[i]->setCaption(letters[static_cast<qsizetype>(i)]);
        }
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i)
            form.monitorTick();
    }
    QString slotText(std::size_t i) const { return form.Command2[i]->caption(); }

    fakes::FakePlatform machine;
    monitor::Form1 form;
};
