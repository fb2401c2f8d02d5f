// The views draw with the font files the package depends on, whatever
// fontconfig would choose for a family name on this machine.
#include "TestBase.h"
#include "common/ViewFont.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QRawFont>
#include <QtTest>

namespace {

const QString kDirectory = QStringLiteral("/usr/share/fonts/truetype/dejavu/");

} // namespace

class TestViewFont : public TestBase
{
    Q_OBJECT

private slots:
    void drawsWithThePackagedFiles_data();
    void drawsWithThePackagedFiles();
};

void TestViewFont::drawsWithThePackagedFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("weight");
    QTest::newRow("regular") << "DejaVuSans.ttf" << int(QFont::Normal);
    QTest::newRow("bold") << "DejaVuSans-Bold.ttf" << int(QFont::Bold);
}

void TestViewFont::drawsWithThePackagedFiles()
{
    QFETCH(QString, file);
    QFETCH(int, weight);
    QVERIFY2(QFile::exists(kDirectory + file), qPrintable(kDirectory + file +
                                                          " is missing: install the Debian package "
                                                          "fonts-dejavu-core"));
    const QFont font = ViewFont::font(12, weight);
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(QFontInfo(font).bold(), weight == QFont::Bold);

    // The widths the views lay their labels out with are the file's own.
    const QRawFont fromFile(kDirectory + file, QRawFont::fromFont(font).pixelSize());
    QVERIFY(fromFile.isValid());
    const QString text = QStringLiteral("0 m 3.3 m 12 m");
    const QVector<quint32> glyphs = fromFile.glyphIndexesForString(text);
    qreal fileWidth = 0;
    for (const QPointF& advance : fromFile.advancesForGlyphIndexes(glyphs))
        fileWidth += advance.x();
    QCOMPARE(qRound(QFontMetricsF(font).horizontalAdvance(text)), qRound(fileWidth));
}

QTEST_MAIN(TestViewFont)
#include "tst_viewfont.moc"
