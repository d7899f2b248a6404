#include "monitor/form1.h"

namespace monitor {

void Form1::placeWindow() {
    // Until the layout tables land the window keeps its design size; only its top follows
    // the saved place, or sits the variant's number of window heights above the bottom.
    const QString saved = readSetting(QStringLiteral("Form"), QStringLiteral("Top"), QString());
    if (saved.isEmpty())
        setTopTwips(defaultTopTwips());
    for (int i = 0; i < usedSlots(); ++i)
        markFat32(Command3[static_cast<std::size_t>(i)]->caption(), i);
}

void Form1::hibut() {}

void Form1::setOnTop(bool on) {
    onTop_ = on;
    applyWindowFlags();
}

bool Form1::isOnTop() const {
    return onTop_;
}

} // namespace monitor
