/*
 * Checks which translation catalogueLanguage picks from an ordered list of wanted languages and
 * the .qm files found in a folder.
 */
#include "app/catalogues.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(Catalogues, TheFirstWantedLanguageWithACatalogueIsLoadedAndEnglishStopsTheSearch) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The files stay empty: the choice rests on their names alone.
    for (const char* name : {"pelmo_de.qm", "pelmo_fr.qm", "pelmo_pt_BR.qm"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // A region without its own file falls back to the bare language (de-AT to de), but pt-PT does
    // not borrow pt_BR. In {"es", "en", "fr"} the search ends at en, so fr is not reached.
    const struct {
        QStringList wanted;
        std::optional<QString> loaded;
    } cases[] = {
        {{"de-DE", "de"}, "de"},
        {{"de-AT"}, "de"},
        {{"fr"}, "fr"},
        {{"es-ES", "fr-CA", "de"}, "fr"},
        {{"pt-BR"}, "pt_BR"},
        {{"pt-PT"}, std::nullopt},
        {{"en-US", "de"}, std::nullopt},
        {{"en-GB"}, std::nullopt},
        {{"C"}, std::nullopt},
        {{"es", "en", "fr"}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::catalogueLanguage(c.wanted, dir.path()), c.loaded)
            << c.wanted.join(u',').toStdString();
    EXPECT_EQ(app::catalogueLanguage({"de"}, dir.filePath(QStringLiteral("none"))), std::nullopt);
}

} // namespace
