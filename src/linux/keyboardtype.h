#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// "pc105, us" or "pc105, de (nodeadkeys)": a keyboard model, its layout and variant;
// "" when the model and the layout are both unknown.
QString keyboardText(const QString& model, const QString& layout, const QString& variant);

// The X server's _XKB_RULES_NAMES property: rules, model, layout, variant and options, each
// ended by a NUL.
QString parseXkbRulesNames(const QByteArray& property);

// Debian's /etc/default/keyboard: XKBMODEL, XKBLAYOUT and XKBVARIANT, maybe quoted.
QString parseDefaultKeyboard(const QByteArray& text);

} // namespace platform
