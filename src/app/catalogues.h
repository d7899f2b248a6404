#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <optional>

namespace app {

// The language of the catalogue to load, as its file names it (pelmo_<language>.qm in folder):
// the first of the user's languages, most wanted first, that has one. None when English comes
// first, since the texts of the sources are English, or when none of them has a catalogue.
std::optional<QString> catalogueLanguage(const QStringList& uiLanguages, const QString& folder);

// The program's catalogue and Qt's own (the buttons of the standard dialogs) for the user's
// language, installed while this lives. Made before the first window, so every text is read
// through them.
class Catalogues {
  public:
    explicit Catalogues(const QString& programFolder);
    ~Catalogues();
    Catalogues(const Catalogues&) = delete;
    Catalogues& operator=(const Catalogues&) = delete;

    // The language loaded, or none when the texts stay English.
    const std::optional<QString>& language() const { return language_; }

  private:
    QTranslator own_;
    QTranslator qt_;
    std::optional<QString> language_;
};

} // namespace app
