/*
 * Picks the user's language that has a translation file and installs that file and Qt's matching
 * one. The constructor needs the application object to exist already, and the destructor takes
 * both translators out before they are destroyed.
 */
#include "app/catalogues.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

namespace app {

namespace {

QString catalogueFile(const QString& folder, const QString& language) {
    return folder + QLatin1String("/pelmo_") + language + QLatin1String(".qm");
}

} // namespace

std::optional<QString> catalogueLanguage(const QStringList& uiLanguages, const QString& folder) {
    for (const QString& wanted : uiLanguages) {
        // "de-AT" is found as pelmo_de_AT.qm, or else as pelmo_de.qm.
        const QString full = QString(wanted).replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString base = full.section(QLatin1Char('_'), 0, 0);
        // Ends the search even if a later language has a catalogue: with en-US before de the texts
        // stay English.
        if (base == QLatin1String("en") || base == QLatin1String("C"))
            return std::nullopt;
        for (const QString& language : {full, base}) {
            if (QFileInfo::exists(catalogueFile(folder, language)))
                return language;
        }
    }
    return std::nullopt;
}

Catalogues::Catalogues(const QString& programFolder) {
    const QString folder = programFolder + QLatin1String("/translations");
    language_ = catalogueLanguage(QLocale::system().uiLanguages(), folder);
    if (!language_ || !own_.load(catalogueFile(folder, *language_))) {
        // A file that is there but does not load counts as no language, so language() names only a
        // catalogue that was loaded.
        language_.reset();
        return;
    }
    QCoreApplication::installTranslator(&own_);
    // Qt's catalogue of the same language, so a dialog never mixes two; "de_AT" falls back to
    // qtbase_de.qm.
    if (qt_.load(QLatin1String("qtbase_") + *language_,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
}

Catalogues::~Catalogues() {
    // Removing a translator that was never installed does nothing, so no flag is needed.
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&own_);
}

} // namespace app
