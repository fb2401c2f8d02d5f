/*
 * Drives the `SitePanel` widget and the main window's File menu over a site file written by
 * `writeSite`. Each panel test calls `openSite`, then waits on the `built` signal, which fires
 * after the members are read, the levels solved and the mosaic made. Table cells, labels and the
 * map are then checked, along with the site file the panel writes back. Each change such as
 * holding, stacking on top or removing a member triggers a new build, and the test waits for it
 * before reading the file again. The screenshot rows switch translator, layout direction and
 * number format, and put them back to English afterwards.
 */
#include "SiteGround.h"
#include "TestBase.h"

#include "common/NumberFormat.h"
#include "shell/GUI.h"
#include "survey/site/Site.h"
#include "survey/ui/SiteMapWidget.h"
#include "survey/ui/SitePanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>

namespace {

// A site of the three walks, B placed east of A by hand, and a member whose
// file is gone.
QString writeSite(const QString& dir)
{
    // Returns an empty string on any failure; callers test it with `isEmpty`.
    if (!ThreeWalks().write(dir))
        return {};
    Site site;
    site.setPath(dir + "/north.b3dsite");
    // The angle brackets would be read as markup if the title label interpreted rich text; the
    // panel must show them literally.
    site.name = "North <terrace>";
    // `gone.b3d` is never written, so the site holds a member with no file.
    if (!site.addMembers({dir + "/A.b3d", dir + "/B.b3d", dir + "/C.b3d", dir + "/gone.b3d"},
                         nullptr))
        return {};
    site.members[1].placement.source = SitePlacement::Source::Beside;
    site.members[1].placement.of = "A.b3d";
    return site.save(site.path(), nullptr) ? site.path() : QString();
}

// Returns an empty string for a cell with no item, so a missing cell fails a comparison instead of
// dereferencing null.
QString cell(const SitePanel& panel, int row, int column)
{
    const QTableWidgetItem* item = panel.table()->item(row, column);
    return item ? item->text() : QString();
}

} // namespace

class TestSitePanel : public TestBase
{
    Q_OBJECT

private slots:
    void showsMembersLevelsAndTheMap();
    void changesAreSavedAndFilesStay();
    void fileMenuMakesAndOpensSites();
    void screenshots_data();
    void screenshots();
};

void TestSitePanel::showsMembersLevelsAndTheMap()
{
    const QString path = writeSite(appDir());
    QVERIFY(!path.isEmpty());
    SitePanel panel;
    // The spy is attached before `openSite` so a fast build is not missed; building may take up to
    // 30 s.
    QSignalSpy built(&panel, &SitePanel::built);
    QVERIFY(panel.openSite(path));
    QVERIFY(built.wait(30000));
    // All four members get a row, the missing one included.
    QCOMPARE(panel.table()->rowCount(), 4);
    QCOMPARE(cell(panel, 0, SitePanel::NameColumn), QString("A.b3d"));
    QVERIFY2(cell(panel, 0, SitePanel::PlacementColumn).startsWith("GPS (±"),
             qPrintable(cell(panel, 0, SitePanel::PlacementColumn)));
    QCOMPARE(cell(panel, 1, SitePanel::PlacementColumn), QString("by hand: east of A.b3d"));
    QVERIFY(cell(panel, 1, SitePanel::SizeColumn).startsWith("20 rows × 100"));
    QVERIFY(!cell(panel, 1, SitePanel::DateColumn).isEmpty());
    // The missing member is named; the others make the mosaic.
    QVERIFY(panel.findChildren<QLabel*>().size() > 0);
    bool named = false;
    for (const QLabel* label : panel.findChildren<QLabel*>())
        named =
            named || (label->isVisibleTo(&panel) && label->text().contains("gone.b3d is missing"));
    QVERIFY(named);
    QVERIFY(panel.mosaic());
    QVERIFY2(panel.summary()->text().contains("4 members") &&
                 panel.summary()->text().contains("anomalies"),
             qPrintable(panel.summary()->text()));
    // Solved levels, shown and saved.
    QVERIFY(std::abs(panel.site().members[1].levelOffset + 150) < 15);
    QVERIFY(cell(panel, 1, SitePanel::LevelColumn).startsWith("-1"));
    Site saved;
    QVERIFY(saved.read(path, nullptr));
    QVERIFY(std::abs(saved.members[1].levelOffset - panel.site().members[1].levelOffset) < 0.001);
    // The name is shown as it is written.
    bool titled = false;
    for (const QLabel* label : panel.findChildren<QLabel*>())
        titled =
            titled || (label->text() == "North <terrace>" && label->textFormat() == Qt::PlainText);
    QVERIFY(titled);

    // The map tells the place under the mouse; off the site it is silent.
    SiteMapWidget* map = panel.map();
    // The map is given a size so that point (200, 200) falls on the site and (2, 2) at the corner
    // falls off it.
    map->resize(500, 400);
    const QString centre = map->placeText(QPoint(200, 200));
    QVERIFY2(centre.contains("m east") && centre.contains("47.5"), qPrintable(centre));
    QVERIFY(map->placeText(QPoint(2, 2)).isEmpty());
    QVERIFY(map->high() > map->low());
}

void TestSitePanel::changesAreSavedAndFilesStay()
{
    const QString path = writeSite(appDir());
    QVERIFY(!path.isEmpty());
    SitePanel panel;
    QSignalSpy built(&panel, &SitePanel::built);
    QVERIFY(panel.openSite(path));
    QVERIFY(built.wait(30000));

    // Held, C keeps the level it has; A is matched to it.
    const double c = panel.site().members[2].levelOffset;
    QVERIFY(std::abs(c - 80) < 15);
    // Holding C triggers a rebuild. C keeps its offset and the others are solved against it, which
    // brings A to within 1 of 0.
    panel.holdMember(2);
    QVERIFY(built.wait(30000));
    QCOMPARE(panel.site().members[2].levelOffset, c);
    QVERIFY(std::abs(panel.site().members[0].levelOffset) < 1);
    QVERIFY(cell(panel, 2, SitePanel::LevelColumn).contains("held"));
    Site saved;
    QVERIFY(saved.read(path, nullptr));
    QCOMPARE(saved.held, QString("C.b3d"));

    // Each setter saves the site and rebuilds, so every change waits for `built` before the file
    // is read back.
    panel.setOnTop(1, true);
    QVERIFY(built.wait(30000));
    QVERIFY(saved.read(path, nullptr) && saved.members[1].onTop);

    panel.setAutomaticLevelling(false);
    QVERIFY(built.wait(30000));
    QVERIFY(saved.read(path, nullptr) && !saved.automaticLevelling);

    // Removing a member takes it out of the site file only.
    panel.table()->selectRow(0);
    // Row 0 is A. Only the site file loses it; the dataset file stays on disk.
    panel.removeMember(0);
    QVERIFY(built.wait(30000));
    QVERIFY(saved.read(path, nullptr));
    QCOMPARE(int(saved.members.size()), 3);
    QCOMPARE(saved.indexOf("A.b3d"), -1);
    QVERIFY(QFileInfo::exists(appDir() + "/A.b3d"));
    // B was placed beside A: it says so now.
    QVERIFY(panel.site().members[0].problem.contains("not a member"));
}

void TestSitePanel::fileMenuMakesAndOpensSites()
{
    QVERIFY(ThreeWalks().write(appDir()));
    GUI gui(nullptr, "en", false);
    // The first menu of the menu bar is taken as the File menu; the actions are found by their
    // English text.
    QMenu* file = gui.menuBar()->findChildren<QMenu*>().first();
    QAction* newSite = nullptr;
    QAction* addToSite = nullptr;
    for (QAction* a : file->actions()) {
        if (a->text() == "New Site…")
            newSite = a;
        if (a->text() == "Add to Site…")
            addToSite = a;
    }
    QVERIFY(newSite && addToSite);
    const QString path = appDir() + "/new.b3dsite";
    // The save dialog is answered without a suffix, and the site is expected as `new.b3dsite`.
    dialogs().answerSaveFile(appDir() + "/new");
    newSite->trigger();
    QVERIFY(QFileInfo::exists(path));
    // The spy is taken after the site exists, on the panel the GUI owns, to catch the build that
    // adding A starts.
    QSignalSpy built(gui.sitePanel(), &SitePanel::built);
    dialogs().answerOpenFile(appDir() + "/A.b3d");
    addToSite->trigger();
    QVERIFY(built.wait(30000));
    Site saved;
    QVERIFY(saved.read(path, nullptr));
    QCOMPARE(int(saved.members.size()), 1);
    QCOMPARE(saved.members[0].path, QString("A.b3d"));
    // Adding to a site makes the panel's dock visible.
    QVERIFY(qobject_cast<QDockWidget*>(gui.sitePanel()->parentWidget())->isVisibleTo(&gui));
}

void TestSitePanel::screenshots_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "en";
    QTest::newRow("fa") << "fa";
}

// The panel in a language, grabbed where SITE_SCREENSHOTS names a folder;
// the texts on it are the language's own.
void TestSitePanel::screenshots()
{
    QFETCH(QString, language);
    const QString path = writeSite(appDir());
    QVERIFY(!path.isEmpty());
    QTranslator translator;
    // The `.qm` file is loaded from the application's source resources, not from the test's
    // folder.
    const QString file =
        QStringLiteral(B3D_APP_DIR) + "/res/languages/language_" + language + ".qm";
    QVERIFY2(translator.load(file), qPrintable(file));
    QCoreApplication::installTranslator(&translator);
    // Persian is laid out right to left; every other row here is left to right.
    QApplication::setLayoutDirection(language == "fa" ? Qt::RightToLeft : Qt::LeftToRight);
    NumberFormat::useLanguage(language);
    {
        SitePanel panel;
        QSignalSpy built(&panel, &SitePanel::built);
        QVERIFY(panel.openSite(path));
        QVERIFY(built.wait(30000));
        panel.resize(900, 820);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.table()->selectRow(1);
        const QString level = panel.table()->horizontalHeaderItem(SitePanel::LevelColumn)->text();
        // The header must be translated, which proves the translator is in effect.
        QCOMPARE(level, language == "fa" ? QString("تراز") : QString("Level"));
        // Persian digits in the summary.
        if (language == "fa")
            QVERIFY2(panel.summary()->text().contains(QChar(0x06F4)),
                     qPrintable(panel.summary()->text()));
        const QString dir = qEnvironmentVariable("B3D_SCREENSHOT_DIR");
        // A screenshot is saved only when `B3D_SCREENSHOT_DIR` is set.
        if (!dir.isEmpty())
            QVERIFY(panel.grab().save(dir + "/site-" + language + ".png"));
    }
    // The global translator, direction and number format are restored so the next row or test
    // starts in English.
    QCoreApplication::removeTranslator(&translator);
    QApplication::setLayoutDirection(Qt::LeftToRight);
    NumberFormat::useLanguage("en");
}

QTEST_MAIN(TestSitePanel)
#include "tst_sitepanel.moc"
