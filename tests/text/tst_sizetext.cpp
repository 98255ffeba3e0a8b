// Sizes are written one way everywhere (KiB, MiB, GiB), and wherever a line of the interface
// carries one, its digits are drawn in the interface font in both languages: Qt draws digits
// that follow kana with the kana's Japanese font.

#include "InterfaceText.h"
#include "MediaFactsText.h"
#include "SizeText.h"

#include <QApplication>
#include <QGlyphRun>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

using namespace nerav;

namespace {

// How many glyphs of text are drawn in a font other than the one Latin digits get.
int GlyphsInOtherFonts(const QString &text)
{
    const auto runs = [](const QString &line) {
        QTextLayout layout(line, QApplication::font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        return layout.glyphRuns();
    };
    const QString interfaceFamily =
            runs(QStringLiteral("0123456789")).value(0).rawFont().familyName();
    int other = 0;
    for (const QGlyphRun &run : runs(text)) {
        if (run.rawFont().familyName() != interfaceFamily)
            other += int(run.glyphIndexes().size());
    }
    return other;
}

} // namespace

class SizeTextTest : public QObject
{
    Q_OBJECT

private slots:
    void sizesAreDrawnInTheInterfaceFont_data();
    void sizesAreDrawnInTheInterfaceFont();
};

void SizeTextTest::sizesAreDrawnInTheInterfaceFont_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("place");
    for (int language : {int(English), int(Japanese)}) {
        const char *tag = language == English ? "English" : "Japanese";
        for (const char *place :
             {"alone", "file facts", "drive list", "no space", "plan", "published"})
            QTest::addRow("%s, %s", tag, place) << language << QString::fromLatin1(place);
    }
}

void SizeTextTest::sizesAreDrawnInTheInterfaceFont()
{
    QFETCH(int, language);
    QFETCH(QString, place);
    InterfaceText text;
    LoadInterfaceText(text, short(language));
    const PublishTable &t = text.publish;
    // A size of bytes, as the plan table and the progress bar show it, and one of KiB.
    for (const qint64 bytes : {Q_INT64_C(512), Q_INT64_C(936000)}) {
        const QString size = SizeText(bytes, t);
        // The line as the interface shows it, with the size and with nothing in its place.
        const auto line = [&](const QString &shown) -> QString {
            if (place == QLatin1String("alone"))
                return shown;
            if (place == QLatin1String("file facts")) {
                MediaFacts facts;
                facts.picture = true;
                facts.container = QStringLiteral("jpeg_pipe");
                const QString all = MediaFactsText(facts, text, bytes);
                return all.section(u'\n', -1).replace(size, shown);
            }
            if (place == QLatin1String("drive list"))
                return t.volumeItem.arg(QStringLiteral("NERAV (/media/nerav)"), shown, shown);
            if (place == QLatin1String("no space"))
                return t.problemNoSpace.arg(shown, shown);
            if (place == QLatin1String("plan"))
                return t.planSummary.arg(2).arg(1).arg(shown).arg(0).arg(0);
            return t.resultPublished.arg(2).arg(shown).arg(0).arg(t.resultVerified, "SHOP.NRV");
        };
        const QString withSize = line(size);
        QVERIFY2(withSize.contains(size), qPrintable(withSize));
        // The size adds no glyph in another font to its line.
        QVERIFY2(GlyphsInOtherFonts(withSize) == GlyphsInOtherFonts(line(QString())),
                 qPrintable(withSize));
    }
}

QTEST_MAIN(SizeTextTest)
#include "tst_sizetext.moc"
