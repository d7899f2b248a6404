/*
 * Turns two sources of keyboard settings, an X property and a Debian defaults file, into one line
 * of text. Both parsers only pick out model, layout and variant and leave the wording to
 * keyboardText, so a missing field counts as an empty one.
 */
#include "linux/keyboardtype.h"

#include <QList>

namespace platform {

QString keyboardText(const QString& model, const QString& layout, const QString& variant) {
    if (model.isEmpty() && layout.isEmpty())
        return {};
    QStringList parts;
    for (const QString& p : {model, layout}) {
        if (!p.isEmpty())
            parts.append(p);
    }
    QString text = parts.join(QLatin1String(", "));
    if (!variant.isEmpty())
        text += QStringLiteral(" (%1)").arg(variant);
    return text;
}

QString parseXkbRulesNames(const QByteArray& property) {
    const QList<QByteArray> f = property.split('\0');
    // Index 0, the rules, is skipped: evdev, pc105, us and two empty fields give "pc105, us". A
    // property cut short yields empty strings instead of a read past the end of the list.
    const auto field = [&f](qsizetype i) {
        return i < f.size() ? QString::fromUtf8(f[i]) : QString();
    };
    return keyboardText(field(1), field(2), field(3));
}

QString parseDefaultKeyboard(const QByteArray& text) {
    QString model;
    QString layout;
    QString variant;
    for (const QByteArray& raw : text.split('\n')) {
        const QByteArray line = raw.trimmed();
        const qsizetype eq = line.indexOf('=');
        if (eq < 0 || line.startsWith('#'))
            continue;
        QByteArray value = line.mid(eq + 1).trimmed();
        // The size check keeps a lone quote from counting as both the opening and the closing one.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.mid(1, value.size() - 2);
        const QByteArray key = line.left(eq).trimmed();
        if (key == "XKBMODEL")
            model = QString::fromUtf8(value);
        else if (key == "XKBLAYOUT")
            layout = QString::fromUtf8(value);
        else if (key == "XKBVARIANT")
            variant = QString::fromUtf8(value);
    }
    return keyboardText(model, layout, variant);
}

} // namespace platform
